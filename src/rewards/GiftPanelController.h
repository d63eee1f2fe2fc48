#pragma once
// The gift bar on the win and lose panels: shows Saves.GiftProgress, adds this
// win's step when played and reports whether the bar is full.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GiftPanelController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Text> _percent;
    bool _hasGiftSkin = true;  // a gift skin is left in the store

    static constexpr float GIFT_COMPLETE = 100.0f;

    int GiftCoins = 0;
    Engine::Event<> OnGiftProgressNotComplete;
    Engine::Event<> OnGiftProgressComplete;
    Engine::Event<> OnGiftProgressFillComplete;
    Engine::Event<> OnInitFullItem;

    void OnEnable() override;
    void UpdateProgressGift();
    void SetFill(float value);
    void PlayAnimationGift();
    bool IsExit() const { return _exit; }
    void ExitGame() { _exit = true; }
    bool CheckGiftopen() const;
    float Fill() const { return _shown; }
    float Step() const { return _giftProgress; }

private:
    void ShowButtons();

    float _giftProgress = 0.0f;   // this win's step, in percent
    float _lastValueGift = 0.0f;  // the progress shown before this win
    bool _exit = false;
    float _shown = 0.0f;
};
