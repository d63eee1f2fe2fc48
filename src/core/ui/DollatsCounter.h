#pragma once
// The label of the gym's dollars (Saves.DollarCurrency), always abbreviated from its threshold; it follows
// them from its first frame.
#include "core/ui/CurrencyCounter.h"

class DollatsCounter : public CurrencyCounter {
public:
    int _maxDiamondFormat = 100000;
    Engine::Ref<Engine::Transform> _dollarPosition;

    Engine::Transform* DollarPosition() const { return _dollarPosition.Get(); }
    void UpdateDollarsText(int value);

    void Start() override;

protected:
    Engine::Transform* Icon() const override { return DollarPosition(); }
};
