/*
 * Sets a screen and a smaller safe area, puts a component on a rectangle under a new canvas, runs
 * one frame and checks the resulting position and size. Expected values are in canvas units, not
 * pixels.
 */
#include <gtest/gtest.h>

#include "core/util/SafeAreaSizeOffset.h"
#include "core/util/TopOffsetSafeArea.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace {
class SafeAreaTest : public Testing::EngineTest {
protected:
    RectTransform& MakeRect(const char* name, float height) {
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::CreateWith<RectTransform>(name);
        auto& rt = static_cast<RectTransform&>(go->GetTransform());
        rt.SetParent(&canvas->GetTransform(), false);
        rt.SetSizeDelta(Vector2(500, height));
        return rt;
    }
};
}  // namespace

TEST_F(SafeAreaTest, TopOffsetMovesDownByTheWholeUnsafeHeightInReferenceUnits) {
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea(Rect(0, 40, 1080, 2300));  // 100 pixels shorter than the screen
    RectTransform& rt = MakeRect("Panel", 200);
    rt.GetGameObject().AddComponent<Jolvek::TopOffsetSafeArea>();
    StepFrame();
    // The unsafe height is 2400 - 2300 = 100 pixels, both strips together, and comes out as 80
    // units; the minus sign means down.
    EXPECT_NEAR(rt.AnchoredPosition().y, -80.0f, 1e-3f);
}

TEST_F(SafeAreaTest, SizeOffsetShortensAndMovesAwayFromTheStrip) {
    Screen::SetResolution(1000, 2000);
    Screen::SetSafeArea(Rect(0, 100, 1000, 1700));  // 100 px bottom strip, 200 px top strip
    struct Case {
        ScreenSide side;
        float moveY, height;
    };
    // k = 1000 / 2000: top c = 0.5 * 200 = 100, bottom c = 0.5 * 100 = 50.
    for (const Case& c : {Case{ScreenSide::Top, -50.0f, 900.0f}, Case{ScreenSide::Bottom, 25.0f, 950.0f}}) {
        // Each side gets its own bar, so the first shift does not add to the second.
        RectTransform& rt = MakeRect("Bar", 1000);
        auto& fit = rt.GetGameObject().AddComponent<SafeAreaSizeOffset>();
        fit._rt = &rt;
        fit._side = c.side;
        StepFrame();
        // The shift is half the lost height: 100 off the top moves the bar down 50, 50 off the
        // bottom moves it up 25.
        EXPECT_NEAR(rt.AnchoredPosition().y, c.moveY, 1e-3f);
        EXPECT_NEAR(rt.SizeDelta().y, c.height, 1e-3f);
    }
}
