/*
 * Drives the interface controls through simulated pointer input and checks their values, events
 * and resulting geometry. Most tests build a control on the fixture's canvas, feed in taps or
 * pointer moves, step frames so that the input is handled, and then compare the results. The image
 * and text tests need no pointer: they set properties and read back sizes, lines and font sizes.
 * Expected numbers follow from the rectangles set up at the start of each test.
 */
#include <fmt/format.h>

#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
namespace {
using namespace Testing;

// Gives each test its own canvas. Controls are mostly anchored to its lower left corner, so their
// positions and sizes can be read directly as pointer coordinates.
class ControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &MakeCanvas();
    }
    // Presses, moves in equal steps and releases, with a frame after each input so that the
    // controls see a gradual drag. Counting from 1 makes the last move land exactly on the target:
    // 300 units in 4 steps are 75 per frame.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input::PointerDown(0, from);
        StepFrame();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(0, Vector2::Lerp(from, to, float(i) / float(steps)));
            StepFrame();
        }
        Input::PointerUp(0);
        StepFrame();
    }
    RectTransform* canvas;
};

// Compares a listener bound to an owner object with one held by a subscription token. The final
// count of 2 for the token also proves that the tap on the disabled button reached neither
// listener.
TEST_F(ControlsTest, ButtonListenersDieWithTheirOwnerAndNeedInteractable) {
    auto& rect = MakeRect("Button", *canvas, {0, 0}, {0, 0}, {100, 100}, {100, 100});
    auto& button = rect.GetGameObject().AddComponent<Button>();
    GameObject* owner = GameObject::Create("Owner");
    int kept = 0, subscribed = 0;
    button.OnClick().AddListener(*owner, [&] { ++kept; });
    // The token has to stay in scope, as it stands for the subscription through all the taps.
    Subscription token = button.OnClick().Subscribe([&] { ++subscribed; });
    Tap(Driver(), {100, 100});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(subscribed, 1);
    button.SetInteractable(false);
    Tap(Driver(), {100, 100});
    EXPECT_EQ(kept, 1);
    button.SetInteractable(true);
    Object::Destroy(owner);
    StepFrame();
    Tap(Driver(), {100, 100});
    EXPECT_EQ(kept, 1) << "no call reaches a destroyed owner";
    EXPECT_EQ(subscribed, 2);
}

// The toggles are centred at x 100, 300 and 500, so the taps at 300 hit the middle one.
TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto& group = canvas->GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& r = MakeRect(fmt::format("T{}", i), *canvas, {0, 0}, {0, 0}, {100.0f + 200.0f * float(i), 100},
                           {100, 100});
        auto& check = MakeRect("Check", r, {0, 0}, {1, 1}, {}, {});
        auto& t = r.GetGameObject().AddComponent<Toggle>();
        t.SetGraphic(check.GetGameObject().GetComponent<Image>());
        // Set silently and before the listener is added, so the starting state leaves no entry in
        // the list of changes.
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time the toggle
        // changes.
        t.OnValueChanged().AddListener(
            t, [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    Tap(Driver(), {300, 100});
    // The order matters: the toggle that was on reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->GetGraphic()->Enabled());
    EXPECT_TRUE(toggles[1]->GetGraphic()->Enabled());
    changes.clear();
    Tap(Driver(), {300, 100});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());
    // With switching off allowed, the same tap that did nothing before now leaves the group with
    // none on.
    group.SetAllowSwitchOff(true);
    Tap(Driver(), {300, 100});
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The value is the pointer's share of the 400 unit width times the range: x 200 gives (200 - 100)
// / 400 * 10 = 2.5, and x 203 gives 2.575.
TEST_F(ControlsTest, SliderFollowsThePointerAndClampsValues) {
    auto& rect = MakeRect("Slider", *canvas, {0, 0}, {0, 0}, {300, 100}, {400, 40});  // x 100..500
    auto& fill = MakeRect("Fill", rect, {0, 0}, {1, 1}, {}, {});
    auto& slider = rect.GetGameObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.OnValueChanged().AddListener(slider, [&](float v) { values.push_back(v); });
    Input::PointerDown(0, {200, 100});
    StepFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    Input::PointerMove(0, {203, 100});  // slight movement, under the drag threshold, still follows
    StepFrame();
    EXPECT_NEAR(slider.Value(), 2.575f, 1e-4);
    // Far beyond the right end at 500, so the value stops at the maximum.
    Input::PointerMove(0, {900, 100});
    StepFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Input::PointerUp(0);
    StepFrame();
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f);
    slider.SetWholeNumbers(true);
    // Rounds to 3, which puts the right anchor of the fill at 3 / 10.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.3f);
    slider.SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    // The four events are 2.5, 2.575, 10 and 3; the silent change to 0 adds none.
    EXPECT_EQ(values.size(), 4u);
}

