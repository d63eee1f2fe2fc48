/*
 * Runs a hire on two flags: _isAds marks a pending request, _isBuy a running hire. OnBuyAuPairAds
 * sets the first, OnGetBuyAuPair turns it into the second, and Update counts down until
 * OnEndAupair clears it. _timePlay holds the unscaled moment the hire began; the saved record
 * holds the clock time, from which CheckWorkAuPair rebuilds _timePlay in a later visit. Awake
 * loads that record, and SetTime must have given the length before CheckWorkAuPair or Update uses
 * it. The animation methods share a remembered idle and walk pair.
 */
#include "gym/AuPair.h"

#include <cmath>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"
#include "engine/ui/Button.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/Fridge.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"
#include "gym/SessionData.h"
#include "gym/WaterMachine.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// A reference that yields no object is skipped, so a scene may leave parts unset.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Seconds between the saved hire start and now, either way round (both taken in UTC).
double SecondsFromHire(const AuPairData& data) {
    return std::fabs(Engine::Clock::UtcNow().SecondsSince(SessionData::ToUtc(data.TimeBusy)));
}

}  // namespace

void AuPair::Awake() {
    // The record type is registered before LoadData below needs it to read the file.
    AuPairData::Register();
    FindParts();
    _timePlay = Engine::Time::UnscaledTime();
    LoadData();
    if (Saves::BuyAssistance().Value() <= 0 && _saveData) {
        // Now minus the start, in days: a start in the future counts too.
        const double days =
            Engine::Clock::UtcNow().SecondsSince(SessionData::ToUtc(_saveData->TimeBusy)) / 86400.0;
        // A record 100 days old marks the free hire as used; one 250 days old leaves the count at
        // 0, so the next hire is free again.
        if (days < FREE_HIRE_USED_DAYS) Saves::BuyAssistance().SetValue(1);
    }
}

void AuPair::FindParts() {
    // Parts already found are kept, which lets both Awake and Start call this.
    if (!_navMeshAgent) _navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    if (Engine::Transform* home = _positionStart.Get(); home && !_auPairColliderTrigger)
        _auPairColliderTrigger = home->GetGameObject().GetComponent<Engine::Collider>();
}

void AuPair::Start() {
    // Parts set after the component was added (outside a scene's building) are found now.
    FindParts();
    if (Saves::BuildTutorialNew().Value() <= 7)
        for (const auto* go : {&_area, &_assistance, &_uiWorldBuy, &_assistancePlaneFX, &_assistancePoint})
            SetActive(*go, false);
    // The callback holds a bare this, so OnDestroy has to unsubscribe it.
    _debugUpTime = LocationEvents::OnDebugUpTimeAssistance.Subscribe([this] { DebugUpTimeAssistance(); });
    if (BuyAssistancePanel* panel = _byAssistancePanel.Get())
        if (Engine::Button* button = panel->BtnHireNow()) {
            // Cleared first so that one tap makes one request, whatever was attached before.
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener(*this, [this] { OnBuyAuPairAds(); });
        }
}

void AuPair::OnDestroy() {
    _debugUpTime.Unsubscribe();
}

void AuPair::OnBuyAuPairAds() {
    // Set before either path, because OnGetBuyAuPair refuses to grant without it. A video that
    // does not pay leaves it set.
    _isAds = true;
    GameHandleMeta::TraceGym("hireAsked", {{"hires", Saves::BuyAssistance().Value()}});
    if (Saves::BuyAssistance().Value() <= 0 || Saves::ForceRewardedAds().Value() != 0) {
        OnGetBuyAuPair();
        return;
    }
    // The grant runs only from this video's own callback, and only once per request.
    RewardedAdsAbilityControl::ShowVideoThenGrant(
        *this, PLACEMENT,
        [self = Engine::Ref<AuPair>(this)] {
            // The reference is tested because the assistant may be gone by the time the video
            // pays.
            if (self) self->OnGetBuyAuPair();
        },
        false);
}

void AuPair::OnGetBuyAuPair() {
    if (!_isAds) return;
    EventsMetaProgress::ReportAssistant();
    Saves::BuyAssistance().Add(1);
    SetActive(_assistanceInfoPanel, true);
    if (BuyAssistancePanel* panel = _byAssistancePanel.Get()) panel->ClosePanel();
    SetActive(_assistancePlaneFX, false);
    SetHomeCollider(false);
    // The record is written before OnBuyAuPair is raised, so listeners find the hire already saved
    // and IsBuy true.
    SaveData();
    _timePlay = Engine::Time::UnscaledTime();
    _isBuy = true;
    GameHandleMeta::TraceGym("hired", {{"minutes", _timeBuy}, {"hires", Saves::BuyAssistance().Value()}});
    OnBuyAuPair.Invoke();
    SetActive(_uiWorldBuy, false);
    SetActive(_assistancePlaneFX, false);
    SetActive(_tablet, false);
    // Cleared last: the request is used up, and a second callback for it stops at the check on
    // top.
    _isAds = false;
}

void AuPair::CheckWorkAuPair() {
    if (!_saveData) return;
    const double elapsed = SecondsFromHire(*_saveData);
    // With a five-minute hire, 120 s is not over 300 s and the hire resumes; 360 s deletes it. As
    // the distance is absolute, a start 120 s in the future also counts as 120 s served. A length
    // still at 0 would expire nearly every record.
    if (elapsed > double(_timeBuy) * 60.0) {
        GameHandleMeta::TraceGym("hireExpired", {{"seconds", int64_t(elapsed)}});
        DeleteSave();
        return;
    }
    // Backdated by the time already served, so Update needs no separate case for a restored hire.
    // This path adds no hire to the count and saves nothing.
    _timePlay = Engine::Time::UnscaledTime() - float(elapsed);
    _isBuy = true;
    GameHandleMeta::TraceGym("hireRestored", {{"seconds", int64_t(elapsed)}});
    OnBuyAuPair.Invoke();
    SetActive(_uiWorldBuy, false);
    SetActive(_assistanceInfoPanel, true);
    SetActive(_assistancePlaneFX, false);
    SetHomeCollider(false);
    SetActive(_tablet, false);
}

