// The runner's touch input: drag, direction, the interface guard and swipes.
#include "runner/TouchInput.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/testing/UiTestScene.h"
#include "runner/RunnerTestScene.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// The numbers in the tests come from these records: a side limit of 50 and a swipe dead zone of
// 40. The camera, the settings and the player transform are in place before the first frame, so
// the component never runs half wired. Each pointer helper is one event followed by one frame, so
// an expectation after it sees the change of that single frame.
class TouchInputTest : public Jolvo::Testing::RunnerTestScene {
protected:
    void SetUp() override {
        RunnerTestScene::SetUp();
        Manager(R"({"_maxSpeedSide": 50, "_deadZoneSwipe": 40})");
        WriteAsset("Settings/TouchSettings", R"({"_isHoldDown": true, "_isMovePlayer": false})");
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
        input = &Engine::GameObject::Create("TouchInput")->AddComponent<TouchInput>();
        input->SetTouchSettings(Engine::AssetReference("Settings/TouchSettings"));
        input->SetPlayerTransform(&Engine::GameObject::Create("Player")->GetTransform());
        StepFrame();  // the first frame switches the input on
    }
    void Down(Vector2 p) {
        Input::PointerDown(0, p);
        StepFrame();
    }
    void Move(Vector2 p) {
        Input::PointerMove(0, p);
        StepFrame();
    }
    void Up() {
        Input::PointerUp(0);
        StepFrame();
    }
    TouchInput* input = nullptr;
};

TEST_F(TouchInputTest, AFingerHeldStillRunsStraightAndADragIsClampedPerFrame) {
    // The asset was written with _isMovePlayer false, so a true value here shows that the frame in
    // SetUp turned it on.
    ASSERT_TRUE(input->TouchSettings()->IsMovePlayer());
    Down({500, 500});
    EXPECT_TRUE(input->GetTouch());
    EXPECT_EQ(input->GetDirection(), Vector3::Zero());  // unchanged on the touch-down frame
    StepFrame();
    EXPECT_EQ(input->GetDelta(), Vector3::Zero());
    EXPECT_EQ(input->GetDirection(), Vector3(0, 0, 1));
    // The finger jumps 300 to the right in one frame. The delta is cut to the limit of 50, while
    // the distance from the touch-down point keeps the full 300.
    Move({800, 500});
    EXPECT_EQ(input->GetDelta(), Vector3(50, 0, 0));
    EXPECT_EQ(input->GetDirection(), Vector3(1, 0, 1));
    EXPECT_EQ(input->GetStartMouseDelta(), Vector3(300, 0, 0));
    Up();
    EXPECT_FALSE(input->GetTouch());
    EXPECT_EQ(input->GetDirection(), Vector3::Zero());
    EXPECT_EQ(input->GetStartMouseDelta(), Vector3::Zero());
}

TEST_F(TouchInputTest, WithoutHoldToRunTheDirectionIsAlwaysForward) {
    input->TouchSettings()->SetIsHoldDown(false);
    StepFrame();
    EXPECT_EQ(input->GetDirection(), Vector3(0, 0, 1));
    Down({500, 500});
    Move({450, 500});
    EXPECT_EQ(input->GetDirection(), Vector3(0, 0, 1));
    EXPECT_EQ(input->GetDelta(), Vector3(-50, 0, 0));
}

TEST_F(TouchInputTest, NothingIsReadOverAButtonOrWhileTheInputIsOff) {
    auto& canvas = Engine::Testing::MakeCanvas();
    Engine::Testing::MakeRect("Button", canvas, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    Down({100, 100});
    EXPECT_FALSE(input->GetTouch());
    // Pointer 0 has to be released before it can go down again for the second half.
    Up();
    input->TouchSettings()->SetIsMovePlayer(false);
    // This point is away from the button, so only the switched-off setting can explain the missing
    // touch.
    Down({700, 700});
    EXPECT_FALSE(input->GetTouch());
}

TEST_F(TouchInputTest, ASwipeIsOneFastSidewaysMoveAndTheNextWaitsItsPause) {
    std::vector<float> swipes;
    auto sub = input->SwipeEnd.Subscribe([&](float side) { swipes.push_back(side); });
    Down({500, 500});
    Move({530, 500});  // within the dead zone
    EXPECT_TRUE(swipes.empty());
    Move({600, 500});
    EXPECT_EQ(swipes, std::vector<float>{1.0f});
    StepSeconds(0.1f);
    // 100 to the left is well past the dead zone of 40, so only the pause can hold this swipe
    // back.
    Move({500, 500});  // 0.1 s after the first: ignored
    EXPECT_EQ(swipes.size(), 1u);
    StepSeconds(0.2f);
    Move({400, 500});
    EXPECT_EQ(swipes, (std::vector<float>{1.0f, -1.0f}));
}

}  // namespace
