#pragma once
// The component on a level template. So far it carries the level's mode and
// its start and finish points; the assembly of segments and the finish comes
// with the level assembly.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

enum class LevelType { Custom = 0, AutoGenerate = 1, SegmentsGenerate = 2, SegmentsRestartLevel = 3 };

class LevelController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _pointStart;
    Engine::Ref<Engine::Transform> _pointFinish;
    LevelType _levelType = LevelType::Custom;
};
