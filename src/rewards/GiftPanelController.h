#pragma once
// The gift bar on the win and lose panels: shows Saves.GiftProgress, keeps a
// locked store skin as the gift being filled (its silhouette fills with the
// bar), adds this win's step with a fill animation, and offers the full gift
// through the open button (a rewarded video) or the refuse button.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/SetupGiftPlayerSkin.h"
#include "store/StoreItemSettings.h"

class OpenGiftButton;
class GiftWinRefuseButton;

class GiftPanelController : public Engine::Behaviour {
public:
    static constexpr float GIFT_COMPLETE = 100.0f;

    // Set in the scene; every reference but the fill is optional.
    Engine::Ref<Engine::Animator> _animatorGift;
    Engine::Ref<Engine::GameObject> _giftAdsButton;
    Engine::Ref<Engine::GameObject> _rewaredImage;
    Engine::Ref<OpenGiftButton> _openGiftButton;
    Engine::Ref<Engine::GameObject> _progressPanel;
    int _giftCoins = 0;
    Engine::Ref<Engine::Image> _giftFill;
    Engine::Ref<Engine::Text> _textGift;
    Engine::AnimationCurve _fillCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _delay = 0.3f;
    float _duration = 0.8f;
    Engine::Ref<CharacterSkinController> _playerGiftSkin;
    float _scaleSkin = 1.0f;
    Engine::Ref<CharacterSkinController> _playerGiftSkinQuestion;
    float _scaleSkinQuestion = 1.0f;
    Engine::Ref<SetupGiftPlayerSkin> _playerGiftSetup;
    Engine::Ref<SetupGiftPlayerSkin> _playerGiftSetupQuestion;
    int _maxAnimations = 1;
    Engine::Ref<GiftWinRefuseButton> _giftWinRefuseButton;

    int GiftCoins() const { return _giftCoins; }
    // The chosen gift item; null before the first choice.
    const std::shared_ptr<const Modules::Store::StoreItemSettings>& Skin() const { return _skin; }

    Engine::Event<> OnGiftProgressNotComplete;
    Engine::Event<> OnGiftProgressComplete;
    Engine::Event<> OnGiftProgressFillComplete;
    Engine::Event<> OnInitFullItem;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateProgressGift();
    void SetFill(float value);
    void PlayAnimationGift();
    bool CheckGiftopen() const;
    // The once-only latch of leaving the win panel, shared with the refuse button.
    bool IsExit() const;
    void ExitGame();
    void OpenSkin();
    void Hide();

    float Fill() const { return _shown; }
    float Step() const { return _giftProgress; }
    bool IsFilling() const { return _fillRoutine.IsRunning(); }

private:
    void FindSkinStore();
    void LoadGiftCharacters(const std::string& id);
    void UpdateFillGift();
    void ShowButtons();
    void ShowOpenButton(bool show);
    Engine::Routine Fill(float from, float to);
    Engine::Routine RevealPose();

    std::shared_ptr<const Modules::Store::StoreItemSettings> _skin;
    Engine::RoutineHandle _fillRoutine;
    Engine::Random _rnd;
    float _giftProgress = 0.0f;   // this win's step, in percent
    float _lastValueGift = 0.0f;  // the progress shown before this win
    bool _exit = false;           // the latch without a refuse button
    float _shown = 0.0f;
    Engine::Subscription _openAfterGift;
};
