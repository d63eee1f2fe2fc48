/*
 * All three update callbacks run, but only the one matching _method advances the cart, and each
 * advance goes through SetCartPosition, which moves the object.
 */
#include "engine/camera/DollyCart.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void DollyCart::SetCartPosition(float position) {
    SmoothPath* path = _path.Get();
    // Without a path the value is kept as given and the object stays put.
    if (!path) {
        _position = position;
        return;
    }
    // Storing the standardised value keeps a looped cart's position bounded: on a length of 10,
    // 9.5 + 1 becomes 0.5.
    _position = path->StandardizeUnit(position, _units);
    GetTransform().SetPositionAndRotation(path->EvaluatePositionAtUnit(_position, _units),
                                          path->EvaluateOrientationAtUnit(_position, _units));
}

void DollyCart::Advance(float deltaTime) {
    if (_path) SetCartPosition(_position + _speed * deltaTime);
}

void DollyCart::Start() {
    SetCartPosition(_position);
}

void DollyCart::Update() {
    if (_method == DollyCartUpdateMethod::Update) Advance(Time::DeltaTime());
}

void DollyCart::FixedUpdate() {
    if (_method == DollyCartUpdateMethod::FixedUpdate) Advance(Time::DeltaTime());
}

void DollyCart::LateUpdate() {
    if (_method == DollyCartUpdateMethod::LateUpdate) Advance(Time::DeltaTime());
}

}  // namespace Engine
