#pragma once
// Decides whether the house banner may show: only in the first game scene of
// the process and until a real banner has opened; it hides the house banner
// for good the moment one does.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "services/OfflineBannerController.h"

class OfflineBannerHide : public Engine::Behaviour {
public:
    Engine::Ref<OfflineBannerController> _offlineBanner;

    static bool ShouldHideBanner();
    void HideOfflineBanner();

    void OnEnable() override;
    void OnDisable() override { _bannerDisplayed.Unsubscribe(); }

private:
    Engine::Routine Check();
    Engine::Subscription _bannerDisplayed;
};
