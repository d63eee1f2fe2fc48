// The glass floor and wall: the floor pane cracks by the character's weight
// and breaks at its last level, the floor lets a heavy character through, the
// wall kills a light character and bursts around a heavier one's x.
#include "runner/obstacles/Glass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "runner/obstacles/FloorGlassObstacle.h"
#include "runner/obstacles/GlassSolver.h"
#include "runner/obstacles/Glass_Vertical.h"
#include "runner/obstacles/ObstacleCharacterTest.h"
#include "runner/obstacles/WallGlassObstacle.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class GlassTest : public ObstacleCharacterTest {
protected:
    // A pane at the origin whose pieces lie at these distances from the
    // character standing at (0, 0, -1) (distances are taken 1 unit ahead of it).
    Glass& Pane(const std::vector<float>& distances) {
        auto* go = GameObject::Create("Glass");
        for (float d : distances)
            GameObject::CreateChild(Glass::PIECE_NAME, go->GetTransform())
                ->GetTransform()
                .SetLocalPosition(Vector3(d, 0.0f, 0.0f));
        GameObject::CreateChild("frame", go->GetTransform());  // not a piece
        auto& pane = go->AddComponent<Glass>();
        pane._weightRange = {0, 5, 10, 15, 20, 25};
        // This frame runs Start, which gathers the pieces. `player` is still unset, so Update
        // returns early and the one-time first tilt is left for the test.
        StepFrame(STEP);
        character->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -1.0f));
        return pane;
    }
    std::string LastResult() {
        auto lines = Driver().TraceOf("contact");
        return lines.empty() ? "" : lines.back().value("result", "");
    }
};

TEST_F(GlassTest, TheCrackLevelFollowsTheWeightAndTiltsThePiecesNearTheFeet) {
    struct Case {
        int weight;
        int level;
        std::vector<float> tilts;  // of the pieces at 0, 1, 1.5 and 3 units
        bool breaking;
    };
    // The tilt is (1 - d / 4) x 2 x level: weight 19 gives level 3, a reach of 2.4 units and 0.625
    // x 6 = 3.75 for the piece at 1.5. At level 4 the reach is 3.2, so the piece at 3 units tilts
    // too, by 0.25 x 8 = 2.
    const Case cases[] = {
        {-1, -1, {0, 0, 0, 0}, false},
        {0, 0, {0, 0, 0, 0}, false},
        {12, 2, {4.0f, 3.0f, 2.5f, 0}, false},  // within 4 x 2 / 5 = 1.6 units
        {19, 3, {6.0f, 4.5f, 3.75f, 0}, false},
        {24, 4, {8.0f, 6.0f, 5.0f, 2.0f}, false},
        {25, 5, {0, 0, 0, 0}, true},  // the last level breaks instead of tilting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        // Each case needs a fresh pane, since tilts do not shrink and Glass does not clear
        // `_isBreaking` or `isBrocken`.
        Glass& pane = Pane({0.0f, 1.0f, 1.5f, 3.0f});
        ASSERT_EQ(pane.pieses.size(), 4u);
        pane.weightPlayer = c.weight;
        pane.player = &character->GetTransform();
        StepFrame(STEP);
        EXPECT_EQ(pane.fractureMagnitude, c.level);
        EXPECT_EQ(pane._isBreaking, c.breaking);
        for (size_t i = 0; i < c.tilts.size(); ++i) EXPECT_NEAR(pane.level[i], c.tilts[i], 1e-4f) << i;
        EXPECT_TRUE(pane.isBrocken);
        GameObject::DestroyImmediate(&pane.GetGameObject());
    }
}

