/*
 * Draws a random catalogue skin by giving each accepted item a sort key and taking the smallest.
 * Weighted runs that draw with the roll's weight test first and repeats it without the test when
 * nothing passed. The last declined gift is read from the saves on each draw, so a new refusal
 * counts at once.
 */
#include "rewards/GiveawaySkin.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/saves/Saves.h"
#include "store/StoreItemSettingsExtended.h"

using Modules::Saves::Saves;
using Modules::Store::StoreItemSettings;

GiveawaySkin::Item GiveawaySkin::FirstInRandomOrder(const Modules::Store::StorePageSettings& catalogue,
                                                    Engine::Random& rnd, const Filter& accept) {
    const std::string& lastGift = Saves::GiftLastId().Value();
    std::vector<std::pair<int64_t, Item>> keyed;
    for (const auto& page : catalogue.StorePages())
        for (const auto& item : page.Items()) {
            if (!item || (accept && !accept(*item))) continue;
            // The declined skin's key lies above the whole drawn range, so it loses to any other
            // accepted item but is still returned when it is the only one.
            const int64_t key = item->Id() == lastGift ? 2147483647 : rnd.Range(0, 2147483646);
            keyed.emplace_back(key, item);
        }
    if (keyed.empty()) return nullptr;
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return keyed.front().second;
}

bool GiveawaySkin::IsLockedGiveaway(const StoreItemSettings& item) {
    return item.CanBeSell() && Saves::StoreItem(item).IsLocked();
}

GiveawaySkin::Item GiveawaySkin::Weighted(const Modules::Store::StorePageSettings& catalogue,
                                          Engine::Random& rnd, int roll) {
    if (auto item = FirstInRandomOrder(catalogue, rnd, [roll](const StoreItemSettings& candidate) {
            return IsLockedGiveaway(candidate) && Saves::IsWeightItem(candidate, roll);
        }))
        return item;
    // Reached when no locked skin passes the roll; null here means that no locked giveaway skin is
    // left.
    return FirstInRandomOrder(catalogue, rnd, IsLockedGiveaway);
}

GiveawaySkin::Item GiveawaySkin::Find(const Modules::Store::StorePageSettings& catalogue,
                                      const std::string& id) {
    for (const auto& page : catalogue.StorePages())
        for (const auto& item : page.Items())
            if (item && item->Id() == id) return item;
    return nullptr;
}
