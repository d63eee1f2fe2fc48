/*
 * Links two health systems, the character's and the gauge's own. A change of the character's
 * health reaches PlayerHealthChanged, which heals or damages the own system; that system's event
 * then reaches OwnValueChanged, which updates the sprite, the flame and the trace and starts the
 * easing. Setup must come first, since it creates the own system and both subscriptions.
 */
#include "core/flow/AssGrowUI.h"

#include "core/ui/HudTrace.h"
#include "core/ui/RangeMap.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "runner/PlayerHandler.h"

using Modules::UI::RangeMap;

namespace {
constexpr const char* FIRE_PLAY = "Play";
constexpr const char* FIRE_STOP = "Stop";
}  // namespace

void AssGrowUI::Setup(int min, int max, PlayerHandler* handler) {
    _playerHandler = handler;
    HealthSystem* character = handler ? handler->GetHealthSystem() : nullptr;
    if (!character) return;
    const float health = character->GetHealth();
    _healthSystem = std::make_unique<HealthSystem>(float(max), float(min), health);
    const float fill = RangeMap::Map(health, float(min), float(max), 0.0f, 1.0f);
    SetFill(fill);
    SetMarker(RangeMap::Map(health, float(min), float(max), _anchoredPositionMin, _anchoredPositionMax));
    _min = min;
    _max = max;
    // Drops the subscriptions of an earlier Setup, so that a second call does not make the gauge
    // follow twice.
    _subscriptions.Clear();
    _subscriptions += character->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { PlayerHealthChanged(e.Health); });
    // Subscribed after the fill and marker were set directly, so Setup itself lights nothing, even
    // at the maximum.
    _subscriptions += _healthSystem->OnHealthChanged.Subscribe(
        [this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) { OwnValueChanged(e.Health); });
    if (Engine::Image* image = _imageAssMax.Get()) _defaultSprite = image->GetSprite();
    Modules::UI::HudTrace::Gauge(health, fill);
}

float AssGrowUI::Value() const {
    return _healthSystem ? _healthSystem->GetHealth() : float(_min);
}

void AssGrowUI::PlayerHealthChanged(float health) {
    // The difference is taken from the gauge's own clamped value, not from the character's last
    // health. On [0, 30], a fall from 36 to 33 gives 33 - 30 = 3 and counts as a rise that stays
    // at 30; a fall from 36 to 12 gives -18 and lands on 12.
    const float d = health - _healthSystem->GetHealth();
    if (d >= 0.0f) {
        _healthSystem->Heal(d);
        return;
    }
    if (Engine::Animator* fire = _animatorFire.Get()) {
        // A trigger can stay set until it is used, so the opposite one is cleared first.
        fire->ResetTrigger(FIRE_PLAY);
        fire->SetTrigger(FIRE_STOP);
    }
    if (Engine::Image* image = _imageAssMax.Get()) image->SetSprite(_defaultSprite);
    _healthSystem->Damage(-d);
}

void AssGrowUI::OwnValueChanged(float value) {
    const float min = float(_min), max = float(_max);
    const float fill = RangeMap::Map(value, min, max, 0.0f, 1.0f);
    const Engine::Vector2 marker = RangeMap::Map(value, min, max, _anchoredPositionMin, _anchoredPositionMax);
    // Exact comparison works because the own system was given this same float as its maximum and
    // stops there.
    if (value == max) {
        if (Engine::Image* image = _imageAssMax.Get()) image->SetSprite(_assMaxOn);
        if (Engine::Animator* fire = _animatorFire.Get()) {
            fire->ResetTrigger(FIRE_STOP);
            fire->SetTrigger(FIRE_PLAY);
        }
    }
    // An easing still under way would write to the same image and marker as the new one.
    _routineFill.Stop();
    _routineSizeDelta.Stop();
    Modules::UI::HudTrace::Gauge(value, fill);
    if (!GetGameObject().ActiveInHierarchy()) {
        SetFill(fill);
        SetMarker(marker);
        return;
    }
    _routineFill = StartCoroutine(FillRoutine(fill));
    _routineSizeDelta = StartCoroutine(SizeDeltaRoutine(marker));
}

void AssGrowUI::SetFill(float fill) {
    if (Engine::Image* image = _imageFill.Get()) image->SetFillAmount(fill);
}

void AssGrowUI::SetMarker(Engine::Vector2 position) {
    if (Engine::RectTransform* marker = _arrowFill.Get()) marker->SetAnchoredPosition(position);
}

Engine::Routine AssGrowUI::FillRoutine(float target) {
    const Engine::Image* image = _imageFill.Get();
    const float start = image ? image->FillAmount() : 0.0f;
    // Waits before the first write, so the fill moves from the next frame on. From 0 to 0.5, at t
    // = 0.05 it is 0.25; the last write is the target itself, free of rounding.
    for (float t = 0.0f;;) {
        co_await Engine::WaitForEndOfFrame();
        t += Engine::Time::DeltaTime();
        if (t >= DURATION_FILL) break;
        SetFill(start + Engine::Mathf::Clamp01(t / DURATION_FILL) * (target - start));
    }
    SetFill(target);
}

Engine::Routine AssGrowUI::SizeDeltaRoutine(Engine::Vector2 target) {
    Engine::RectTransform* marker = _arrowFill.Get();
    const Engine::Vector2 start = marker ? marker->AnchoredPosition() : target;
    for (float t = 0.0f;;) {
        co_await Engine::WaitForEndOfFrame();
        t += Engine::Time::DeltaTime();
        if (t >= DURATION_FILL) break;
        const float a = Engine::Mathf::Clamp01(t / DURATION_FILL);
        SetMarker({start.x + a * (target.x - start.x), start.y + a * (target.y - start.y)});
    }
    SetMarker(target);
}

void AssGrowUI::OnDisable() {
    _routineFill.Stop();
    _routineSizeDelta.Stop();
    _subscriptions.Clear();
}

// The handlers capture this, so they must not outlive the object.
void AssGrowUI::OnDestroy() {
    _subscriptions.Clear();
}
