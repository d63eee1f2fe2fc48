// The rate-us panel as the game builds it, over the start panel: a rating
// either closes it, starts the store's review flow or opens the store page,
// and the start panel comes back once.
#include "rewards/RateUsPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/device/Browser.h"
#include "engine/device/ReviewManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/PanelStackTest.h"
#include "scenes/Panels.h"

using Engine::ReviewErrorCode;
using Engine::ReviewManager;
using Modules::Saves::Saves;
using Modules::UI::PanelId;

namespace {

// Drives the panel through its named buttons and reads the result from its sprites, the panel
// stack and the recorded browser and review calls.
class RateUsPanelTest : public Jolvo::Scenes::PanelStackTest {
protected:
    // Opens the start panel, then the rate-us panel over it, and lets its ticket arrive.
    RateUsPanel& Open() {
        // The start panel goes first so that leaving the rate-us panel has a panel to return to.
        ui->Open(int(PanelId::StartPanel));
        StepFrames(2);
        ui->Open(int(PanelId::RateUs));
        StepFrames(3);
        EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::RateUs));
        auto* panel = Engine::GameObject::FindObjectOfType<RateUsPanel>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Invokes the listeners of the first button with this name, inactive ones included. No raycast
    // or interactable check is involved, so a tap can be repeated even when the panel is out of
    // sight.
    static void Click(RateUsPanel& panel, const std::string& name) {
        for (auto* button : panel.GetGameObject().GetComponentsInChildren<Engine::Button>(true))
            if (button->GetGameObject().Name() == name) return button->OnClick().Invoke();
        ADD_FAILURE() << "no button " << name;
    }
    // Each comparison adds 0 or 1, so the sum is the number of stars showing the white sprite.
    static int Lit(const RateUsPanel& panel) {
        int lit = 0;
        for (const auto& star : panel._imagesStar) lit += star->GetSprite() == panel._whiteSprite;
        return lit;
    }
};

TEST_F(RateUsPanelTest, StarsLightUpToTheHighestTapAndShowTheConfirmControls) {
    RateUsPanel& panel = Open();
    EXPECT_EQ(panel._alphaBtn->Alpha(), 0.0f);
    Click(panel, "Star4");
    Click(panel, "Star2");
    EXPECT_EQ(Lit(panel), 4) << "lit stars stay lit";
    EXPECT_EQ(panel._alphaBtn->Alpha(), 1.0f);
    EXPECT_TRUE(panel._alphaBtn->Interactable());
    EXPECT_TRUE(panel._alphaBtn->BlocksRaycasts());
    // Called directly because no star button has such a number; the count must stop at the five
    // stars there are.
    panel.OnClickStart(99);
    EXPECT_EQ(Lit(panel), 5) << "at most every star";
}

TEST_F(RateUsPanelTest, EachRatingEndsOnceAndTheStartPanelReturns) {
    const std::string store = Jolvo::Scenes::RATE_US_STORE_URL;
    // One row is a rating with its surroundings and the outcome expected from them. Ratings of 4
    // and 5 take the store route in these rows, and 2 does not.
    struct Case {
        const char* name;
        int stars;
        const char* rateUsType;
        ReviewErrorCode requestError, launchError;
        bool storePage;  // the store page opened
        int launches;    // review sheets launched
        bool taps;       // more taps right after the rating (ignored)
    };
    const Case cases[] = {
        {"a low rating closes after a pause", 2, "nativeRateUs_on", ReviewErrorCode::NoError,
         ReviewErrorCode::NoError, false, 0, true},
        {"a high rating with the switch off opens the store page", 5, "nativeRateUs_off",
         ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, 0, false},
        {"a high rating with the switch on launches the review", 4, "nativeRateUs_on",
         ReviewErrorCode::NoError, ReviewErrorCode::NoError, false, 1, true},
        {"a failed launch opens the store page", 5, "nativeRateUs_on", ReviewErrorCode::NoError,
         ReviewErrorCode::ErrorLaunchingFlow, true, 1, false},
        {"no ticket: the store page", 5, "nativeRateUs_on", ReviewErrorCode::PlayStoreNotFound,
         ReviewErrorCode::NoError, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once per test, so each row rebuilds it by hand. Otherwise pages
        // opened and reviews launched by one row would be counted in the next.
        TearDown();
        SetUp();
        // The switch and the errors are set after SetUp and before Open, because the ticket is
        // requested while the panel opens.
        Saves::ValueRateUsType().SetValue(c.rateUsType);
        ReviewManager::SetRequestError(c.requestError);
        ReviewManager::SetLaunchError(c.launchError);
        RateUsPanel& panel = Open();
        EXPECT_EQ(panel.HasReviewTicket(), c.requestError == ReviewErrorCode::NoError);
        Click(panel, "Star" + std::to_string(c.stars));
        Click(panel, "Confirm");
        // A repeated rating that was not ignored would show up below as a second launch, a second
        // page or a wrong stack depth.
        if (c.taps) {  // inside the pause, or while the review is in flight (the panel is out of sight)
            Click(panel, "Confirm");
            if (c.stars < 4) {
                Click(panel, "Close");
                panel.OnClickStart(1);
            }
        }
        if (c.launches > 0) {
            EXPECT_EQ(panel.GetTransform().LocalScale().x, 0.0f) << "shrunk while reviewing";
        }
        // The two half seconds bracket the pause of a low rating: the panel is still there after
        // 0.5 and gone after 1.0. High ratings are checked only at the end.
        StepSeconds(0.5f);
        if (c.stars < 4) {
            EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::RateUs)) << "still pausing";
        }
        StepSeconds(0.5f);
        EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
        // A depth of 1 means only the start panel is left, so the rate-us panel was taken off the
        // stack and not covered by another copy.
        EXPECT_EQ(ui->StackDepth(), 1) << "went back once";
        EXPECT_EQ(Engine::Browser::Opened(),
                  c.storePage ? std::vector<std::string>{store} : std::vector<std::string>{});
        // Counts attempts, not successes: the row with a failed launch expects one launch as well
        // as the store page.
        int launches = 0;
        for (const std::string& line : ReviewManager::Journal())
            launches += line.starts_with("LaunchReviewFlow");
        EXPECT_EQ(launches, c.launches);
    }
}

TEST_F(RateUsPanelTest, BackLeavesWithoutARating) {
    RateUsPanel& panel = Open();
    Click(panel, "Close");
    StepFrames(2);
    EXPECT_EQ(ui->CurrentPanelId(), int(PanelId::StartPanel));
    // The panel object outlives its closing and is only switched off, so the reference can still
    // be read here.
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Engine::Browser::Opened().empty());
}

}  // namespace
