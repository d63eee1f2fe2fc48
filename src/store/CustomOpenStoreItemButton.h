#pragma once
// The open-item button that shows and buys the cheapest locked item of the
// page: the price shown is the page's lowest locked price; the roulette runs
// with fixed pauses (0.5 s shortened by 0.1 s, then by half the step each
// time), highlights the winner once more, plays the haptic pulse, reports
// the purchase ("shop") and buys the cheapest affordable candidate (among
// equal prices the earliest in the shuffled order).
#include <string>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "store/OpenStoreItemButton.h"

namespace Modules::Store {

class CustomOpenStoreItemButton : public OpenStoreItemButton {
public:
    static constexpr float FIRST_PAUSE = 0.5f;
    static constexpr float DECREASE_PAUSE_STEP = 0.1f;

    std::string _pageSavesId;
    int _priceIncreasePerPurchase = 0;
    SettingsAssetRef<VibrationConfig> _vibrationConfig;  // optional
    int minPrice = 0;

    // The first locked item of the whole catalogue, or none.
    std::shared_ptr<const IItemSettings> GetGiftStoreItem() const;

protected:
    Engine::Routine SelectStoreItem(Candidates items) override;
    // The lowest price of the page's locked items (kept in minPrice).
    int ShownPrice(const std::vector<std::shared_ptr<const IItemSettings>>& locked) override;
};

}  // namespace Modules::Store
