// The gym's upgrade rows (the administration panel's four and the two of the
// arena zones): their price and effect, the look by the dollars and at the
// maximum, the panel's signal after a purchase, the videos; the reception
// desk that opens the panel; and the zones that count their number up.
#include "gym/UpgradeRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "gym/DamageUpdateTrigger.h"
#include "gym/GymTestContent.h"
#include "gym/HealthUpdateTrigger.h"
#include "gym/LocationEvents.h"
#include "gym/PlayerMetaController.h"
#include "gym/ReceptionInfo.h"
#include "gym/UpgradeCoolerCapacity.h"
#include "gym/UpgradePecentIncome.h"
#include "gym/UpgradePecentSpeed.h"
#include "gym/UpgradePlayerBottleCapacity.h"
#include "services/EventsAnalytics.h"
#include "services/EventsMetaTutorial.h"

using Engine::GameObject;
using Modules::Saves::PrefsInt;
using Modules::Saves::Saves;

namespace {

// Gives each test a gym with one fixed set of prices and limits, from which the expected numbers
// below follow. Rows made by MakeRow start at level 1 unless a test sets the saves first, and
// _signals counts the panel's closing signals from SetUp on.
class UpgradeTest : public GymTestContent {
protected:
    void SetUp() override {
        SetUpGym(R"({"_damage": 10, "_damageMax": 200, "_coefDamage": 2.5,
            "_damageStartBuy": 100, "_coefDamageBuy": 50.7,
            "_health": 100, "_healthMax": 1500, "_coefHealth": 20, "_healthStartBuy": 60, "_coefHealthBuy": 10,
            "_incomePercent": 100, "_incomePercentMax": 300, "_coefIncomePercent": 10,
            "_incomeStartBuy": 50, "_coefIncomeBuy": 25,
            "_speedTrainingPercent": 100, "_speedTrainingPercentMax": 250, "_coefSpeedTrainingPercent": 10,
            "_speedStartBuy": 60, "_coefSpeedBuy": 30,
            "_bottleSizeCount": 4, "_bottleSizeCountMax": 16, "_coefbottleSizeCount": 1,
            "_bottleSizeStartBuy": 70, "_coefbottleSizeCountBuy": 14.5,
            "_coolerCapacityCount": 6, "_coolerCapacityCountMax": 30, "_coefCoolerCapacityCount": 2,
            "_coolerCapacityStartBuy": 80, "_coefCoolerBuy": 20.2})");
        _signal = LocationEvents::OnCloseAdministratorPanelLocation.Subscribe([this] { ++_signals; });
    }

    // A row of the given kind with its labels and buttons, listed by its own panel.
    template <class Row>
    Row& MakeRow() {
        auto* go = GameObject::Create("Row");
        auto& row = go->AddComponent<Row>();
        auto label = [go](const char* name) {
            return &GameObject::CreateChild(name, go->GetTransform())->AddComponent<Engine::Text>();
        };
        auto button = [go](const char* name) {
            return &GameObject::CreateChild(name, go->GetTransform())->AddComponent<Engine::Button>();
        };
        row._progressCurrentPercent = label("Current");
        row._moneyBuy = label("Cost");
        row._buyBtn = button("Buy");
        row._adsBtn = button("Ads");
        // _moneyMax is set for panel rows, _buyBtnInactive for the others. The branch not taken is
        // dropped at compile time, so Row needs just the field of its own kind; a plain if would
        // require both.
        if constexpr (std::is_base_of_v<UpgradePanelRow, Row>)
            row._moneyMax = GameObject::CreateChild("Max", go->GetTransform());
        else
            row._buyBtnInactive = button("Inactive");
        auto& panel = GameObject::Create("Panel")->AddComponent<AdministrationPanel>();
        panel._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        panel._upgradePanelLists = {&row};
        // Each call makes a new panel, so _panel refers to the panel of the row made last. A test
        // that closes the panel of an earlier row must do so before making another.
        _panel = &panel;
        // This frame lets the panel load its settings and run Init on the row. The labels, buttons
        // and list must be filled in before it, as Init draws the row at once.
        StepFrame();
        return row;
    }
    static bool Shown(const Engine::Ref<Engine::Button>& b) { return b->GetGameObject().ActiveSelf(); }

