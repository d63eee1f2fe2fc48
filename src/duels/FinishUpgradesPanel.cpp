/*
 * Decides whether the upgrade offer is due, shows it in its free or paid look, and carries out one
 * choice. A press goes through Choose, which either calls Success at once or waits for the video's
 * callback; Success saves the levels and starts CloseWithFx. _chosen is the latch shared by these
 * paths: once it is set, further choices and the close button do nothing.
 */
#include "duels/FinishUpgradesPanel.h"

#include <cmath>
#include <cstdint>

#include "core/saves/Saves.h"
#include "core/ui/UI.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"
#include "engine/tween/Tweens.h"
#include "services/AdvertisingAdapter.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

const FinishUpgradesPanel::Choice FinishUpgradesPanel::PUSH_FORCE{"boost_damage", "boost_damage_free",
                                                                  DamageUpgradeVideoPlacement, true};
const FinishUpgradesPanel::Choice FinishUpgradesPanel::WALLS{"boost_distance", "boost_distance_free",
                                                             DistanceUpgradeVideoPlacement, false};

namespace {

bool VideoAvailable(const char* placement) {
    auto* ads = AdvertisingAdapter::Instance();
    return ads && ads->IsRewardedVideoAvailable(placement);
}

}  // namespace

bool FinishUpgradesPanel::CanShowUpgradeOnFinish() {
    // Starting values for the call to overwrite: first is the lowest level with an offer, count
    // the usual gap between two offers.
    int first = 9999, count = 9999;
    if (!Saves::IsFinishUpgradeAllowed(first, count)) return false;
    const int level = Saves::LevelComplete().Value();
    if (level < first) return false;
    const int period = Saves::GetPeriodShowBoss();
    // A zero period means no boss levels here and would also break the modulo. With period 5,
    // level 10 is refused.
    if (period != 0 && level % period == 0) return false;
    // The subtraction is done in 64 bits so that extreme saved values cannot overflow.
    const bool recent =
        int64_t(level) - Saves::UpgradeMostRecent().Value() < NO_UPGRADE_LEVELS_REQUIRED_TO_RAISE_FREQUENCY;
    // A player who upgraded within the last five levels waits the longer configured gap. Last
    // shown at 10 with count 4: next at 14 if recent, otherwise at 12.
    const int64_t next = int64_t(Saves::UpgradeShownOnFinishLast().Value()) +
                         (recent ? count : SHOW_NEXT_UPGRADE_LEVELS_COUNT_FREQUENTLY);
    if (level < next) return false;
    if (Saves::UpgradesMadeOnFinish().Value() <= 0) return true;
    // Once the free upgrade is spent both buttons need a video, so the panel stays away unless
    // both are ready.
    return VideoAvailable(DamageUpgradeVideoPlacement) && VideoAvailable(DistanceUpgradeVideoPlacement);
}

