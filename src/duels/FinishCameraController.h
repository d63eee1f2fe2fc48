#pragma once
// The boss finish's camera (a scene component on the boss finish). So far what
// the finish line needs: Init marks the time the finish camera starts; its
// flight along the path and the duel's start come with the boss duel.
#include "engine/scene/Behaviour.h"

class FinishCameraController : public Engine::Behaviour {
public:
    void Init();
    bool IsInit() const { return _isInit; }
    float TimeFight() const { return _timeFight; }

private:
    bool _isInit = false;
    float _timeFight = 0.0f;
};