// Opens the list, picks an item, then dismisses a second opening without picking.
TEST_F(ControlsTest, DropdownOpensListAndChoosesAnItemByClick) {
    auto& rect = MakeRect("Quality", *canvas, {0, 0}, {0, 0}, {300, 1000}, {400, 60});  // y 970..1030
    auto& caption = MakeRect("Label", rect, {0, 0}, {1, 1}, {}, {}, false);
    auto& text = caption.GetGameObject().AddComponent<Text>();
    text.SetRaycastTarget(false);
    auto& dropdown = rect.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetCaptionText(&text);
    dropdown.AddOptions({"Low", "Medium", "High"});
    // Adding options fills the caption without a selection having been made, as the index already
    // stands at 0.
    EXPECT_EQ(text.GetText(), "Low");
    std::vector<int> changes;
    dropdown.OnValueChanged().AddListener(dropdown, [&](int v) { changes.push_back(v); });
    Tap(Driver(), {300, 1000});
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject* item = GameObject::Find("Canvas/Dropdown List/Item 2: High");
    ASSERT_NE(item, nullptr);
    // The list starts at the control's lower edge, y 970, and items are as high as the control,
    // 60. Item 2 therefore reaches from 970 - 2 * 60 = 850 down to 790, and the tap at 820 hits
    // its middle.
    EXPECT_EQ(AsRect(*item).WorldRect(), Rect::MinMaxRect(100, 790, 500, 850));
    Tap(Driver(), {300, 820});
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(text.GetText(), "High");
    EXPECT_FALSE(dropdown.IsExpanded());
    // A click beside the open list closes it and chooses nothing.
    Tap(Driver(), {300, 1000});
    // Lies outside the list, which spans x 100 to 500, and so lands on the blocker.
    Tap(Driver(), {900, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2) << "clamped to the options";
}

// Content 1200 wide in a 400 wide view leaves 800 to scroll, so its position runs from 0 to -800.
TEST_F(ControlsTest, ScrollViewDragsContentWithinTheViewport) {
    // A 400x400 view at (100..500, 100..500); content 1200 wide, pinned left.
    auto& view = MakeRect("View", *canvas, {0, 0}, {0, 0}, {300, 300}, {400, 400});
    auto& content = MakeRect("Content", view, {0, 0}, {0, 1}, {0, 0}, {1200, 0}, false, {0, 1});
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    // Moves 300 left and 50 up; the upward part must be dropped because vertical scrolling is off.
    Drag({450, 300}, {150, 350});
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-300, 0)) << "horizontal only";
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 300.0f / 800.0f, 1e-4);
    // Asks for 900 more to the left, which would end at -1200 without the clamp.
    Drag({450, 300}, {-450, 300});
    EXPECT_EQ(content.AnchoredPosition(), Vector2(-800, 0)) << "clamped at the right edge";
    scroll.SetHorizontalNormalizedPosition(0.0f);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0, 0));
    scroll.SetMovementType(ScrollRect::MovementType::Elastic);
    // Pulls the content 200 to the right from its left limit, where elastic movement has to bring
    // it back after release.
    Drag({150, 300}, {350, 300});
    StepSeconds(1.0f);
    EXPECT_NEAR(content.AnchoredPosition().x, 0.0f, 0.01f) << "springs back";
}

