#pragma once
// The random skin choices of the gift bar, the prize chests and the try-skin
// offer: catalogue items in a random order (each draws a key below
// 2147483646, the last declined gift skin the key 2147483647, so it comes
// last; equal keys keep catalogue order), pages and items in order.
#include <functional>
#include <memory>

#include "engine/core/Random.h"
#include "store/StoreItemSettings.h"
#include "store/StorePageSettings.h"

class GiveawaySkin {
public:
    using Item = std::shared_ptr<const Modules::Store::StoreItemSettings>;
    using Filter = std::function<bool(const Modules::Store::StoreItemSettings&)>;

    // The first accepted item in a random order; null when none is accepted.
    static Item FirstInRandomOrder(const Modules::Store::StorePageSettings& catalogue, Engine::Random& rnd,
                                   const Filter& accept);
    // A store skin that may be given away and is still locked.
    static bool IsLockedGiveaway(const Modules::Store::StoreItemSettings& item);
    // A locked giveaway skin whose weight passes the roll, else any locked giveaway skin.
    static Item Weighted(const Modules::Store::StorePageSettings& catalogue, Engine::Random& rnd, int roll);
    // The first item whose id is `id`; null for none.
    static Item Find(const Modules::Store::StorePageSettings& catalogue, const std::string& id);
};
