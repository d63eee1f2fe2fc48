/*
 * Runs a floor zone that shows its effect's value and answers the player walking in and out. Start
 * keeps the first value in _health, and each later level change starts DoPoint, which counts from
 * that stored value to the current one. Entering opens the row and turns the attention effect off;
 * leaving closes the row and, from step 3 on, turns the effect on again.
 */
#include "gym/UpgradeZoneTrigger.h"

#include "core/saves/Saves.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "gym/PlayerMetaController.h"
#include "services/EventsMetaTutorial.h"

using Modules::Saves::Saves;

namespace {

constexpr int STEP_ZONES = 3;

}  // namespace

void UpgradeZoneTrigger::Show(float value, bool whole) {
    Engine::TextMesh* text = _text.Get();
    if (!text) return;
    // The first value decides the form, so a count-up from 99990 past 100000 keeps plain digits to
    // its end.
    if (_health >= PLAIN_BELOW)
        text->SetText(FormatMoney(double(value)));
    else
        text->SetText(whole ? Engine::StringFormat::ToString(double(value))
                            : Engine::StringFormat::ToString(double(value), "0"));
}

void UpgradeZoneTrigger::Start() {
    _health = float(Value());
    Show(_health, true);
    _level = Level().OnChanged.Subscribe([this](int) {
        // Two running count-ups would write to the same label in turn, so the old one is ended
        // first.
        StopCoroutine(_countUp);
        _countUp = StartCoroutine(DoPoint(float(Value())));
    });
}

Engine::Routine UpgradeZoneTrigger::DoPoint(float targetValue) {
    const float start = _health;
    if (Engine::Animator* anim = _textAnim.Get()) anim->SetTrigger(PLAY);
    if (Engine::Animator* anim = _imgAnim.Get()) anim->SetTrigger(PLAY);
    float t = 0.0f;
    // With a duration of 0 the loop is skipped, so nothing is divided by 0 and the target shows
    // without counting.
    while (t < _durationDamage) {
        Show(start + (targetValue - start) * Engine::Mathf::Clamp01(t / _durationDamage), false);
        co_await Engine::NextFrame();
        t += Engine::Time::DeltaTime();
    }
    Show(targetValue, true);
}

void UpgradeZoneTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    if (Saves::BuildTutorialMiniGame().Value() == STEP_ZONES) {
        Saves::BuildTutorialMiniGame().SetValue(STEP_ZONES + 1);
        if (ReportsStep()) EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::STEP11_UPGRADE_STATS);
    }
    if (UpgradeZoneRow* row = Row()) {
        row->OpenPanel();
        row->SetCurrentState(UpgradeZoneRow::SHOW);
    }
    if (Engine::ParticleSystem* fx = _particalSystem.Get()) fx->GetGameObject().SetActive(false);
}

void UpgradeZoneTrigger::OnTriggerExit(Engine::Collider& other) {
    if (!other.GetGameObject().GetComponentInParent<PlayerMetaController>()) return;
    if (UpgradeZoneRow* row = Row()) {
        row->ClosePanel();
        row->SetCurrentState(UpgradeZoneRow::HIDE);
    }
    if (Saves::BuildTutorialMiniGame().Value() < STEP_ZONES) return;
    if (Engine::ParticleSystem* fx = _particalSystem.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Stop();
        fx->Play();
    }
}
