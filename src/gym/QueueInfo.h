#pragma once
// One seat of the gym's waiting area: the seat, and the pose a guest glides to
// once it has arrived there.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

struct QueueInfo {
    Engine::Ref<Engine::Transform> transformQueue;
    Engine::Ref<Engine::Transform> transformQueueEnd;
};
