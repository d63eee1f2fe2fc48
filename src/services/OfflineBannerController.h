#pragma once
// The house banner: on its first frame it shows one of its banners, picked at
// random, and two frames later raises its area's top edge above the unsafe
// bottom area (SafeAreaOffset::BottomUnsafeHeight). A tap opens the picked
// banner's store page, only when it is an http, https or store address. No
// banners, or a screen of height 0, show nothing.
#include <vector>

#include "core/ui/ButtonClickHandler.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "services/BannerInfo.h"

class OfflineBannerController : public ButtonClickHandler {
public:
    Engine::Ref<Engine::RectTransform> _rt;
    std::vector<BannerInfo> _banners;

    // The picked banner's index; -1 while none is picked.
    int BannedId() const { return _bannedId; }
    void StartAdditional() override;
    void ClickHandler() override;

private:
    Engine::Routine Show();
    int _bannedId = -1;
};
