/*
 * Recomputes the badge from the catalogue on enable and on each coin change. The coin value passed
 * along is ignored; StoreController decides what is affordable.
 */
#include "store/BadgeNotification.h"

#include "core/saves/Saves.h"
#include "store/StoreController.h"

namespace Modules::Store {

void BadgeNotification::OnEnable() {
    if (_badge && _badge->ActiveSelf()) _badge->SetActive(false);
    _coinsChanged =
        Modules::Saves::Saves::SoftCurrency().OnChanged.Subscribe([this](int coins) { UpdateBadge(coins); });
    // The subscription reports only later changes, so the first state is set here.
    UpdateBadge(0);
}

bool BadgeNotification::IsStoreObjectCanBuy() const {
    return StoreController::CanBuySomething(_storePageSettings.Get());
}

void BadgeNotification::UpdateBadge(int) {
    if (_badge) _badge->SetActive(IsStoreObjectCanBuy());
}

}  // namespace Modules::Store