    Engine::Ref<AdministrationPanel> _panel;
    int _signals = 0;
    Engine::Subscription _signal;
};

// Takes each of the six rows through one purchase with exactly enough dollars and then a refused
// second try. The prices at level 3 show the cut: damage 100 + 50.7 x 2 = 201.4 gives 201, cooler
// 80 + 20.2 x 2 = 120.4 gives 120. The damage value at level 2 is 10 + 2.5 = 12.5 and shows as 12.
TEST_F(UpgradeTest, EachRowHasItsPriceAndRaisesItsValue) {
    struct Case {
        const char* what;
        // A factory rather than a row: each row is made inside the loop, after the dollars were
        // set to its price, so that its first look already has the balance under test.
        std::function<UpgradeRow&()> make;
        PrefsInt& (*effect)();
        PrefsInt& (*price)();
        int cost1, cost3;
        const char *value1, *value2;
    };
    const Case cases[] = {
        {"damage", [this]() -> UpgradeRow& { return MakeRow<UpgradeDamagePlayerMeta>(); },
         &Saves::LevelUpgradeDamageLocation, &Saves::LevelUpgradeDamageLocationLvl, 100, 201, "10", "12"},
        {"health", [this]() -> UpgradeRow& { return MakeRow<UpgradeHealthPlayerMeta>(); },
         &Saves::LevelUpgradeHealthLocation, &Saves::LevelUpgradeHealthLocationLvl, 60, 80, "100", "120"},
        {"income", [this]() -> UpgradeRow& { return MakeRow<UpgradePecentIncome>(); },
         &Saves::LevelUpgradeIncomeLocation, &Saves::LevelUpgradeIncomeLocationLvl, 50, 100, "100%", "110%"},
        {"speed", [this]() -> UpgradeRow& { return MakeRow<UpgradePecentSpeed>(); },
         &Saves::LevelUpgradeSpeedTraining, &Saves::LevelUpgradeSpeedTrainingLvl, 60, 120, "100%", "110%"},
        {"bottles", [this]() -> UpgradeRow& { return MakeRow<UpgradePlayerBottleCapacity>(); },
         &Saves::LevelUpgradePlayerForBottle, &Saves::LevelUpgradePlayerForBottleLvl, 70, 99, "4/16", "5/16"},
        {"cooler", [this]() -> UpgradeRow& { return MakeRow<UpgradeCoolerCapacity>(); },
         &Saves::LevelUpgradeCoolerCapacity, &Saves::LevelUpgradeCoolerCapacityLvl, 80, 120, "6/30", "8/30"},
    };
    for (const Case& c : cases) {
        Saves::DollarCurrency().SetValue(c.cost1);  // exactly the price
        UpgradeRow& row = c.make();
        auto* panelRow = dynamic_cast<UpgradePanelRow*>(&row);
        // Panel rows and zone rows each declare their own buttons and label, so one of these two
        // casts gives null and the other says where to read the fields from.
        auto* zoneRow = dynamic_cast<UpgradeZoneRow*>(&row);
        Engine::Ref<Engine::Button> buy = panelRow ? panelRow->_buyBtn : zoneRow->_buyBtn;
        Engine::Ref<Engine::Button> ads = panelRow ? panelRow->_adsBtn : zoneRow->_adsBtn;
        Engine::Ref<Engine::Text> current =
            panelRow ? panelRow->_progressCurrentPercent : zoneRow->_progressCurrentPercent;
        EXPECT_EQ(row.GetCost(), c.cost1) << c.what;
        EXPECT_EQ(row.GetCost(3), c.cost3) << c.what << ": the fraction is cut off";
        EXPECT_EQ(current->GetText(), c.value1) << c.what;
        EXPECT_TRUE(Shown(buy) && buy->Interactable()) << c.what;
        row.DoUpgrade();
        // A balance equal to the cost is accepted, as DoUpgrade refuses only a lower one. Spending
        // it all leaves 0, which the refused second try below relies on.
        EXPECT_EQ(Saves::DollarCurrency().Value(), 0) << c.what;
        EXPECT_EQ(c.effect().Value(), 2) << c.what;
        EXPECT_EQ(c.price().Value(), 2) << c.what;
        EXPECT_EQ(current->GetText(), c.value2) << c.what;
        // Short of the next price: a zone row offers the video, a panel row greys its dollar button.
        if (zoneRow) {
            EXPECT_TRUE(!Shown(buy) && Shown(ads)) << c.what;
        } else {
            EXPECT_TRUE(Shown(buy) && !buy->Interactable() && Shown(ads)) << c.what;
        }
        row.DoUpgrade();
        EXPECT_EQ(c.effect().Value(), 2) << c.what << ": no dollars, no upgrade";
    }
}