TEST_F(GlassTest, CracksNeverCloseAndOnceBrokenTheCircleGrowsWhateverTheWeight) {
    Glass& pane = Pane({0.0f, 1.0f, 1.5f, 3.0f});
    pane.player = &character->GetTransform();
    pane.weightPlayer = 17;  // level 3
    StepFrame(STEP);
    const std::vector<float> atThree = pane.level;
    // Level 1 would tilt the piece at the feet by only 2, which is below the 6 it already has, so
    // the larger value stays.
    pane.weightPlayer = 6;  // level 1: nothing closes
    StepFrames(3, STEP);
    EXPECT_EQ(pane.level, atThree);
    const Vector3 tilted = pane.pieses[1]->LocalEulerAngles();

    pane.weightPlayer = 25;  // the last level: the pieces inside the circle fall
    StepFrame(STEP);
    ASSERT_TRUE(pane._isBreaking);
    const float perFrame = 0.2f * STEP * 4.0f;  // 0.2 x step x the pieces visited
    EXPECT_NEAR(pane.radFall, perFrame, 1e-6f);
    // Weight 0 means level 0, yet `_isBreaking` keeps Update in the falling branch, so the circle
    // grows by the same amount again.
    pane.weightPlayer = 0;
    StepFrame(STEP);
    EXPECT_NEAR(pane.radFall, 2.0f * perFrame, 1e-6f);
    EXPECT_LT(pane.pieses[0]->Position().y, 0.0f);  // right under the feet: falling
    EXPECT_EQ(pane.pieses[1]->Position().y, 0.0f);  // outside the circle: keeps its tilt
    EXPECT_EQ(pane.pieses[1]->LocalEulerAngles(), tilted);
    // The division rounds down and the extra frame makes up for it: with a 0.02 s step the circle
    // gains 0.016 a frame, and 63 frames on top of the two before bring it to 1.04.
    StepFrames(int(1.0f / perFrame) + 1, STEP);  // the circle passes 1 unit
    EXPECT_LT(pane.pieses[1]->Position().y, 0.0f);

    // Gone from the floor: the falling pieces go on for 3 s, then stay.
    pane.player = nullptr;
    // The 3 s count from the last frame that had a character: 2.9 s and one more step fall inside
    // them, the next 0.2 s run past the end.
    StepSeconds(2.9f, STEP);
    const float falling = pane.pieses[0]->Position().y;
    StepFrame(STEP);
    EXPECT_LT(pane.pieses[0]->Position().y, falling);
    StepSeconds(0.2f, STEP);
    const float resting = pane.pieses[0]->Position().y;
    StepFrames(10, STEP);
    EXPECT_EQ(pane.pieses[0]->Position().y, resting);
    const auto lines = Driver().TraceOf("obstacle");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().value("event", ""), "glass falls");
}

