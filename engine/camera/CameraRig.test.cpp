// The camera rig: brain, virtual cameras, bodies, aims and extensions.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/Composer.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/Recomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// A tolerance per axis, not on the distance between the two points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// The Camera and the CameraBrain share one tagged object, so a frame's shot can be read back from
// that object's transform.
class CameraRigTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::MAIN_CAMERA_TAG);
        camera = &go->AddComponent<Camera>();
        brain = &go->AddComponent<CameraBrain>();
        // The default is a two-second ease; a cut lets a new shot land within one frame. The blend
        // tests set their own.
        brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.0f});
    }
    // The component is enabled on being added, before its priority is set, so among equal
    // priorities the camera made last wins.
    VirtualCamera& MakeVirtual(const char* name, int priority, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        auto& v = go->AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        return v;
    }
    Transform& MakeTarget(Vector3 at) {
        auto* go = GameObject::Create("Target");
        go->GetTransform().SetPosition(at);
        return go->GetTransform();
    }
    Vector3 CameraPosition() const { return camera->GetTransform().Position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, BrainSwitchesToTheHigherPriorityCamera) {
    VirtualCamera& low = MakeVirtual("Low", 10, {1, 0, 0});
    VirtualCamera& high = MakeVirtual("High", 20, {2, 0, 0});
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> changes;
    auto sub = brain->ActiveVirtualCameraChanged().Subscribe(
        [&](VirtualCamera* in, VirtualCamera* out) { changes.emplace_back(in, out); });
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    ExpectNear(CameraPosition(), {2, 0, 0});

    // Priorities are compared anew on each update, so raising one is enough to take over on the
    // next frame.
    low.SetPriority(30);
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
    ExpectNear(CameraPosition(), {1, 0, 0});

    low.SetEnabled(false);  // a disabled camera is never live
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);

    // One event for each change. The first has no outgoing camera, because nothing was live before
    // the first frame.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(&high, static_cast<VirtualCamera*>(nullptr)));
    EXPECT_EQ(changes[1], std::make_pair(&low, &high));
    EXPECT_EQ(changes[2], std::make_pair(&high, &low));
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheCameraEnabledLast) {
    VirtualCamera& a = MakeVirtual("A", 10, {1, 0, 0});
    VirtualCamera& b = MakeVirtual("B", 10, {2, 0, 0});
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
    // Switching the object off and on gives A a later activation than B, which settles the tie at
    // priority 10.
    a.GetGameObject().SetActive(false);
    a.GetGameObject().SetActive(true);
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
}

TEST_F(CameraRigTest, BlendMovesFromTheOldShotToTheNewOverTheBlendTime) {
    // Linear makes progress equal to elapsed time over one second, so positions can be worked out
    // directly.
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    MakeVirtual("A", 10, {0, 0, 0});
    // B starts below A so that A goes live first and there is a shot to blend from.
    VirtualCamera& b = MakeVirtual("B", 5, {10, 0, 0});
    StepFrame();
    b.SetPriority(20);
    // A frame of no length makes the switch and leaves the blend at its very start.
    StepFrame(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    // Ten steps of 0.05 bring the blend halfway, so x is near 5. A step moves x by 0.5, and the
    // tolerance of 0.6 allows for one step more or less.
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 0.6f);
    // Elapsed time now passes the full second, so the blend is over.
    StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {10, 0, 0});
}

TEST_F(CameraRigTest, BlendSurvivesTheOutgoingCameraBeingDestroyed) {
    brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 1.0f});
    VirtualCamera& a = MakeVirtual("A", 10, {0, 0, 0});
    VirtualCamera& b = MakeVirtual("B", 5, {10, 0, 0});
    StepFrame();
    b.SetPriority(20);
    // The first step only makes the switch, so about 0.25 seconds count: eased progress is near
    // 0.156 and x near 1.6.
    StepSeconds(0.3f, 0.05f);
    float midway = CameraPosition().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 10.0f);
    // The brain holds a copy of A's last state, so it can go on mixing without A. After six more
    // steps progress is near 0.57 and x near 5.7.
    Object::Destroy(&a.GetGameObject());
    StepSeconds(0.3f, 0.05f);
    EXPECT_GT(CameraPosition().x, midway);  // still blending from the last shot of A
    StepSeconds(0.5f, 0.05f);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {10, 0, 0});
}

