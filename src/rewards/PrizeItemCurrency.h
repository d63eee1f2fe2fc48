#pragma once
// What the coin and hammer chests share: a cost drawn when the chest enters,
// written into its label, and the same picture closed and open.
#include "engine/ui/Text.h"
#include "rewards/BasePrizeItem.h"

namespace Trosmel {

class PrizeItemCurrency : public BasePrizeItem {
public:
    Engine::Ref<Engine::Text> _text;
    Engine::SpritePtr _sprite;

    int Price() const override { return 100; }
    int Cost() const override { return _cost; }
    Engine::SpritePtr Sprite() override { return _sprite; }
    Engine::SpritePtr LockedSprite() override { return _sprite; }
    // Draws the cost, writes it, shows the chest and triggers "begin".
    void Show() override;
    void Unlock() override { UnlockWitoutApplay(); }

protected:
    virtual int DrawCost() const = 0;
    int _cost = 0;
};

}  // namespace Trosmel
