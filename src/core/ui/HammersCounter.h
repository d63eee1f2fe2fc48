#pragma once
// The label of the hammers (Saves.HardCurrency); it follows them from its creation.
#include "core/ui/CurrencyCounter.h"

class HammersCounter : public CurrencyCounter {
public:
    int _maxHammerFormat = 10000;
    bool _isHammerFormat = false;  // abbreviate from the threshold (set in the scene)
    Engine::Ref<Engine::Transform> _hammerPosition;

    Engine::Transform* HammerPosition() const { return _hammerPosition.Get(); }
    void UpdateHammersText(int value);

    void Awake() override;

protected:
    Engine::Transform* Icon() const override { return HammerPosition(); }
};