std::string AuPair::FormatRemaining(float remaining) {
    // Written as a negated test so that NaN also becomes 0, not just negative values.
    if (!(remaining > 0.0f)) remaining = 0.0f;
    // Both parts round down: 245 s gives 4 minutes and 245 - 240 = 5 seconds, "4:05"; 59.9 s gives
    // "0:59".
    const float minutes = std::floor(remaining / 60.0f);
    const float seconds = std::floor(remaining - minutes * 60.0f);
    return Engine::StringFormat::Format("{0:0}:{1:00}", minutes, seconds);
}

void AuPair::Update() {
    if (!_isBuy) return;
    const float hire = float(_timeBuy) * 60.0f;
    const float served = Engine::Time::UnscaledTime() - _timePlay;
    // The label is set before the end check, so the last running frame leaves it at 0:00.
    if (Engine::Text* label = _assistanceTime.Get()) label->SetText(FormatRemaining(hire - served));
    if (served > hire) OnEndAupair();
}

void AuPair::OnEndAupair() {
    // Cleared before the event, so listeners see no running hire and neither Update nor the debug
    // hook ends it twice.
    _isBuy = false;
    DeleteSave();
    SetActive(_assistanceInfoPanel, false);
    GameHandleMeta::TraceGym("hireEnded");
    OnEndBuyAuPair.Invoke();
}

void AuPair::DebugUpTimeAssistance() {
    if (_isBuy) OnEndAupair();
}

void AuPair::SetTime(int minutes) {
    // Update reads this each frame, so a new length also moves the end of a hire already running.
    _timeBuy = minutes;
    const std::string text =
        Engine::StringFormat::Format(_localizedMinutes.ToString(), std::to_string(minutes));
    if (Engine::Text* label = _textTime.Get()) label->SetText(text);
    if (BuyAssistancePanel* panel = _byAssistancePanel.Get()) panel->SetTime(text);
}

void AuPair::SaveData() {
    AuPairData data;
    // Stored in local time; readers convert it with SessionData::ToUtc before measuring.
    data.TimeBusy = Engine::Clock::Now();
    Serializer::Save(DATA_AUPAIR_SAVE, data);
    _saveData = std::make_shared<AuPairData>(data);
}

void AuPair::LoadData() {
    _saveData = Serializer::Load<AuPairData>(DATA_AUPAIR_SAVE);
}

void AuPair::DeleteSave() {
    Serializer::Delete(DATA_AUPAIR_SAVE);
    _saveData.reset();
}

// Triggers one animation but may record another: `recorded` is what ResetTrigger later clears and
// what OnRestartAnimation judges standing or walking by.
void AuPair::Play(AnimationState state, AnimationState recorded) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Engine::EnumValueName(state));
    _lastAnimation = recorded;
}

void AuPair::ResetTrigger() {
    if (Engine::Animator* animator = _animator.Get())
        animator->ResetTrigger(Engine::EnumValueName(_lastAnimation));
}

void AuPair::OnPlayIdleAnimation() {
    ResetTrigger();
    Play(_lastIdle, _lastIdle);
}

void AuPair::OnPlayIdleNotBuyAnimation() {
    ResetTrigger();
    // Recorded as the plain idle, since OnRestartAnimation would take Assistant_IdlePlanshet for
    // walking.
    Play(AnimationState::Assistant_IdlePlanshet, _lastIdle);
}

void AuPair::OnPlayWalkAnimation() {
    ResetTrigger();
    Play(_lastRun, _lastRun);
}

void AuPair::OnRestartAnimation() {
    // The old record only tells standing from walking; the trigger comes from the current pair.
    // After a switch to bottles, a recorded Idle therefore restarts as Idle_Bottle.
    const bool standing =
        _lastAnimation == AnimationState::Idle_Bottle || _lastAnimation == AnimationState::Idle;
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(Engine::EnumValueName(standing ? _lastIdle : _lastRun));
}

void AuPair::OnSwitchBottleAnimation() {
    // Only the pair changes here; the animator follows at the next play or restart call.
    _lastIdle = AnimationState::Idle_Bottle;
    _lastRun = AnimationState::Assistant_RunBottle;
}

void AuPair::OnSwitchIdleDefault() {
    _lastIdle = AnimationState::Idle;
    _lastRun = AnimationState::AssistantRun;
}

void AuPair::OnShowBuyAds() {
    SetActive(_uiWorldBuy, true);
    SetActive(_assistancePlaneFX, true);
    SetActive(_assistanceInfoPanel, false);
    SetHomeCollider(true);
    SetActive(_tablet, true);
}

void AuPair::SetHomeCollider(bool enabled) {
    if (Engine::Collider* collider = _auPairColliderTrigger.Get()) collider->SetEnabled(enabled);
}

void AuPair::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& go = other.GetGameObject();
    // Parents are searched so that a collider on a child object counts too. A body under both
    // kinds is treated as a fridge.
    if (go.GetComponentInParent<Fridge>())
        OnTakeBottleForWater.Invoke();
    else if (go.GetComponentInParent<WaterMachine>())
        OnEnterWaterMachine.Invoke();
}

void AuPair::OnTriggerStay(Engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<Fridge>()) OnStayBottleForWater.Invoke();
}
