#pragma once
// The base of a treadmill's switches: on its first frame it finds the
// treadmill and the food treadmill among its parents (each may be missing);
// when a character (a body with a PlayerHandler) enters its trigger, Switch
// gets the ones found.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Treadmill.h"
#include "runner/obstacles/TreadmillEats.h"

class TreadmillSwitch : public Engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    virtual void Switch(Treadmill* belt, TreadmillEats* food) = 0;

private:
    Engine::Ref<Treadmill> _treadmill;
    Engine::Ref<TreadmillEats> _treadmillEats;
};