TEST_F(CameraRigTest, FramingDampingConvergesOnTheTarget) {
    Transform& target = MakeTarget({0, 0, 0});
    VirtualCamera& v = MakeVirtual("Follow", 10, {0, 0, -10});
    v.SetFollow(&target);
    auto& body = v.AddBody<FramingBody>();
    // With an unturned camera the framed position is target plus offset, ten units back along Z:
    // (0, 0, 0) gives (0, 1, -10).
    body.SetCameraDistance(10.0f);
    body.SetTrackedObjectOffset({0, 1, 0});
    body.SetXDamping(0.5f);
    body.SetYDamping(0.5f);
    body.SetZDamping(1.0f);
    StepFrame();
    ExpectNear(CameraPosition(), {0, 1, -10});  // going live snaps

    // The goal is now (6, 1, -6): 6 units to cover on x and 4 on z.
    target.SetPosition(Vector3(6, 0, 4));
    StepFrame(0.05f);
    Vector3 first = CameraPosition();
    EXPECT_GT(first.x, 0.0f);  // on the way, not there
    // One short frame must cover less than half the way; the z bound below uses that axis's own
    // distance of 4.
    EXPECT_LT(first.x, 6.0f * 0.5f);
    EXPECT_LT(first.z - (-10.0f), (4.0f) * 0.5f);
    // The z axis lags behind x (more damping).
    EXPECT_LT((first.z + 10.0f) / 4.0f, first.x / 6.0f);

    // Larger than any real gap, so the first pass cannot fail on it.
    float previousGap = 1e9f;
    for (int i = 0; i < 20; ++i) {
        StepFrame(0.05f);
        float gap = Vector3::Distance(CameraPosition(), Vector3(6, 1, -6));
        // A stall, or an overshoot that widens the gap, fails here.
        EXPECT_LT(gap, previousGap);  // always closing in
        previousGap = gap;
    }
    // About three seconds have passed since the target moved, three times the longest damping.
    StepSeconds(2.0f, 0.05f);
    ExpectNear(CameraPosition(), {6, 1, -6}, 1e-3f);
}

TEST_F(CameraRigTest, ZeroDampingFollowsAtOnce) {
    Transform& target = MakeTarget({0, 0, 0});
    VirtualCamera& v = MakeVirtual("Follow", 10, {0, 0, -5});
    v.SetFollow(&target);
    auto& body = v.AddBody<FramingBody>();
    body.SetXDamping(0);
    body.SetYDamping(0);
    body.SetZDamping(0);
    body.SetCameraDistance(5);
    // Uses up the going-live update, which snaps whatever the damping is, so that the next frame
    // tests zero damping itself.
    StepFrame();
    target.SetPosition(Vector3(3, 2, 1));
    StepFrame();
    ExpectNear(CameraPosition(), {3, 2, -4});
}

// A custom extension that pins the camera's height in the body stage.
class HoldHeight : public CameraExtension {
public:
    float height = 7.0f;
    void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        // The call comes after every stage; without this test the height would be written again
        // after the later ones.
        if (stage != CameraStage::Body) return;
        // Starts from what the body computed, so x and z still follow the target and only y is
        // replaced.
        Vector3 p = state.RawPosition();
        p.y = height;
        state.SetRawPosition(p);
    }
};

TEST_F(CameraRigTest, BodyStageExtensionOverwritesTheRawPosition) {
    Transform& target = MakeTarget({0, 0, 0});
    VirtualCamera& v = MakeVirtual("Follow", 10, {0, 0, -10});
    v.SetFollow(&target);
    auto& body = v.AddBody<FramingBody>();
    body.SetXDamping(0);
    body.SetYDamping(0);
    body.SetZDamping(0);
    v.GetGameObject().AddComponent<HoldHeight>();
    StepFrame();
    // The target rises to 5, yet the camera must stay at 7 while x follows to 2.
    target.SetPosition(Vector3(2, 5, 0));
    StepFrame();
    ExpectNear(CameraPosition(), {2, 7, -10});
}

TEST_F(CameraRigTest, RecomposerAndOffsetCorrectTheShotWithoutFeedingDamping) {
    VirtualCamera& v = MakeVirtual("Shot", 10, {0, 0, 0});
    v.SetFieldOfView(40.0f);
    auto& recomposer = v.GetGameObject().AddComponent<Recomposer>();
    recomposer.SetTilt(30.0f);
    recomposer.SetPan(0.0f);
    // Widens the lens from 40 to 40 * 1.5 = 60 degrees.
    recomposer.SetZoomScale(1.5f);
    auto& offset = v.GetGameObject().AddComponent<CameraOffset>();
    offset.SetOffset({0, 0, -2});
    // One frame would not be enough: an offset fed back into the raw position would only show from
    // the second frame on, as -4 and then -6.
    for (int i = 0; i < 3; ++i) StepFrame();
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-3f);
    // This also fixes the order of the two extensions' effects: had the tilt come first, the shift
    // would be about (0, 1, -1.73).
    ExpectNear(CameraPosition(), {0, 0, -2});  // the offset does not accumulate
    Vector3 forward = camera->GetTransform().Forward();
    EXPECT_NEAR(Vector3::Angle(forward, Vector3::Forward()), 30.0f, 0.01f);
    EXPECT_LT(forward.y, 0.0f);  // a positive tilt looks down
    // The corrections reach the main camera only; the virtual camera's own transform keeps the
    // uncorrected position.
    ExpectNear(v.GetTransform().Position(), {0, 0, 0});
}

