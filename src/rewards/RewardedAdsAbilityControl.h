#pragma once
// On a rewarded-video button: a press blocks the button for 1 s (shown
// unavailable), then the video's availability is checked again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class RewardedAdsAbilityControl : public Engine::Behaviour {
public:
    static constexpr float BLOCK_SECONDS = 1.0f;
    Engine::Ref<Engine::Button> _button;

    void OnClick();
    bool IsBlocked() const { return _blocked; }

private:
    Engine::Routine Block();
    void CheckAvailability();
    bool _blocked = false;
};
