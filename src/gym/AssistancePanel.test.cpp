// The assistant's interface: the hire panel's show and hide, the free badge
// and the hire hint's finger around the first hire, the hire zone at the
// desk, and the payout panel (its label and offer, the count-up of a paid
// video, paying exactly once).
#include "gym/AssistancePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/ui/DataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "gym/AssistantFingerTutorial.h"
#include "gym/AuPairTrigger.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/FirstFreeAssistance.h"
#include "gym/PlayerMetaController.h"
#include "rewards/AddRewardedDolllarsButton.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

// Builds payout panels on top of the test save store and measures winnings as differences from the
// amounts saved at set-up.
class AssistantPanelsTest : public Modules::Saves::SavesTestStore {
protected:
    // A payout panel opened with `dollars` and the multiplier 3.
    AssistancePanel& OpenPayout(int dollars) {
        auto* root = GameObject::Create("AssistancePanel");
        // Kept inactive until its fields and data are set, because Start wires the button and
        // reads the amount.
        root->SetActive(false);
        auto& panel = root->AddComponent<AssistancePanel>();
        panel._textAsistanceGet =
            &GameObject::CreateChild("Amount", root->GetTransform())->AddComponent<Engine::Text>();
        auto* ads = GameObject::CreateChild("Ads", root->GetTransform());
        panel._addRewardedDolllars = &ads->AddComponent<AddRewardedDolllarsButton>();
        panel.SetData(Modules::UI::DataProvider{dollars});
        root->SetActive(true);
        // Gives Start a frame to run; with 0 dollars the returned panel is already hidden.
        StepFrame();
        return panel;
    }
    std::string Label(const AssistancePanel& panel) const { return panel._textAsistanceGet->GetText(); }
    // The dollars won since the test began (the saved amount starts at its default).
    int Dollars() const { return Saves::DollarCurrency().Value() - _startDollars; }
    int AllTime() const { return Saves::DollarCurrencyFull().Value() - _startAllTime; }
    void SetUp() override {
        // The base comes first, so that the starting amounts below are read from the store it
        // prepares.
        SavesTestStore::SetUp();
        _startDollars = Saves::DollarCurrency().Value();
        _startAllTime = Saves::DollarCurrencyFull().Value();
    }
    int _startDollars = 0;
    int _startAllTime = 0;
};

// One payout: the dollars earned, the label expected for them and the multiplied amount expected
// on the button.
struct PayoutLabelCase {
    int dollars;
    const char* label;
    int offer;
};

// 12500 triples to 37500, below 100000, and is shown in full; 50000 triples to 150000 and is
// shortened. All three offers are small enough for float to hold exactly.
TEST_F(AssistantPanelsTest, ThePayoutShowsTheAmountAndOffersItTripled) {
    const PayoutLabelCase cases[] = {
        {12500, "12500", 37500}, {50000, "50k", 150000}, {1234567, "1.23m", 3703701}};
    for (const PayoutLabelCase& c : cases) {
        AssistancePanel& panel = OpenPayout(c.dollars);
        EXPECT_EQ(Label(panel), c.label) << c.dollars;
        EXPECT_EQ(panel._addRewardedDolllars->RewardedHammersForButton(), c.offer) << c.dollars;
        Engine::Object::Destroy(&panel.GetGameObject());
        // A frame passes so that the destroyed panel is gone before the next case opens its own.
        StepFrame();
    }
    // FormatMoney is a member, so a panel is opened just to call it; its amount of 1 plays no part
    // in the results.
    AssistancePanel& panel = OpenPayout(1);
    EXPECT_EQ(panel.FormatMoney(0.0), "0");
    EXPECT_EQ(panel.FormatMoney(999.0), "999");
    // 1235000 becomes 1.235, which is rounded up to two decimals rather than cut.
    EXPECT_EQ(panel.FormatMoney(1235000.0), "1.24m");
    // Five divisions use up the suffixes, leaving 5000 in front of the last one.
    EXPECT_EQ(panel.FormatMoney(5e18), "5000q");
}

// Start hides the panel at 0 without calling Pay, so the saved dollars do not move.
TEST_F(AssistantPanelsTest, NothingEarnedHidesThePanelWithoutPaying) {
    AssistancePanel& panel = OpenPayout(0);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(Dollars(), 0);
}

TEST_F(AssistantPanelsTest, ClosingPaysTheAmountOnce) {
    AssistancePanel& panel = OpenPayout(400);
    panel.ClosePanel();
    // The second call runs through to Pay again, where the paid mark stops it.
    panel.ClosePanel();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(Dollars(), 400);
    EXPECT_EQ(AllTime(), 400);
}

