#include "gym/ControllerGuest.h"

#include "engine/scene/GameObject.h"

std::string ControllerGuest::GetName() const {
    const Guest* guest = _guest.Get();
    return guest ? guest->GetGameObject().Name() : std::string();
}
