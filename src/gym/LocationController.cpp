/*
 * Switches between gym and runner on two global events, and closing is a one-way step that ends
 * with this panel destroyed along with the location.
 */
#include "gym/LocationController.h"

#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "gym/LocationComponent.h"
#include "gym/MetaGameController.h"
#include "services/AdvertisingAdapter.h"

using Modules::Saves::Saves;

namespace Jolvek {

void LocationController::Start() {
    _openMeta = GameEvents::OnOpenMeta.Subscribe([this] { OpenMeta(); });
}

// OnDisable drops this subscription, so it is made anew on each enabling. The one from Start has
// no such counterpart and stays while the panel is disabled.
void LocationController::OnEnable() {
    _closeMeta = GameEvents::OnCloseMetaGame.Subscribe([this] { CloseMeta(); });
}

void LocationController::OpenMeta() {
    if (Engine::GameObject* back = _backButton.Get()) back->SetActive(false);
}

void LocationController::CloseMeta() {
    MetaGameController::SetRunnerActive(true);
    if (Saves::ForceRewardedAds().Value() == 0)
        AdvertisingAdapter::TryShowInterstitial(INTERSTITIAL_PLACEMENT);
    GameEvents::OnCloseMeta.Invoke();
    if (LocationComponent* location = _locationComponent.Get())
        Engine::Object::Destroy(&location->GetGameObject());
    if (Modules::UI::UI* ui = Modules::UI::UI::Instance()) ui->Open(int(Modules::UI::PanelId::StartPanel));
    Engine::Object::Destroy(&GetGameObject());
}

}  // namespace Jolvek
