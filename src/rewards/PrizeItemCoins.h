#pragma once
// A chest of coins: its cost is drawn when it enters (from _rangeCoin.x up to
// but not including _rangeCoin.y, rounded down to a multiple of 10) and paid
// into the coins when it opens.
#include <string>

#include "engine/math/Vector2.h"
#include "rewards/PrizeItemCurrency.h"

namespace Trosmel {

class PrizeItemCoins : public PrizeItemCurrency {
public:
    static inline const std::string ID = "Coin";
    Engine::Vector2 _rangeCoin{150.0f, 450.0f};

    const std::string& Id() const override { return ID; }
    void UnlockWitoutApplay() override;

protected:
    int DrawCost() const override;
};

}  // namespace Trosmel