void FinishUpgradesPanel::Report(const std::string& action) {
    if (auto* analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventFinishUpgrade(action);
}

void FinishUpgradesPanel::Start() {
    if (_buttPushButton) _buttPushButton->OnClick().AddListener(*this, [this] { OnPushForce(); });
    if (_wallBreakButton) _wallBreakButton->OnClick().AddListener(*this, [this] { OnWalls(); });
    if (_closeButton) _closeButton->OnClick().AddListener(*this, [this] { OnClose(); });
}

void FinishUpgradesPanel::OnEnable() {
    _fxDelay = 0;
    if (_topCanvasGroup) _topCanvasGroup->SetInteractable(true);
    if (_closeButton) _closeButton->GetGameObject().SetActive(true);
    // Recorded on opening, so closing the panel without a choice also restarts the gap.
    Saves::UpgradeShownOnFinishLast().SetValue(Saves::LevelComplete().Value());
    const bool paid = Saves::UpgradesMadeOnFinish().Value() > 0;
    for (const auto& look : {_buttPushAds, _wallBreakAds})
        if (look) look->SetActive(paid);
    for (const auto& look : {_buttPushNoAds, _wallBreakNoAds})
        if (look) look->SetActive(!paid);
    const std::string format = _levelLocalized.ToString();
    if (_levelButtPushText)
        _levelButtPushText->SetText(
            Engine::StringFormat::Format(format, std::to_string(Saves::LevelUpgradePushForce().Value())));
    if (_levelWallBreakText)
        _levelWallBreakText->SetText(
            Engine::StringFormat::Format(format, std::to_string(Saves::LevelUpgradeWalls().Value())));
}

void FinishUpgradesPanel::OnPushForce() {
    Choose(PUSH_FORCE);
}

void FinishUpgradesPanel::OnWalls() {
    Choose(WALLS);
}

void FinishUpgradesPanel::Choose(const Choice& choice) {
    if (_chosen) return;  // a choice is already taken: the panel is closing
    if (Saves::UpgradesMadeOnFinish().Value() <= 0) {
        Report(choice.freeName);
        _fxDelay = 0;
        Success(choice.pushForce);
        return;
    }
    const float now = Engine::Time::GameTime();
    // A press without a ready video returns before the attempt time is stored, so it does not
    // restart the wait. Past this check the adapter exists, because VideoAvailable is false
    // without one.
    if (now < _lastVideoAttempt + VIDEO_RETRY_SECONDS || !VideoAvailable(choice.placement)) return;
    _fxDelay = FX_DELAY_AFTER_VIDEO;
    Report(choice.paidName);
    // The panel may be gone when the video ends, so the callback holds a Ref and tests it instead
    // of using this.
    Engine::Ref<FinishUpgradesPanel> self(this);
    const bool pushForce = choice.pushForce;
    AdvertisingAdapter::Instance()->ShowRewardedVideo(
        [self, pushForce] {
            if (self) self->Success(pushForce);
        },
        choice.placement);
    _lastVideoAttempt = now;
}

void FinishUpgradesPanel::Success(bool pushForce) {
    // Checked again because _chosen is still false while a video runs: if two choices get that
    // far, only the first to succeed raises levels.
    if (_chosen) return;
    _chosen = true;
    (pushForce ? Saves::LevelUpgradePushForce() : Saves::LevelUpgradeWalls()).Add(2);
    Saves::UpgradesMadeOnFinish().Add(1);
    Saves::UpgradeMostRecent().SetValue(Saves::LevelComplete().Value());
    _closing = pushForce ? CloseWithFx(_buttPushAnimator, _wallBreakAnimator)
                         : CloseWithFx(_wallBreakAnimator, _buttPushAnimator);
}

// Both inputs are shut off before the first wait, so nothing can be pressed during the delay. The
// Refs are tested after it, as their objects may have gone meanwhile.
Engine::Task<> FinishUpgradesPanel::CloseWithFx(Engine::Ref<Engine::Animator> selected,
                                                Engine::Ref<Engine::Animator> other) {
    if (_closeButton) _closeButton->GetGameObject().SetActive(false);
    if (_topCanvasGroup) _topCanvasGroup->SetInteractable(false);
    // _fxDelay is in milliseconds: 600 after a video gives 0.6 s, and 0 after the free choice.
    co_await Engine::Delay(float(_fxDelay) / 1000.0f);
    if (_topCanvasGroup)
        Engine::Tweens::Fade(*_topCanvasGroup, 0.0f, FADE_SECONDS).SetDelay(FADE_DELAY_SECONDS);
    if (selected) selected->SetTrigger(PUSH_TRIGGER_NAME);
    if (other) other->SetTrigger(STOP_TRIGGER_NAME);
    // Rounded up to a whole millisecond: 1.2345 s becomes 1.235 s.
    co_await Engine::Delay(std::ceil(_delayCloseForFx * 1000.0f) / 1000.0f);
    if (auto* ui = Modules::UI::UI::Instance()) ui->Back();
}

void FinishUpgradesPanel::OnClose() {
    if (_chosen) return;
    Report("closed");
    if (auto* ui = Modules::UI::UI::Instance()) ui->Back();
}