// The count takes 0.4 s and the wait 0.3 s, so the payment is due about 0.7 s after the payout;
// the steps below look before, between and after these times.
TEST_F(AssistantPanelsTest, APaidVideoCountsUpThenPaysTheTripledAmountOnce) {
    AssistancePanel& panel = OpenPayout(100);
    // Calls the handler that Start put on the button, as a payout of 300 would.
    panel._addRewardedDolllars->OnPayout(300);
    // Half of the count: the label should be near 200, and the bounds leave room for frame
    // rounding.
    StepSeconds(0.2f);
    const int shown = std::stoi(Label(panel));
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 300);
    // At 0.45 s the count is over and the label is final, but the wait still holds the payment
    // back.
    StepSeconds(0.25f);
    EXPECT_EQ(Label(panel), "300");
    EXPECT_EQ(Dollars(), 0);
    // At 0.8 s both the count and the wait have passed.
    StepSeconds(0.35f);
    EXPECT_EQ(Dollars(), 300);
    EXPECT_EQ(AllTime(), 300);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    // Closed during the count: the tripled amount, once, and the count stops.
    AssistancePanel& second = OpenPayout(100);
    // Makes 300 the amount to pay immediately, although the label has only begun to climb.
    second.UpdateCount(300);
    StepSeconds(0.1f);
    second.ClosePanel();
    // Long enough for the count and its wait to have ended had they gone on; the total of 600 is
    // 300 from each panel.
    StepSeconds(1.0f);
    EXPECT_EQ(Dollars(), 600);
}

// Follows one hire from start to end: the panel's state changes, the finger hides while the player
// is in the zone, and the first hire switches badge and finger for good.
TEST_F(AssistantPanelsTest, TheHirePanelShowsOnceAndTheFirstHireTurnsTheBadgeAndTheFingerOff) {
    auto* root = GameObject::Create("BuyAssistancePanel");
    auto& panel = root->AddComponent<BuyAssistancePanel>();
    auto& animator = root->AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(Engine::Testing::OneStateController("Panel", {"Show", "Hide"}));
    panel._assistanceAnimator = &animator;
    EXPECT_EQ(panel.CurretnState(), "None");

    auto* button = GameObject::Create("HireNow");
    // Inactive while the badge is added, so that both of its objects are set before it starts.
    button->SetActive(false);
    auto& badge = button->AddComponent<FirstFreeAssistance>();
    badge._free = GameObject::Create("Free");
    badge._regular = GameObject::Create("Regular");
    button->SetActive(true);
    auto* assistant = GameObject::Create("AuPair");
    auto* finger = GameObject::Create("Finger");
    // The assistant must be assigned before Start runs, since Start hides the finger when it finds
    // none active.
    finger->SetActive(false);
    finger->AddComponent<AssistantFingerTutorial>()._assistant = assistant;
    finger->SetActive(true);

    // The hire zone at the desk: the gym player walks in and out.
    auto* desk = GameObject::Create("Desk");
    desk->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto& zone = desk->AddComponent<AuPairTrigger>();
    zone._asistancecPanel = &panel;
    zone._hireFingerTutorial = finger->GetComponent<AssistantFingerTutorial>();
    auto* player = GameObject::Create("PlayerMeta");
    player->AddComponent<PlayerMetaController>();
    auto& body = player->AddComponent<Engine::SphereCollider>();
    StepFrames(2);
    EXPECT_TRUE(badge._free->ActiveSelf());
    EXPECT_FALSE(badge._regular->ActiveSelf());
    EXPECT_TRUE(finger->ActiveSelf());

    auto& stranger = GameObject::Create("Guest")->AddComponent<Engine::SphereCollider>();
    // The zone's callbacks are called directly; a collider whose object has no
    // PlayerMetaController must not open the panel.
    zone.OnTriggerEnter(stranger);
    EXPECT_EQ(panel.CurretnState(), "None");
    zone.OnTriggerEnter(body);
    EXPECT_EQ(panel.CurretnState(), "Show");
    EXPECT_TRUE(animator.GetTrigger("Show"));
    EXPECT_FALSE(finger->ActiveSelf());
    // Cleared by hand, so that the next check sees only what the second OpenPanel does: on a panel
    // already shown it must not set the trigger again.
    animator.ResetTrigger("Show");
    panel.OpenPanel();
    EXPECT_FALSE(animator.GetTrigger("Show"));
    // No hire has been made yet, so leaving the zone brings the finger back.
    zone.OnTriggerExit(body);
    EXPECT_EQ(panel.CurretnState(), "Hide");
    EXPECT_TRUE(finger->ActiveSelf());

    // The change event reaches badge and finger inside this call, so the checks need no frame in
    // between.
    Saves::BuyAssistance().SetValue(1);
    EXPECT_FALSE(badge._free->ActiveSelf());
    EXPECT_TRUE(badge._regular->ActiveSelf());
    EXPECT_FALSE(finger->ActiveSelf());
    zone.OnTriggerEnter(body);
    // Leaving the zone is the step that would show the finger again; the saved hire count now
    // prevents it.
    zone.OnTriggerExit(body);
    EXPECT_FALSE(finger->ActiveSelf());
}

}  // namespace