TEST_F(GlassTest, TheFloorHoldsTheCharacterBelowItsMaximumWeight) {
    struct Case {
        float weight;
        bool floor;
        const char* result;
    };
    const Case cases[] = {{19.9f, true, "passed"}, {20.0f, false, "broken"}, {-1.0f, true, "passed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Glass& pane = Pane({0.0f});
        auto* root = GameObject::Create("GlassFloor");
        root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        // The handler enters and leaves the root's trigger, while this child collider is the floor
        // expected to switch off.
        auto& floor =
            GameObject::CreateChild("Floor", root->GetTransform())->AddComponent<Engine::BoxCollider>();
        auto& obstacle = root->AddComponent<FloorGlassObstacle>();
        obstacle._glass = &pane;
        obstacle._colliderFloor = &floor;
        SetHealth(c.weight);
        handler->OnTriggerEnter(*root->GetComponent<Engine::BoxCollider>());
        // The pane gets the weight cut to a whole number: 19.9 arrives as 19.
        EXPECT_EQ(pane.weightPlayer, int(c.weight));
        EXPECT_EQ(pane.player.Get(), &character->GetTransform());
        EXPECT_EQ(floor.Enabled(), c.floor);
        EXPECT_EQ(LastResult(), c.result);
        EXPECT_FALSE(obstacle.IsDeath());
        handler->OnTriggerExit(*root->GetComponent<Engine::BoxCollider>());
        EXPECT_EQ(pane.player.Get(), nullptr);
        GameObject::DestroyImmediate(root);
        GameObject::DestroyImmediate(&pane.GetGameObject());
    }
}

// Builds a wall with one piece inside and one outside the burst's 6 unit reach. Measured from the
// root at the origin, the piece at x = 1 is about 1.41 away and the one at x = 7 about 7.07.
class GlassWallTest : public GlassTest {
protected:
    void SetUp() override {
        GlassTest::SetUp();
        root = GameObject::Create("GlassWall");
        root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        wall = &root->AddComponent<Glass_Vertical>();
        pane = GameObject::CreateChild("Pane", root->GetTransform());
        auto* holder = GameObject::CreateChild("Pieces", root->GetTransform());
        for (float x : {1.0f, 7.0f}) {
            auto* piece = GameObject::CreateChild("piece", holder->GetTransform());
            piece->GetTransform().SetLocalPosition(Vector3(x, 1.0f, 0.0f));
            wall->piesesList.emplace_back(&piece->AddComponent<Engine::MeshRenderer>());
        }
        wall->pieces = holder;
        wall->glass = pane;
        obstacle = &root->AddComponent<WallGlassObstacle>();
        // Start measures the pieces and hides their holder in this frame, so the list and
        // references above have to be filled first.
        StepFrame(STEP);
    }
    Engine::Transform& Piece(int i) { return wall->piesesList[size_t(i)]->GetTransform(); }

    GameObject* root = nullptr;
    GameObject* pane = nullptr;
    Glass_Vertical* wall = nullptr;
    WallGlassObstacle* obstacle = nullptr;
};

TEST_F(GlassWallTest, ALightCharacterDiesAtTheWallAHeavierOnePunchesThrough) {
    struct Case {
        float weight;
        const char* result;
        AnimationState animation;
    };
    // The light case comes first because it expects the pane to be standing; the heavier one hides
    // it, and nothing in the test shows it again.
    const Case cases[] = {{3.9f, "killed", AnimationState::HitFall},
                          {4.0f, "broken", AnimationState::PunchinWall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        SetHealth(c.weight);
        obstacle->SetIsDeath(false);
        handler->OnTriggerEnter(*root->GetComponent<Engine::BoxCollider>());
        EXPECT_EQ(LastResult(), c.result);
        EXPECT_EQ(animations->LaterAnimation(), c.animation);
        EXPECT_EQ(pane->ActiveSelf(), c.animation == AnimationState::HitFall);
        handler->OnTriggerExit(*root->GetComponent<Engine::BoxCollider>());
    }
}

TEST_F(GlassWallTest, TheBurstCentresOnTheCharactersXMovesOnlyNearPiecesAndEndsInHalfASecond) {
    const Vector3 far = Piece(1).LocalPosition();
    EXPECT_FALSE(wall->pieces->ActiveSelf());
    // The burst runs up to its first wait inside this call, so the checks that follow need no
    // frame.
    wall->ToGlassBreak(1.5f);
    EXPECT_FALSE(pane->ActiveSelf());
    EXPECT_TRUE(wall->pieces->ActiveSelf());
    EXPECT_EQ(wall->pieces->GetTransform().LocalPosition(), Vector3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(Driver().TraceOf("obstacle").back().value("event", ""), "burst");
    // Taken after the holder has moved to x = 1.5, so that shift does not count as flight.
    const Vector3 near = Piece(0).Position();
    StepFrames(10, STEP);  // t = 0.4 after these: full size still
    EXPECT_GT(Vector3::Distance(Piece(0).Position(), near), 0.5f);
    EXPECT_EQ(Piece(0).LocalScale(), Vector3::One());
    // A mask of 0 adds no movement, but the position is still written through world space under a
    // shifted holder, hence the small tolerance.
    EXPECT_LT(Vector3::Distance(Piece(1).LocalPosition(), far), 1e-4f);  // 6 or more away: still
    // Time runs at 0.04 a frame here: five more frames bring t to 0.6 and the scale to 1 - 2 x 0.1
    // = 0.8, and the twelve after them carry t past 1, where the burst ends.
    StepFrames(5, STEP);
    EXPECT_LT(Piece(0).LocalScale().x, 1.0f);
    StepFrames(12, STEP);
    EXPECT_FALSE(wall->pieces->ActiveSelf());
}

TEST_F(GlassWallTest, TheKeyABurstsThePaneAtTheLastX) {
    Engine::Input::KeyDown(Engine::KeyCode::A);
    StepFrame(STEP);
    Engine::Input::KeyUp(Engine::KeyCode::A);
    EXPECT_FALSE(pane->ActiveSelf());
    EXPECT_TRUE(wall->pieces->ActiveSelf());
    EXPECT_EQ(wall->pieces->GetTransform().LocalPosition(), Vector3::Zero());
}

// The pane has no pieces, so the loop in Glass::Update that works out the level from the weight
// does not run and the solver's value stays.
TEST_F(GlassTest, ASolverDrivesThePaneItEnteredWithinTheCrackLevels) {
    auto* paneObject = GameObject::Create("Pane");
    auto& trigger = paneObject->AddComponent<Engine::BoxCollider>();
    auto& pane = paneObject->AddComponent<Glass>();
    auto& solver = GameObject::Create("Solver")->AddComponent<GlassSolver>();
    solver.fractureMagnitude = 3;
    StepFrame(STEP);  // no pane known yet
    EXPECT_EQ(pane.fractureMagnitude, 0);
    // The 3 was not recorded as pushed while no pane was known, so it goes out on the next frame
    // after this.
    solver.OnTriggerEnter(trigger);
    EXPECT_EQ(pane.player.Get(), &solver.GetTransform());
    StepFrame(STEP);
    EXPECT_EQ(pane.fractureMagnitude, 3);
    solver.fractureMagnitude = 9;
    StepFrame(STEP);
    EXPECT_EQ(pane.fractureMagnitude, 5);
    EXPECT_EQ(solver.fractureMagnitude, 5);
}

}  // namespace
