/*
 * Runs a four-bone chain through whole engine frames and checks where the bones end up. The
 * fixture poses the chain straight along +x with its tip at (3, 0, 0), so a chain hanging freely
 * has its tip near (0, -3, 0). Each test changes a few settings, steps time and compares the tip
 * or all bones with those two shapes.
 */
#include "engine/anim/SecondaryMotionChain.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// A root at the origin with three one-unit bones along +x.
class SecondaryMotionChainTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = GameObject::Create("Body");
        Transform* parent = &body->GetTransform();
        for (int i = 0; i < 4; ++i) {
            GameObject* bone = GameObject::CreateChild("Bone" + std::to_string(i), *parent);
            bone->GetTransform().SetLocalPosition(i == 0 ? Vector3::Zero() : Vector3(1, 0, 0));
            bones.push_back(&bone->GetTransform());
            parent = &bone->GetTransform();
        }
        chain = &body->AddComponent<SecondaryMotionChain>();
        chain->SetRoot(bones[0]);
        chain->SetGravity({0, -9.81f, 0});
        chain->SetDamping(0.05f);
        // With elasticity and stiffness at zero nothing draws the bones toward their pose, so
        // gravity, damping and bone length alone decide the shape unless a test sets more.
        chain->SetElasticity(0.0f);
        chain->SetStiffness(0.0f);
    }
    Vector3 Tip() const { return bones.back()->Position(); }
    void ExpectBoneLengthsKept() const {
        for (size_t i = 1; i < bones.size(); ++i)
            EXPECT_NEAR(Vector3::Distance(bones[i - 1]->Position(), bones[i]->Position()), 1.0f, 1e-3f);
    }

    GameObject* body = nullptr;
    std::vector<Transform*> bones;
    SecondaryMotionChain* chain = nullptr;
};

TEST_F(SecondaryMotionChainTest, ChainSettlesHangingUnderGravity) {
    StepFrame();
    EXPECT_EQ(chain->ParticleCount(), 4);
    StepSeconds(15.0f);
    Vector3 settled = Tip();
    // One more frame tells a chain at rest from one that is merely passing through the right
    // place.
    StepFrame();
    EXPECT_LT(Vector3::Distance(Tip(), settled), 1e-4f);  // at rest
    EXPECT_NEAR(Tip().x, 0.0f, 0.05f);                    // straight down from the root
    EXPECT_NEAR(Tip().y, -3.0f, 0.01f);
    ExpectBoneLengthsKept();
    // The bones turned to point along the chain.
    EXPECT_NEAR(Vector3::Angle(bones[1]->Rotation() * Vector3::Right(), Vector3::Down()), 0.0f, 2.0f);
}

TEST_F(SecondaryMotionChainTest, ElasticityHoldsTheChainBetweenItsPoseAndHangingDown) {
    chain->SetElasticity(0.02f);
    chain->SetStiffness(0.1f);
    StepSeconds(15.0f);
    Vector3 settled = Tip();
    StepFrame();
    EXPECT_LT(Vector3::Distance(Tip(), settled), 1e-4f);
    // The bounds rule out both extremes: the pose has y = 0, and hanging freely has y = -3 and x =
    // 0.
    EXPECT_LT(Tip().y, -0.05f);
    EXPECT_GT(Tip().y, -3.0f + 0.05f);
    EXPECT_GT(Tip().x, 0.5f);
    ExpectBoneLengthsKept();
}

TEST_F(SecondaryMotionChainTest, BonesKeepOutOfColliders) {
    for (int direction : {1, 2}) {
        SCOPED_TRACE(direction);
        auto* go = GameObject::Create("Collider");
        // With radius 0.5 the shape spans x from 0.1 to 1.1, right beside the vertical line under
        // the root, so a chain falling from +x lands on it.
        go->GetTransform().SetPosition(Vector3(0.6f, -1.8f, 0));
        auto& collider = go->AddComponent<SecondaryMotionCollider>();
        collider.SetRadius(0.5f);
        collider.SetHeight(direction == 1 ? 0.0f : 3.0f);  // a sphere, then a capsule across the chain
        collider.SetDirection(direction);
        chain->SetColliders({&collider});
        chain->SetRadius(0.05f);
        // Starts the second shape from the straight pose as well, not from the chain draped over
        // the first.
        chain->ResetParticles();
        for (int i = 0; i < 600; ++i) {
            StepFrame();
            for (size_t b = 1; b < bones.size(); ++b)
                // Outside the shape; the bone-length step may give back part of the particle's radius.
                EXPECT_GE(collider.SignedDistance(bones[b]->Position()), 0.0f) << "bone " << b;
        }
        EXPECT_GT(Tip().x, 0.05f);  // draped over the side instead of hanging straight
        ExpectBoneLengthsKept();
        Object::DestroyImmediate(go);
    }
}

TEST_F(SecondaryMotionChainTest, WeightZeroKeepsThePose) {
    chain->SetWeight(0.0f);
    StepSeconds(2.0f);
    // Exact equality holds because at weight 0 the particles are set to the pose itself and no
    // step runs.
    EXPECT_EQ(Tip(), Vector3(3, 0, 0));
    chain->SetWeight(1.0f);
    StepSeconds(2.0f);
    EXPECT_LT(Tip().y, -1.5f);
}

TEST_F(SecondaryMotionChainTest, InertnessCarriesTheChainWithItsObject) {
    struct Case {
        float inert;
        bool lags;
    };
    for (Case c : {Case{1.0f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.inert);
        chain->SetGravity(Vector3::Zero());
        chain->SetInert(c.inert);
        body->GetTransform().SetPosition(Vector3::Zero());
        // Puts the particles on the pose at the origin; otherwise the second case would begin with
        // them still near z = 5, where the first case left them.
        chain->ResetParticles();
        StepFrame();
        body->GetTransform().SetPosition(Vector3(0, 0, 5));
        StepFrame();
        // The root is at z = 5 after the jump, so the lag is how far the tip trails behind it.
        float lag = 5.0f - Tip().z;
        if (c.lags)
            EXPECT_GT(lag, 0.5f);
        else
            EXPECT_NEAR(lag, 0.0f, 1e-3f);
    }
}

TEST_F(SecondaryMotionChainTest, RunsAtItsUpdateRate) {
    chain->SetUpdateRate(30.0f);
    chain->SetDamping(0.0f);
    StepFrame(1.0f / 60.0f);  // half a step: nothing moves yet
    EXPECT_EQ(Tip(), Vector3(3, 0, 0));
    // The two halves make up one step of 1/30 s, in which gravity pulls each free particle down by
    // about 0.011 units before the length correction.
    StepFrame(1.0f / 60.0f);
    EXPECT_LT(Tip().y, 0.0f);
}

}  // namespace
}  // namespace Engine
