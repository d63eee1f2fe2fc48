#pragma once
// A chest of hammers: its cost is drawn when it enters (from _rangeHammer.x
// up to but not including _rangeHammer.y) and paid into the hammers when it
// opens.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "rewards/BasePrizeItem.h"

namespace Trosmel {

class PrizeItemHammers : public BasePrizeItem {
public:
    static inline const std::string ID = "Hammer";
    Engine::Vector2 _rangeHammer{150.0f, 450.0f};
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
