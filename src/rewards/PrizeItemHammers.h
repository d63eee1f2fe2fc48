#pragma once
// A chest of hammers: its cost is drawn when it enters (from _rangeHammer.x
// up to but not including _rangeHammer.y) and paid into the hammers when it
// opens.
#include <string>

#include "engine/math/Vector2.h"
#include "rewards/PrizeItemCurrency.h"

namespace Trosmel {

class PrizeItemHammers : public PrizeItemCurrency {
public:
    static inline const std::string ID = "Hammer";
    Engine::Vector2 _rangeHammer{150.0f, 450.0f};

    const std::string& Id() const override { return ID; }
    void UnlockWitoutApplay() override;

protected:
    int DrawCost() const override;
};

}  // namespace Trosmel
