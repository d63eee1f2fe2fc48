#pragma once
// PlayerHandler.OnJumpPlayer: a jump obstacle lets the character jump.
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/JumpView.h"

class JumpEventArgs {
public:
    Engine::Ref<Engine::Transform> Destination;
    Engine::Ref<Engine::Transform> HeightJump;
    float ForceJump = 0.0f;
    JumpView JumpViewPlayer = JumpView::Usual;
};
