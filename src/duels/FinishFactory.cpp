/*
 * Lights one floor of the multiplier finish when the enemy's body touches it and reports its
 * multiplier to the detector. The detector later calls back to make the floor blink.
 */
#include "duels/FinishFactory.h"

#include "core/saves/Saves.h"
#include "duels/FinishAltertativeLogic.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"

using Modules::Saves::Saves;

void FinishFactory::Start() {
    _meshRenderer = GetComponent<Engine::Renderer>();
}

void FinishFactory::OnTriggerEnter(Engine::Collider& other) {
    if (isActive || !other.CompareTag(FinishAltertativeLogic::ENEMY_TAG)) return;
    if (Engine::Renderer* renderer = _meshRenderer.Get()) {
        renderer->SetSharedMaterials(_materialsFloor);
        isActive = true;
        // Only a higher floor replaces the saved number, so it holds the best one reached.
        if (_numberMultiplay > Saves::FinishWellDestroyed().Value())
            Saves::FinishWellDestroyed().SetValue(_numberMultiplay);
    }
    ::FinishAltertativeLogic* detector = _finishAltertativeLogic.Get();
    if (!detector) return;
    detector->SetFactory(_factoryRoad);
    // The detector keeps the callback, so the floor is held by a Ref and tested in case it is gone
    // by then.
    Engine::Ref<FinishFactory> self = this;
    // This replaces the callback of the floor before, so the last one lit blinks, even if an
    // earlier one gave the larger factor.
    detector->OnFinishFX = [self] {
        if (self) self->OnBlinkFX();
    };
    Engine::Trace::Write("finish", {{"event", "floor"},
                                    {"floor", _numberMultiplay},
                                    {"multiplier", _factoryRoad},
                                    {"factor", detector->FactoryCoin()}});
}

void FinishFactory::OnBlinkFX() {
    StartCoroutine(Blink());
}

Engine::Routine FinishFactory::Blink() {
    float b = 0.0f;
    while (b < 1.0f) {
        // Progress runs from 0 to 1 over _durationBlink seconds: 0.1 s frames with a duration of
        // 0.5 add 0.2 each. The last step may pass 1 before the curve is read.
        b += Engine::Time::DeltaTime() / _durationBlink;
        if (Engine::Renderer* renderer = _meshRenderer.Get()) {
            auto materials = renderer->Materials();
            const float value = _animationCurve.Evaluate(b) * _multiplayBlink;
            // At most the first two materials blink.
            for (size_t i = 0; i < materials.size() && i < 2; ++i)
                if (materials[i]) materials[i]->SetFloat(BLINK_PROPERTY, value);
        }
        co_await Engine::WaitForEndOfFrame();
    }
}
