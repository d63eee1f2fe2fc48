#pragma once
// One multiplier floor of the finish: a floor with its label ("X" and its
// multiplier) and a trigger volume over it. The first collider tagged "Enemy"
// that enters lights it (its lit materials swapped in, Saves.FinishWellDestroyed
// raised to its number); every such entry raises the win detector's coin
// factor to the floor's multiplier and makes this floor's blink the one the
// detector plays when the enemy has come to rest.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/TextMesh.h"

class FinishAltertativeLogic;

class FinishFactory : public Engine::Behaviour {
public:
    static constexpr const char* BLINK_PROPERTY = "_Blink_Fx";

    Engine::TextMesh* MultiplierText() const { return _multiplier.Get(); }
    void SetMultiplierText(Engine::TextMesh* label) { _multiplier = label; }
    float FactoryRoad() const { return _factoryRoad; }
    void SetFactoryRoad(float multiplier) { _factoryRoad = multiplier; }
    ::FinishAltertativeLogic* FinishAltertativeLogic() const { return _finishAltertativeLogic.Get(); }
    void SetFinishAltertativeLogic(::FinishAltertativeLogic* detector) { _finishAltertativeLogic = detector; }
    int NumberMultiplay() const { return _numberMultiplay; }
    void SetNumberMultiplay(int number) { _numberMultiplay = number; }
    bool IsActive() const { return isActive; }
    void SetMaterialsFloor(std::vector<std::shared_ptr<Engine::Material>> materials) {
        _materialsFloor = std::move(materials);
    }
    void SetBlink(float duration, float scale, Engine::AnimationCurve curve) {
        _durationBlink = duration;
        _multiplayBlink = scale;
        _animationCurve = std::move(curve);
    }

    // Starts the floor's blink.
    void OnBlinkFX();

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine Blink();

    Engine::Ref<Engine::TextMesh> _multiplier;
    float _durationBlink = 0.3f;
    float _multiplayBlink = 1.0f;
    Engine::AnimationCurve _animationCurve;
    float _factoryRoad = 0.0f;
    Engine::Ref<::FinishAltertativeLogic> _finishAltertativeLogic;
    std::vector<std::shared_ptr<Engine::Material>> _materialsFloor;
    int _numberMultiplay = 0;
    bool isActive = false;
    Engine::Ref<Engine::Renderer> _meshRenderer;
};
