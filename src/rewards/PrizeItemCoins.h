#pragma once
// A chest of coins: its cost is drawn when it enters (from _rangeCoin.x up to
// but not including _rangeCoin.y, rounded down to a multiple of 10) and paid
// into the coins when it opens.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "rewards/BasePrizeItem.h"

namespace Trosmel {

class PrizeItemCoins : public BasePrizeItem {
public:
    static inline const std::string ID = "Coin";
    Engine::Vector2 _rangeCoin{150.0f, 450.0f};
    Engine::Ref<Engine::Text> _text;
    Engine::SpritePtr _sprite;

    const std::string& Id() const override { return ID; }
    int Price() const override { return 100; }
    int Cost() const override { return _cost; }
    Engine::SpritePtr Sprite() override { return _sprite; }
    Engine::SpritePtr LockedSprite() override { return _sprite; }
    void Show() override;
    void UnlockWitoutApplay() override;
    void Unlock() override { UnlockWitoutApplay(); }

private:
    int _cost = 0;
};

}  // namespace Trosmel