// The effect level alone decides the maximum here. The price levels stay at their start, so the
// two upgrades would cost just 50 and 100 and the 100000 dollars would cover them; nothing but the
// maximum test can refuse the purchase.
TEST_F(UpgradeTest, AtTheMaximumNoButtonShowsAndDollarsBuyNothing) {
    Saves::LevelUpgradeIncomeLocation().SetValue(21);  // 100 + 10 x 20 = the maximum 300
    Saves::LevelUpgradeDamageLocation().SetValue(77);  // 10 + 2.5 x 76 = the maximum 200
    Saves::DollarCurrency().SetValue(100000);
    auto& income = MakeRow<UpgradePecentIncome>();
    auto& damage = MakeRow<UpgradeDamagePlayerMeta>();
    // 5 dollars is below both prices. A look that followed the dollars alone would offer the video
    // button then, so this pass checks that a changed balance brings no button back.
    for (int dollars : {100000, 5}) {
        Saves::DollarCurrency().SetValue(dollars);
        EXPECT_TRUE(income._moneyMax->ActiveSelf()) << dollars;
        EXPECT_FALSE(Shown(income._buyBtn) || Shown(income._adsBtn)) << dollars;
        EXPECT_FALSE(income._moneyBuy->GetGameObject().ActiveSelf()) << dollars;
        EXPECT_FALSE(Shown(damage._buyBtn) || Shown(damage._adsBtn) || Shown(damage._buyBtnInactive))
            << dollars;
    }
    Saves::DollarCurrency().SetValue(100000);
    income.DoUpgrade();
    damage.DoUpgrade();
    EXPECT_EQ(Saves::LevelUpgradeIncomeLocation().Value(), 21);
    EXPECT_EQ(Saves::LevelUpgradeDamageLocation().Value(), 77);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 100000);
    // A video has no maximum test (its button is hidden there).
    Saves::ForceRewardedAds().SetValue(1);
    // With the switch on, the payout runs within this call and raises the level from 21 to 22, one
    // past the level at which the value reaches its maximum.
    income.DoUpgradeAds();
    EXPECT_EQ(Saves::LevelUpgradeIncomeLocation().Value(), 22);
}

// Follows the panel's mark through its signals. The zone row's dollar purchase sets the mark and
// uses it up at once, which gives signal 1. The panel row's purchase leaves the mark standing
// until ClosePanel turns it into signal 2, and a second ClosePanel finds no mark left.
TEST_F(UpgradeTest, AZoneRowSignalsAtOnceAndAPanelRowWhenThePanelCloses) {
    Saves::DollarCurrency().SetValue(1000);
    auto& damage = MakeRow<UpgradeDamagePlayerMeta>();
    damage.DoUpgrade();
    EXPECT_EQ(_signals, 1) << "a zone row's dollar upgrade plays the effect at once";
    auto& income = MakeRow<UpgradePecentIncome>();
    income.DoUpgrade();
    EXPECT_EQ(_signals, 1);
    _panel->ClosePanel();
    EXPECT_EQ(_signals, 2) << "a panel row's upgrade plays it when the panel closes";
    EXPECT_FALSE(_panel->GetGameObject().ActiveSelf());
    _panel->ClosePanel();
    EXPECT_EQ(_signals, 2) << "once per mark";

    // With the developer switch a video pays at once; a zone row then signals now and on closing.
    Saves::ForceRewardedAds().SetValue(1);
    auto& health = MakeRow<UpgradeHealthPlayerMeta>();
    // For a zone row PayOutAds signals first and then marks the panel again, so this one purchase
    // gives signal 3 here and signal 4 when the panel closes. With those two calls swapped, the
    // signal would use up the mark and closing would add nothing.
    health.DoUpgradeAds();
    EXPECT_EQ(Saves::LevelUpgradeHealthLocation().Value(), 2);
    EXPECT_EQ(Saves::LevelUpgradeHealthLocationLvl().Value(), 2);
    EXPECT_EQ(_signals, 3);
    _panel->ClosePanel();
    EXPECT_EQ(_signals, 4);
    Saves::ForceRewardedAds().SetValue(0);
    health.DoUpgradeAds();  // no ad gate: no video, nothing paid
    EXPECT_EQ(Saves::LevelUpgradeHealthLocation().Value(), 2);
}