// Direction is the pointer's offset from the stick's centre at (200, 200) divided by the range of
// 50: x 225 gives 0.5, and (230, 190) gives (0.6, -0.2).
TEST_F(ControlsTest, StickReportsDirectionWithAxesInRange) {
    auto& rect = MakeRect("Stick", *canvas, {0, 0}, {0, 0}, {200, 200}, {200, 200});
    auto& handle = MakeRect("Knob", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {60, 60}, false);
    auto& stick = rect.GetGameObject().AddComponent<OnScreenStick>();
    stick.SetMovementRange(50);
    stick.SetHandle(&handle);
    Input::PointerDown(0, {225, 200});
    StepFrame();
    EXPECT_EQ(stick.Direction(), Vector2(0.5f, 0.0f));
    Input::PointerMove(0, {230, 190});  // under the drag threshold: still followed
    StepFrame();
    EXPECT_EQ(stick.Direction(), Vector2(0.6f, -0.2f));
    // An offset of (300, 300) is far out of range, so the direction is cut to length 1 with its
    // angle kept, about 0.707 on each axis.
    Input::PointerMove(0, {500, 500});
    StepFrame();
    Vector2 d = stick.Direction();
    EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-5);
    EXPECT_NEAR(d.x, d.y, 1e-5);
    // The knob moves by the limited direction, not by the raw pointer offset, so it stays within
    // 50 of the centre.
    EXPECT_EQ(handle.AnchoredPosition(), d * 50.0f);
    Input::PointerUp(0);
    StepFrame();
    EXPECT_EQ(stick.Direction(), Vector2::Zero());
    EXPECT_EQ(handle.AnchoredPosition(), Vector2::Zero());
}

// The anchors span the canvas width, so the rectangle starts 1080 wide and 100 high.
TEST_F(ControlsTest, ImageNativeSizeFillAndPreservedAspect) {
    auto& rect = MakeRect("Icon", *canvas, {0, 0}, {1, 0}, {}, {0, 100});
    auto& image = *rect.GetGameObject().GetComponent<Image>();
    image.SetSprite(Sprite::Create("coin", Rect(16, 32, 64, 32)));
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    image.SetPreserveAspect(true);
    // 1080x100 rectangle, 2:1 sprite: 200x100 in the middle.
    EXPECT_EQ(image.DrawingRect(), Rect(-100, -50, 200, 100));
    image.SetNativeSize();
    // The size comes out as the sprite's 64x32 even though the anchors stretch across the canvas.
    EXPECT_EQ(rect.GetRect().Size(), Vector2(64, 32));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 64);
    image.SetImageType(Image::Type::Sliced);
    // The sliced type alone gives no border; it has to come from the sprite, as the next one
    // shows.
    EXPECT_FALSE(image.HasBorder());
    image.SetSprite(Sprite::Create("frame", Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
    EXPECT_TRUE(image.HasBorder());
}

// Uses no fixture, so it makes its own frame driver and canvas. The font's characters are half the
// font size wide and its lines one font size high, which makes the fits below easy to work out.
TEST(TextTest, AutoSizeWrapsAndIgnoresRichTextTags) {
    Testing::FrameDriver driver;
    RectTransform& canvas = MakeCanvas();
    RectTransform& r = MakeRect("Label", canvas, {0, 0}, {0, 0}, {}, {220, 100}, false);
    auto& text = r.GetGameObject().AddComponent<Text>();
    text.SetFont(Font::Create("Sans", 0.5f, 1.0f));
    text.SetText("<b>Hello</b> <color=#ff0000>world</color>");
    EXPECT_EQ(text.VisibleText(), "Hello world");
    text.SetFontSize(40);  // 11 characters of 20 = 220: one line
    EXPECT_EQ(text.LineCount(), 1);
    // 11 characters of 20.5 need 225.5, just over the width of 220, so the text breaks at the
    // space.
    text.SetFontSize(41);
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.Lines(41, 220), (std::vector<std::string>{"Hello", "world"}));
    text.SetAutoSize(true);
    text.SetFontSizeMin(10);
    text.SetFontSizeMax(200);
    // Two lines at s need 5 * s / 2 <= 220 and 2 * s <= 100: 50 fits; one line needs s <= 40.
    EXPECT_FLOAT_EQ(text.EffectiveFontSize(), 50);
    // On a single line the width decides: 11 * s / 2 <= 220 gives 40.
    text.SetWordWrap(false);
    EXPECT_FLOAT_EQ(text.EffectiveFontSize(), 40);
    text.SetFontSizeMax(30);
    EXPECT_FLOAT_EQ(text.EffectiveFontSize(), 30);
    // Even at the minimum of 10 this needs 100 * 5 = 500, more than twice the width.
    text.SetText(std::string(100, 'x'));
    EXPECT_FLOAT_EQ(text.EffectiveFontSize(), 10) << "nothing fits: the minimum";
    text.SetRichText(false);
    text.SetText("<b>");
    EXPECT_EQ(text.VisibleText(), "<b>");
}

}  // namespace
}  // namespace Engine
