#pragma once
// One scenery variant of a boss finish: its finish and its pedestrians.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct FinishABObject {
    Engine::Ref<Engine::GameObject> Finish;
    Engine::Ref<Engine::GameObject> Pedestrian;
};
