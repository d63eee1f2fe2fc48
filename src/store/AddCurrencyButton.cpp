/*
 * Shows the coin amount and pays it through Success(), which a click reaches directly when ads are
 * forced and otherwise through the rewarded-video callback. StoreEvents tells listeners about the
 * request and the completed reward.
 */
#include "store/AddCurrencyButton.h"

#include "core/saves/Saves.h"
#include "engine/device/StringFormat.h"
#include "engine/fx/ParticleSystem.h"
#include "rewards/RewardedAdsAbilityControl.h"
#include "services/AdvertisingAdapter.h"
#include "store/StoreEvents.h"

namespace Modules::UI {

void AddCurrencyButton::OnEnable() {
    if (_text) _text->SetText(Engine::StringFormat::Format(_getLocalized.ToString(), _softCurrencyAmount));
    if (_fxCoin) {
        _fxCoin->SetActive(false);
        // Takes the effect back under the button, undoing the move Success() made.
        _fxCoin->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    }
}

void AddCurrencyButton::OnClicked() {
    if (Modules::Saves::Saves::ForceRewardedAds().Value() != 0) {
        Success();
        return;
    }
    if (auto* control = GetComponent<RewardedAdsAbilityControl>()) control->OnClick();
    // Raised before the gate is looked up, so listeners hear of the request even when no video can
    // be shown.
    Modules::Store::StoreEvents::OnShowRewarded.Invoke();
    if (auto* gate = AdvertisingAdapter::Instance()) {
        // The callback may run after the button is destroyed, so it tests this reference instead
        // of using a raw this.
        Engine::Ref<AddCurrencyButton> self(this);
        gate->ShowRewardedVideo(
            [self] {
                if (self) self->Success();
            },
            PLACEMENT);
    }
}

void AddCurrencyButton::Success() {
    Modules::Saves::Saves::SoftCurrency().Add(_softCurrencyAmount);
    Modules::Store::StoreEvents::OnRewardedComplete.Invoke();
    if (!_fxCoin) return;
    _fxCoin->SetActive(true);
    _fxCoin->GetTransform().SetParent(GetGameObject().GetTransform().Parent(), true);
    if (auto* particles = _fxCoin->GetComponent<Engine::ParticleSystem>()) particles->Play();
}

}  // namespace Modules::UI
