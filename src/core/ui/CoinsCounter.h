#pragma once
// The label of the coins (Saves.SoftCurrency) on the runner screens; it follows them from its first frame.
#include "core/ui/CurrencyCounter.h"

class CoinsCounter : public CurrencyCounter {
public:
    int _maxCoinsFormat = 100000;
    bool _useFormatting = false;  // abbreviate from the threshold (set in the scene)
    Engine::Ref<Engine::Transform> _coinPosition;

    Engine::Transform* CoinPosition() const { return _coinPosition.Get(); }
    void UpdateCoinsText(int value);

    void Start() override;

protected:
    Engine::Transform* Icon() const override { return CoinPosition(); }
};