// The trigger methods are called by hand, and time passes through the Step calls. Each visit is
// checked at 2.8 s and 3.2 s, on either side of the stand time, and then for 5 s more without
// leaving, during which the panel must not open again.
TEST_F(UpgradeTest, TheDeskOpensTheAdministrationPanelAfterItsStandTime) {
    Saves::BuildTutorialNew().SetValue(9);
    auto* desk = GameObject::Create("ReceptionInfo");
    auto& reception = desk->AddComponent<ReceptionInfo>();
    reception._areaCollider = &desk->AddComponent<Engine::BoxCollider>();
    reception._tutorialFinger = GameObject::CreateChild("Finger", desk->GetTransform());
    auto* player = GameObject::Create("PlayerMeta");
    player->AddComponent<PlayerMetaController>();
    auto& body = player->AddComponent<Engine::BoxCollider>();
    int opened = 0;
    auto open = LocationEvents::OnOpenPanelLocation.Subscribe([&](PanelLocation p) {
        EXPECT_EQ(p, PanelLocation::Administration);
        ++opened;
    });
    StepFrame();
    EXPECT_TRUE(reception._tutorialFinger->ActiveSelf()) << "the desk's tutorial step";
    for (int visit = 1; visit <= 2; ++visit) {
        reception.OnTriggerEnter(body);
        EXPECT_FALSE(reception._tutorialFinger->ActiveSelf());
        StepSeconds(2.8f);  // the stand time is 3 s
        EXPECT_EQ(opened, visit - 1) << visit;
        StepSeconds(0.4f);
        EXPECT_EQ(opened, visit) << visit;
        StepSeconds(5.0f);
        EXPECT_EQ(opened, visit) << visit << ": once per entry";
        reception.OnTriggerExit(body);
    }
    // Two visits move the step from 9 to 10 only once, so a repeated opening must not push the
    // tutorial further.
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 10);
    EXPECT_EQ(Saves::BuildTutorialUpgrade().Value(), 1);
    EXPECT_FALSE(reception._tutorialFinger->ActiveSelf()) << "the desk has been used";

    // Before tutorial step 6 the desk is closed.
    Saves::BuildTutorialNew().SetValue(5);
    // No frame is stepped between the new tutorial step and this check, so the collider has to
    // follow the change of the saved value itself, not a later frame.
    EXPECT_FALSE(reception._areaCollider->Enabled());
}

// Adds the zones, their manager and a player to the row fixture. MakeZone sets no row and no
// animators: a test that needs the row sets it itself, and the empty animators are skipped.
class ZoneTriggerTest : public UpgradeTest {
protected:
    template <class Trigger>
    Trigger& MakeZone() {
        auto* root = GameObject::Create("Zone");
        auto& zone = root->AddComponent<Trigger>();
        zone._text =
            &GameObject::CreateChild("Value", root->GetTransform())->AddComponent<Engine::TextMesh>();
        auto* fx = GameObject::CreateChild("FX", root->GetTransform());
        zone._particalSystem = &fx->AddComponent<Engine::ParticleSystem>();
        return zone;
    }
    // Uses the same settings asset as the row panels, so zones and rows work from the same
    // numbers. Both zone tests make the manager before their zones.
    void MakeManager() {
        auto& meta = GameObject::Create("GameHandleMeta")->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    }
    // The collider sits on the same object as the controller, which is enough for a zone to
    // recognise it as the player when it searches from the collider's object upwards.
    PlayerMetaController& Player() {
        auto* player = GameObject::Create("PlayerMeta");
        player->AddComponent<Engine::BoxCollider>();
        return player->AddComponent<PlayerMetaController>();
    }
    // The texts the label shows while a count-up runs (each one once).
    std::vector<std::string> CountUp(Engine::TextMesh& label, float seconds) {
        // The list starts with the text shown before the first step and then takes a text only
        // when it differs from the last one taken. A number that returns after others is therefore
        // listed again, which is how a restart from the first value becomes visible.
        std::vector<std::string> shown{label.GetText()};
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            StepFrame();
            if (shown.back() != label.GetText()) shown.push_back(label.GetText());
        }
        return shown;
    }
};

