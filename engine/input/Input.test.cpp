/*
 * Feeds raw changes to Input, steps frames and checks which frame each change shows up in, for the
 * primary pointer, for two fingers and for keys. A last test converts key codes to names and back
 * without the frame loop.
 */
#include "engine/input/Input.h"

#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public Testing::EngineTest {
protected:
    // Input's state is static and outlives a test, so leftovers from an earlier one are dropped
    // here.
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
};

TEST_F(InputTest, ChangesFedTogetherLandOnSuccessiveFrames) {
    // A down and an up fed before one frame: pressed in the first frame, released in the next.
    Input::PointerDown(0, {100, 200});
    // Finger 0 already changed in the coming frame, so this up stays queued until the one after.
    Input::PointerUp(0);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing applies before the frame";
    StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
    StepFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted finger still counts as a touch in the frame it ends, and is gone in the next.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0)) << "the pointer stays where it was lifted";
}

TEST_F(InputTest, TouchesReportPhaseAndDeltaPerFinger) {
    Input::PointerDown(0, {10, 10});
    // A different finger, so both downs land in the same frame. Touches are listed in the order
    // the fingers went down, which puts finger 3 at index 1.
    Input::PointerDown(3, {500, 500});
    StepFrame();
    Input::PointerMove(0, {40, 50});
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    // From (10, 10) to (40, 50); rawPosition stays at the starting point.
    EXPECT_EQ(first.deltaPosition, Vector2(30, 40));
    EXPECT_EQ(first.rawPosition, Vector2(10, 10));
    EXPECT_EQ(second.fingerId, 3);
    EXPECT_EQ(second.phase, TouchPhase::Stationary);
    EXPECT_EQ(second.deltaPosition, Vector2::Zero());
    Input::PointerUp(3);
    StepFrame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "finger 3 is not the primary pointer";
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Finger 0 didn't move since the last frame, so it falls back from Moved to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeysPressHoldAndRelease) {
    Input::KeyDown(KeyCode::Space);
    Input::KeyUp(KeyCode::Space);
    // A has no conflict of its own, but it is queued behind the waiting Space release. The next
    // frame applies both, as they are different keys.
    Input::KeyDown(KeyCode::A);
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "changes after a deferred one wait with it";
    StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    StepFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

// The sample takes both ends of the letter and digit ranges and the last function key, where an
// offset mistake in the table would show.
TEST(KeyCodeTest, NamesRoundTripIgnoringCase) {
    for (KeyCode k : {KeyCode::A, KeyCode::Z, KeyCode::Alpha0, KeyCode::Alpha9, KeyCode::Space, KeyCode::F12,
                      KeyCode::UpArrow, KeyCode::LeftShift})
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << KeyCodeName(k);
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("escape"), KeyCode::Escape);
    // Only whole names match, so a longer word that starts with a known name is refused.
    EXPECT_FALSE(KeyCodeFromName("Spacebar").has_value());
    EXPECT_FALSE(KeyCodeFromName("").has_value());
}

}  // namespace
}  // namespace Engine
