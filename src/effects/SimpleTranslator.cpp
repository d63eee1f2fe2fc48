#include "effects/SimpleTranslator.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void SimpleTranslator::Start() {
    _start = GetGameObject().GetTransform().Position();
    _last = _start;
}

void SimpleTranslator::Perform(float t) {
    const Engine::Vector3 target = _start + _offset * _curve.Evaluate(t);
    if (auto* body = GetComponent<Engine::Rigidbody>())
        body->MovePosition(target);
    else
        GetGameObject().GetTransform().SetPosition(target);
    const Engine::Vector3 step = target - _last;
    _last = target;
    if (OnMoved) OnMoved(step);
}
