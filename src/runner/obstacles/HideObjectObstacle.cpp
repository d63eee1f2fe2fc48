/*
 * A contact either switches the object off in the same call or leaves a flag that lets Update ease
 * it along frame by frame. Start has to store the object's position first, because the slide aims
 * at that stored position plus `_offset`, not at an offset from where the object is now.
 */
#include "runner/obstacles/HideObjectObstacle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

void HideObjectObstacle::DeclareLevelFields(Engine::SettingsFields& f) {
    ENGINE_SETTINGS_FIELD(f, _isHide);
    ENGINE_SETTINGS_FIELD(f, _offset);
    ENGINE_SETTINGS_FIELD(f, _speedHide);
}

void HideObjectObstacle::Start() {
    if (Engine::GameObject* object = _objectHide.Get()) _currentPosition = object->GetTransform().Position();
}

void HideObjectObstacle::Impact(int, PlayerHandler&) {
    SetContactResult(ContactResult::Passed);
    _isDeactivation = true;
    if (_isHide)
        if (Engine::GameObject* object = _objectHide.Get()) object->SetActive(false);
}

void HideObjectObstacle::Update() {
    if (!_isDeactivation || _isHide) return;
    Engine::GameObject* object = _objectHide.Get();
    if (!object) return;
    Engine::Transform& t = object->GetTransform();
    // The step is a share of the remaining way: at speed 2 a 0.02 s frame covers 0.04 of it, so 12
    // units shrink by 0.48, then by 0.46. The clamp stops a long frame from overshooting.
    const float step = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * _speedHide);
    t.SetPosition(t.Position() + (_currentPosition + _offset - t.Position()) * step);
}

void HideObjectObstacle::OnTriggerEnter(Engine::Collider& other) {
    if (!_isHide || !other.GetGameObject().CompareTag("Enemy")) return;
    if (Engine::GameObject* object = _objectHide.Get()) object->SetActive(false);
}
