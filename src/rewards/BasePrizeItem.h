#pragma once
// One chest of the prize screen: closed (locked) until the screen opens it;
// it enters with Show, opens with Unlock (paying what it holds) and turns to
// its second look once any chest of the screen has opened. A tap on the
// chest goes to its open button.
#include <string>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "store/IItemSettings.h"

namespace Trosmel {

class SuitcaseRewardedButton;

class BasePrizeItem : public Engine::Behaviour, public Modules::Store::IItemSettings {
public:
    static constexpr const char* STATE_SECOND = "Play";

    Engine::Ref<Engine::Animator> _animatorMain;
    Engine::Ref<Engine::Animator> _animatorRoot;
    Engine::Ref<Engine::GameObject> _rootObject;
    Engine::Ref<SuitcaseRewardedButton> _suitcaseRewarded;
    Engine::Ref<Engine::Button> _firstStateButton;
    Engine::Ref<Engine::GameObject> _buttonPostOpen;
    bool _isBestReward = false;
    SettingsAssetRef<VibrationConfig> _vibrationConfig;  // optional

    Engine::Event<BasePrizeItem&> OnClicked;

    const std::string& Id() const override = 0;
    int Price() const override = 0;
    bool IsLocked() const override { return _locked; }
    bool CanBeSell() const override { return true; }
    virtual Engine::SpritePtr Sprite() = 0;
    virtual int Cost() const = 0;
    virtual Engine::SpritePtr LockedSprite() = 0;
    virtual bool IsAvailable() const { return true; }
    bool IsBestReward() const { return _isBestReward; }
    SuitcaseRewardedButton* ButtonRewarded() const;
    void SetButtonRewarded(SuitcaseRewardedButton* button);
    Engine::GameObject* ButtonPostOpen() const { return _buttonPostOpen.Get(); }

    // Hides _rootObject.
    virtual void Hide();
    virtual void Show() = 0;
    // Opens the chest and pays what it holds.
    virtual void UnlockWitoutApplay() = 0;
    virtual void Unlock() = 0;
    // Once: trigger "Play" on the main animator and hide the first-state button.
    virtual void StateSecond();
    // The chest's tap: its open button decides.
    virtual void OnClick();

protected:
    void SetOpened() { _locked = false; }
    static void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* name);

private:
    bool _isStateSecond = false;
    bool _locked = true;
};

}  // namespace Trosmel
