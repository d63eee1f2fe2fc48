#pragma once
// The multiplier finish's line (a component on its trigger volume): the
// character crossing it (the IFinish contact) raises GameEvents.OnFinishGame.
// So far only the line; the finish's floors, walls and coins come with the finish.
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/IFinish.h"

class FinishAltertativeLogic : public Engine::Behaviour, public IFinish {
public:
    void OnFinishGame() override;
};
