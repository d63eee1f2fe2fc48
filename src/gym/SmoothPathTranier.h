#pragma once
// One training machine of the gym scene with the path a guest walks to it.
#include "engine/camera/SmoothPath.h"
#include "engine/scene/Ref.h"
#include "gym/BuildingComponent.h"

struct SmoothPathTranier {
    Engine::Ref<Engine::SmoothPath> GuestPath;
    Engine::Ref<Jolvek::BuildingComponent> BuildingComponent;
};
