#pragma once
// The gift bar on the win and lose panels: shows Saves.GiftProgress, adds its
// per-level step when played and reports whether the bar is full.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GiftPanelController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Text> _percent;
    float _step = 0.0f;        // the per-level step, in percent
    bool _hasGiftSkin = true;  // a gift skin is left in the store

    int GiftCoins = 0;
    Engine::Event<> OnGiftProgressNotComplete;
    Engine::Event<> OnGiftProgressComplete;
    Engine::Event<> OnGiftProgressFillComplete;
    Engine::Event<> OnInitFullItem;

    void UpdateProgressGift();
    void SetFill(float value);
    void PlayAnimationGift();
    bool IsExit() const { return _exit; }
    void ExitGame() { _exit = true; }
    float Fill() const { return _shown; }

private:
    bool _exit = false;
    float _shown = 0.0f;
};