TEST_F(CameraRigTest, RecomposerFollowAttachmentZeroHoldsThePosition) {
    Transform& target = MakeTarget({0, 0, 0});
    VirtualCamera& v = MakeVirtual("Follow", 10, {0, 0, -10});
    v.SetFollow(&target);
    auto& body = v.AddBody<FramingBody>();
    body.SetXDamping(0);
    body.SetYDamping(0);
    body.SetZDamping(0);
    auto& recomposer = v.GetGameObject().AddComponent<Recomposer>();
    // Settles the camera at (0, 0, -10), the position to be held.
    StepFrame();
    recomposer.SetFollowAttachment(0.0f);
    target.SetPosition(Vector3(4, 0, 0));
    StepFrame();
    ExpectNear(CameraPosition(), {0, 0, -10});
    // Full attachment with zero damping makes up the whole 4 units in the next frame.
    recomposer.SetFollowAttachment(1.0f);
    StepFrame();
    ExpectNear(CameraPosition(), {4, 0, -10});
}

TEST_F(CameraRigTest, ComposerTurnsTowardTheLookAtTarget) {
    Transform& target = MakeTarget({10, 0, 10});
    VirtualCamera& v = MakeVirtual("Look", 10, {0, 0, 0});
    v.SetLookAt(&target);
    auto& aim = v.AddAim<Composer>();
    aim.SetHorizontalDamping(0.5f);
    // The first update skips damping, so the view points straight at the target despite the 0.5
    // set above.
    StepFrame();
    ExpectNear(camera->GetTransform().Forward(), Vector3(1, 0, 1).Normalized());
    // Mirroring the target asks for a turn of 90 degrees.
    target.SetPosition(Vector3(-10, 0, 10));
    StepFrame(0.05f);
    float angle = Vector3::Angle(camera->GetTransform().Forward(), Vector3(-1, 0, 1));
    // More than a degree left after one frame shows that the turn is damped.
    EXPECT_GT(angle, 1.0f);
    StepSeconds(1.0f, 0.05f);
    ExpectNear(camera->GetTransform().Forward(), Vector3(-1, 0, 1).Normalized());
}

TEST_F(CameraRigTest, ShakeMovesTheMainCameraWithinItsIntensityForItsTime) {
    MakeVirtual("Still", 10, {1, 2, 3});
    // Settles the shot at (1, 2, 3), the base from which the shake is measured.
    StepFrame();
    ASSERT_NE(CameraShake::ShakeMain(0.1f, 0.1f), nullptr);
    int moved = 0;
    // Five frames of 0.02 seconds fill the shake's 0.1 seconds.
    for (int i = 0; i < 5; ++i) {
        StepFrame(0.02f);
        Vector3 d = CameraPosition() - Vector3(1, 2, 3);
        // The limit holds for each axis, so a diagonal shift may be longer, up to about 0.173.
        EXPECT_LE(Mathf::Max({Mathf::Abs(d.x), Mathf::Abs(d.y), Mathf::Abs(d.z)}), 0.1f + 1e-6f);
        // Compared as a square: 1e-8 stands for a shift of 0.0001.
        if (d.SqrMagnitude() > 1e-8f) ++moved;
        // Before its own frame's input, the brain's shot is back in place: code in Update sees no shake.
    }
    EXPECT_EQ(moved, 5);
    // The shake has run out; the tight tolerance shows that it left no drift behind.
    StepFrames(3, 0.02f);
    ExpectNear(CameraPosition(), {1, 2, 3}, 1e-6f);
}

TEST_F(CameraRigTest, ShakeWithoutABrainRestoresTheCamera) {
    // With the brain off, nothing rewrites the position each frame, so the shake has to put it
    // back itself.
    brain->SetEnabled(false);
    // Away from the origin, so a reset to zero would not pass for a restore.
    camera->GetTransform().SetPosition(Vector3(5, 5, 5));
    CameraShake::ShakeMain(0.5f, 0.2f);
    StepFrame(0.05f);
    EXPECT_GT(Vector3::Distance(CameraPosition(), Vector3(5, 5, 5)), 0.0f);
    // Goes well past the shake's 0.2 seconds.
    StepSeconds(0.4f, 0.05f);
    ExpectNear(CameraPosition(), {5, 5, 5}, 1e-5f);
}

}  // namespace
}  // namespace Engine
