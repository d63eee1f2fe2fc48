#pragma once
// An object that gives way: a contact makes `_objectHide` vanish at once
// (`_isHide`) or slide toward `_offset` from its start, slowing as it
// approaches; with `_isHide` set an object tagged "Enemy" entering the trigger
// makes it vanish too.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Obstacle.h"

class HideObjectObstacle : public Obstacle {
public:
    void SetObjectHide(Engine::GameObject* object, bool isHide) {
        _objectHide = object;
        _isHide = isHide;
    }
    bool IsSliding() const { return _isDeactivation && !_isHide; }

    void Start() override;
    void Update() override;
    void Impact(int weight, PlayerHandler& player) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void DeclareLevelFields(Engine::SettingsFields& f) override;

private:
    Engine::Ref<Engine::GameObject> _objectHide;
    bool _isHide = false;
    Engine::Vector3 _offset{0.0f, -12.0f, 0.0f};
    float _speedHide = 2.0f;
    bool _isDeactivation = false;
    Engine::Vector3 _currentPosition;
};
