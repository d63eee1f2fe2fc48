#pragma once
// The "something affordable" badge: shown exactly while some locked item of
// its catalogue (locked also in its settings) costs no more than the coins;
// follows every change of the coins while enabled.
#include "core/settings/SettingsAssetRef.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "store/StorePageSettings.h"

namespace Modules::Store {

class BadgeNotification : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _badge;
    SettingsAssetRef<StorePageSettings> _storePageSettings;

    void UpdateBadge(int);
    bool IsStoreObjectCanBuy() const;

    void OnEnable() override;
    void OnDisable() override { _coinsChanged.Unsubscribe(); }

private:
    Engine::Subscription _coinsChanged;
};

}  // namespace Modules::Store
