/*
 * Scrolls a belt and, at timed intervals, sends food along it on dolly carts. Update picks the
 * moment, Generate places the next entry of a repeating list, and a cart that enters the trigger
 * is destroyed. Start switches it on by itself.
 */
#include "runner/obstacles/TreadmillEats.h"

#include "engine/camera/DollyCart.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/Treadmill.h"

void TreadmillEats::Start() {
    isActive = true;
    _timeGenerate = Engine::Time::GameTime();
    Scroll();
}

void TreadmillEats::Activate() {
    // Activating a belt that already runs must not restart the wait for the next food.
    if (!isActive) _timeGenerate = Engine::Time::GameTime();
    isActive = true;
}

void TreadmillEats::Update() {
    if (!isActive) return;
    if (!_eatsObject.empty()) {
        if (indexEat < 0 || indexEat >= int(_eatsObject.size())) indexEat = 0;
        const float now = Engine::Time::GameTime();
        // Each entry waits its own Duration, counted from the previous placement; `_isFirst` skips
        // that wait once.
        if (_isFirst || now - _timeGenerate > _eatsObject[size_t(indexEat)].Duration) Generate();
    }
    Scroll();
}

void TreadmillEats::Generate() {
    // Needs a non-empty list and an index in range, which Update ensures. The turn and timer
    // advance before anything is instantiated, so a failed copy still uses up its turn.
    const EatsGenerateInfo& entry = _eatsObject[size_t(indexEat)];
    indexEat = (indexEat + 1) % int(_eatsObject.size());
    _isFirst = false;
    _timeGenerate = Engine::Time::GameTime();
    Engine::GameObject* copy = Engine::Instantiate(_dollyCart.Address(), GetTransform().Parent());
    if (!copy) return;
    if (auto* cart = copy->GetComponent<Engine::DollyCart>()) {
        cart->SetPath(_cartPath.Get());
        cart->SetSpeed(speedEat);
    }
    if (Engine::GameObject* food = Engine::Instantiate(entry.Eat.Address(), &copy->GetTransform())) {
        food->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        food->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void TreadmillEats::Scroll() {
    t += Engine::Time::DeltaTime() * speed;
    if (Engine::Renderer* belt = rend.Get())
        if (auto material = belt->Material())
            material->SetTextureOffset(Treadmill::TEXTURE, Engine::Vector2(0.0f, t));
}

void TreadmillEats::OnTriggerEnter(Engine::Collider& other) {
    // The food hangs below its cart, so a collider on either leads to the cart.
    if (auto* cart = other.GetComponentInParent<Engine::DollyCart>())
        Engine::Object::Destroy(&cart->GetGameObject());
}
