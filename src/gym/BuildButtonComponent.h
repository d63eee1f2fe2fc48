#pragma once
// The gym's one shared build button on the location canvas. So far what the
// location uses: the two events a paid build raises (the entry chosen, then
// the build itself) and hiding the button; the offer, the price look and the
// payment come with the build offer.
#include "core/settings/Location.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Jolvek {

class BuildButtonComponent : public Engine::Behaviour {
public:
    // The entry to build: its id and its level.
    Engine::Event<int, const LocationLevel&> OnSelected;
    // Build it (isFullBuild: save the build; isAds: paid with rewarded videos).
    Engine::Event<bool, bool> OnBuild;

    void Hide() { GetGameObject().SetActive(false); }
};

}  // namespace Jolvek
