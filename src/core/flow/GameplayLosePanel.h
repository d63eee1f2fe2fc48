#pragma once
// The lose panel's continue control: the first press after the panel was shown
// asks for the "int_lose" interstitial (when set in the scene) and starts the
// level again.
#include "engine/scene/Behaviour.h"

class GameplayLosePanel : public Engine::Behaviour {
public:
    bool _showInterstitial = false;  // set in the scene

    bool IsClick() const { return _isClick; }

    void OnEnable() override { _isClick = false; }
    void OnClick();

private:
    bool _isClick = false;
};
