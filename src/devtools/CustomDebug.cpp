/*
 * Couples drop-downs to saved text settings through one table that maps a list index to the stored
 * word. Start hooks each assigned drop-down to Write, which saves the picked entry;
 * RefreshDropdowns goes the other way and selects the entry that matches the saved text. Enabling
 * the panel refreshes it and subscribes the rating label, and disabling ends that subscription.
 * The remaining buttons save values directly or pass the request to the settings manager, the UI
 * or an event.
 */
#include "devtools/CustomDebug.h"

#include <vector>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "gym/LocationEvents.h"

namespace Jolvek {

using Modules::Saves::Saves;

namespace {
// One drop-down: its field, the saved switch it writes, and the text of each index.
struct Switch {
    // A pointer to member, so one shared table serves any panel instance.
    Engine::Ref<Engine::Dropdown> CustomDebug::*dropdown;
    Modules::Saves::PrefsString& (*saved)();
    std::vector<std::string> values;
};

// The row order is fixed by the setters below: Write(0, ...) is beam fail, Write(4, ...) building
// ads. The texts in a row must stand in the same order as the drop-down's options, since only the
// index is passed.
const std::vector<Switch>& Switches() {
    static const std::vector<Switch> switches{
        {&CustomDebug::_dropdownBeamFail, &Saves::ValueBeamFail, {"beam_can_fail", "beam_cant_fail"}},
        {&CustomDebug::_dropdownPeriodGift,
         &Saves::PeriodGift,
         {"gift_period_d", "gift_period_6", "gift_period_5", "gift_period_4", "gift_period_3"}},
        {&CustomDebug::_dropdownPeriodShowBoss,
         &Saves::PeriodShowBoss,
         {"period_3", "period_5", "period_4", "period_2"}},
        {&CustomDebug::_dropdownEndBoss, &Saves::ValueBossEnd, {"end_old", "new_blue", "new_violet"}},
        {&CustomDebug::_dropdownBuildingAds, &Saves::ValueBildAds, {"no_money_ads", "no_money_off"}},
    };
    return switches;
}

// The row number must be valid, as only the index is checked: with four boss periods, 3 saves
// period_2 and 4 saves nothing.
void Write(size_t which, int index) {
    const Switch& s = Switches()[which];
    if (index < 0 || size_t(index) >= s.values.size()) return;
    s.saved().SetValue(s.values[size_t(index)]);
}

void OpenPanel(Modules::UI::PanelId id) {
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(int(id));
}
}  // namespace

// Each lambda copies i, because the loop variable is gone by the time an entry is picked.
void CustomDebug::Start() {
    // The drop-downs write their switch when the tester picks an entry.
    for (size_t i = 0; i < Switches().size(); ++i)
        if (auto& dropdown = this->*Switches()[i].dropdown)
            dropdown->OnValueChanged().AddListener(*this, [i](int index) { Write(i, index); });
}

// The current points are shown by hand, so the label does not wait for the next change.
void CustomDebug::OnEnable() {
    RefreshDropdowns();
    ShowRating(Saves::UnaccountedPoints().Value());
    _rating = Saves::UnaccountedPoints().OnChanged.Subscribe([this](int points) { ShowRating(points); });
}

// Assigning an empty subscription ends the old one.
void CustomDebug::OnDisable() {
    _rating = {};
}

void CustomDebug::RefreshDropdowns() {
    for (const Switch& s : Switches()) {
        auto& dropdown = this->*s.dropdown;
        if (!dropdown) continue;
        std::string saved = s.saved().Value();
        // Without a match the drop-down keeps its entry. Setting it without notification keeps a
        // refresh from being taken for a pick and saved again.
        for (size_t i = 0; i < s.values.size(); ++i)
            if (s.values[i] == saved) dropdown->SetValueWithoutNotify(int(i));
    }
}

void CustomDebug::ShowRating(int points) {
    if (_textRaiting) _textRaiting->SetText(std::to_string(points));
}

void CustomDebug::SetBeamCanFailLvl6(int index) {
    Write(0, index);
}
void CustomDebug::SetPeriodGift(int index) {
    Write(1, index);
}
void CustomDebug::SetPeriodShowBoss(int index) {
    Write(2, index);
}
void CustomDebug::SetFinishEndBoss(int index) {
    Write(3, index);
}
void CustomDebug::SetBuildingAds(int index) {
    Write(4, index);
}

// Two of these five switches have drop-downs here, so the refresh comes last to show period_3 and
// gift_period_d, both index 0.
void CustomDebug::SetAdsPlacementDefault() {
    Saves::InterstitialAdsPlacementBeforeWin().SetValue("int_before_win");
    Saves::InterstitialAdsPlacementBossFreeWin().SetValue("boss_win_free");
    Saves::PeriodShowBoss().SetValue("period_3");
    Saves::PeriodGift().SetValue("gift_period_d");
    Saves::InterstitialAdsPlacementLevel().SetValue("int_after_lvl_3");
    RefreshDropdowns();
}
void CustomDebug::SetAdsPlacementBeforeWin() {
    Saves::InterstitialAdsPlacementBeforeWin().SetValue("before_win");
}
void CustomDebug::SetAdsPlacementAfterWin() {
    Saves::InterstitialAdsPlacementBeforeWin().SetValue("after_win");
}
void CustomDebug::SetAdsPlacementBossFreeWin() {
    Saves::InterstitialAdsPlacementBossFreeWin().SetValue("boss_win_free");
}
void CustomDebug::SetAdsPlacementBossAdsWin() {
    Saves::InterstitialAdsPlacementBossFreeWin().SetValue("boss_win_ads");
}
void CustomDebug::SetAnimOld() {
    Saves::ValueAnimation().SetValue("old");
}
void CustomDebug::SetAnimNew() {
    Saves::ValueAnimation().SetValue("new");
}
void CustomDebug::SetAutogenerateOn() {
    Saves::ValueAutoGenerate().SetValue("generator_on");
}
void CustomDebug::SetAutogenerateOff() {
    Saves::ValueAutoGenerate().SetValue("generator_off");
}
// The text is saved as given, with no list to check it against.
void CustomDebug::SetFinishUpgrades(std::string value) {
    Saves::ValueFinishUpgradeConfig().SetValue(std::move(value));
}
void CustomDebug::SkipTutorial() {
    Saves::BuildTutorialNew().SetValue(100);
}

void CustomDebug::OpenAllItemsInStore() {
    if (auto* manager = JolvoManager::GameSettingsManager::Instance()) manager->OpenAllItemsInStore();
}
void CustomDebug::OpenPrizePanel() {
    OpenPanel(Modules::UI::PanelId::Prize);
}
void CustomDebug::OpenRateUsPanel() {
    OpenPanel(Modules::UI::PanelId::RateUs);
}
void CustomDebug::ChangeTimeTraining() {
    LocationEvents::OnDebugUpTime.Invoke();
}
void CustomDebug::ChangeTimeAssistance() {
    LocationEvents::OnDebugUpTimeAssistance.Invoke();
}

}  // namespace Jolvek
