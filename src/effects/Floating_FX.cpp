/*
 * Poses one transform from game time and spins another. Start picks the phase and, if it finds a
 * visibility reporter, subscribes two callbacks that switch _isUpdate. Update does nothing while
 * that flag is false, and OnDestroy ends both subscriptions.
 */
#include "effects/Floating_FX.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

void Floating_FX::Start() {
    if (!isSync) timeOffset = Engine::Random::Shared().Range(0.0f, 2.0f * Engine::Mathf::PI);
    _visibleMeshObject = GetComponentInChildren<VisibleMeshObject>(true);
    if (VisibleMeshObject* reporter = _visibleMeshObject.Get()) {
        // Stays idle until the reporter first announces visibility.
        _isUpdate = false;
        _visible = reporter->OnVisibleObject.Subscribe([this] { _isUpdate = true; });
        _invisible = reporter->OnInvisibleObject.Subscribe([this] { _isUpdate = false; });
    }
}

void Floating_FX::OnDestroy() {
    // The callbacks capture this, so they must not outlive the component.
    _visible.Unsubscribe();
    _invisible.Unsubscribe();
}

void Floating_FX::Update() {
    if (!_isUpdate) return;
    // The pose follows absolute time, so after a hidden spell it jumps to the current phase, while
    // the spin resumes where it stopped.
    const float s = Engine::Time::GameTime() * speedFloat;
    const float q = Engine::Mathf::PI / 4.0f;
    if (Engine::Transform* a = p1.Get()) {
        a->SetLocalPosition(Engine::Vector3(0.0f, 0.2f * std::sin(s + timeOffset), 0.0f));
        // The two tilts are a quarter turn apart in phase, so the lean circles: when x is at 6
        // degrees, z is at 0.
        a->SetLocalEulerAngles(Engine::Vector3(6.0f * std::sin(timeOffset + s + q), 0.0f,
                                               6.0f * std::sin(timeOffset + s + 3.0f * q)));
    }
    if (Engine::Transform* b = p2.Get())
        b->Rotate(Engine::Vector3(0.0f, Engine::Time::DeltaTime() * 100.0f * speedRot, 0.0f));
}
