/*
 * Enabling starts a coroutine that waits one frame and then either hides the house banner or shows
 * it and listens for a real one opening.
 */
#include "services/OfflineBannerHide.h"

#include "core/flow/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wait.h"
#include "services/AdvertisingAdapter.h"

bool OfflineBannerHide::ShouldHideBanner() {
    return AdvertisingAdapter::BannerDisplaying() || !JolvoManager::GameManager::FirstAttempt();
}

void OfflineBannerHide::HideOfflineBanner() {
    if (_offlineBanner) _offlineBanner->GetGameObject().SetActive(false);
}

void OfflineBannerHide::OnEnable() {
    StartCoroutine(Check());
}

Engine::Routine OfflineBannerHide::Check() {
    co_await Engine::NextFrame();
    if (ShouldHideBanner()) {
        HideOfflineBanner();
        // Leaves without subscribing, since a banner hidden here needs no later event to hide it.
        co_return;
    }
    if (_offlineBanner) _offlineBanner->GetGameObject().SetActive(true);
    _bannerDisplayed = AdvertisingAdapter::BannerDisplayed().Subscribe([this] {
        if (ShouldHideBanner()) HideOfflineBanner();
    });
}
