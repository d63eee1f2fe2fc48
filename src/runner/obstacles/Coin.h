#pragma once
// A coin on the track: taking it adds one to the saved coins, plays its effect
// and switches the visible coin off 0.1 s later. Every entry while the trigger
// is active counts, so the template puts the trigger on the visible coin's
// object, which closes with it.
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/obstacles/ISubjects.h"

class Coin : public Engine::Behaviour, public ISubjects {
public:
    // Seconds from the contact until the visible coin switches off.
    static constexpr float HIDE_DELAY = 0.1f;

    int Health() const { return _health; }
    void SetHealth(int value) { _health = value; }
    void SetCoin(Engine::GameObject* coin) { this->coin = coin; }
    void SetCoinFx(Engine::ParticleSystem* fx) { coin_FX = fx; }

    int TakeSubject() override;
    ::EatType EatType() const override { return _eatType; }
    void SetEatType(::EatType value) override { _eatType = value; }

private:
    Engine::Routine HideCoin();

    int _health = 0;
    ::EatType _eatType = ::EatType::None;
    Engine::Ref<Engine::GameObject> coin;
    Engine::Ref<Engine::ParticleSystem> coin_FX;
};