// The 0.8 s asked of CountUp are longer than the 0.7 s of a count-up, so each list should end with
// the target. The second run goes from 10 to 15 and not from 12, because the zone keeps the value
// read in Start as its starting point for good.
TEST_F(ZoneTriggerTest, TheNumberCountsUpFromTheValueOfTheFirstFrame) {
    // Damage 10, 2.5 per level: 12 at level 2, 15 at level 3.
    MakeManager();
    auto& zone = MakeZone<DamageUpdateTrigger>();
    StepFrame();
    EXPECT_EQ(zone._text->GetText(), "10");
    Saves::LevelUpgradeDamageLocation().SetValue(2);
    EXPECT_EQ(CountUp(*zone._text, 0.8f), (std::vector<std::string>{"10", "11", "12"}));
    Saves::LevelUpgradeDamageLocation().SetValue(3);
    std::vector<std::string> again = CountUp(*zone._text, 0.8f);
    // The label holds the 12 of the first run until the new one draws, so a leading 12 is dropped
    // before comparing. What remains must begin at 10.
    if (again.front() == "12") again.erase(again.begin());  // the count-up's first frame is yet to come
    EXPECT_EQ(again, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}))
        << "a second upgrade counts from the first value again";
}

// Goes through three entries: the health zone at step 2, where the tutorial stays put, the health
// zone at step 3, which moves it to 4 without a report, and the damage zone at step 3, which moves
// it and reports.
TEST_F(ZoneTriggerTest, EnteringMovesTheArenaTutorialAndOnlyTheDamageZoneReportsIt) {
    GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    MakeManager();
    auto& health = MakeZone<HealthUpdateTrigger>();
    auto& damage = MakeZone<DamageUpdateTrigger>();
    health._healthPanel = &MakeRow<UpgradeHealthPlayerMeta>();
    damage._damagehPanel = &MakeRow<UpgradeDamagePlayerMeta>();
    auto& body = *Player().GetGameObject().GetComponent<Engine::BoxCollider>();
    // Reads the saved file afresh at each call, so the checks see what was really stored. With no
    // file yet it gives an empty set.
    auto steps = [] {
        auto saved = Modules::Saves::Serializer::Load<StepsCompleteData>(
            EventsMetaTutorial::SAVE_TUTORIAL_STEPS_FILE_NAME);
        return saved ? saved->Steps : std::set<std::string>{};
    };

    // Before step 3: the row pops up and hides, the attention effect stays off.
    Saves::BuildTutorialMiniGame().SetValue(2);
    health.OnTriggerEnter(body);
    // The row has no animator here, yet its state is still recorded, so the pop-up can be checked
    // without an animation.
    EXPECT_EQ(health._healthPanel->CurrentState(), "Show");
    EXPECT_FALSE(health._particalSystem->GetGameObject().ActiveSelf());
    health.OnTriggerExit(body);
    EXPECT_EQ(health._healthPanel->CurrentState(), "Hide");
    EXPECT_FALSE(health._particalSystem->GetGameObject().ActiveSelf());

    Saves::BuildTutorialMiniGame().SetValue(3);
    health.OnTriggerEnter(body);
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 4);
    EXPECT_TRUE(steps().empty()) << "the health zone reports no step";
    health.OnTriggerExit(body);
    EXPECT_TRUE(health._particalSystem->GetGameObject().ActiveSelf()) << "the attention effect again";

    // The health zone has used up step 3, so it is set back for the damage zone; an entry moves
    // the tutorial and reports only when the step is exactly 3.
    Saves::BuildTutorialMiniGame().SetValue(3);
    damage.OnTriggerEnter(body);
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 4);
    EXPECT_EQ(steps(), std::set<std::string>{EventsMetaTutorial::STEP11_UPGRADE_STATS});
}

}  // namespace
