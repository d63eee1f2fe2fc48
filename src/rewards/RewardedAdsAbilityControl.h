#pragma once
// Sits beside a rewarded-video button: shows whether a video is available for
// its placement (the button interactable, the video icon, gloss, sprites,
// object lists and animator triggers "Play"/"Stop", or the turning waiting
// spinner), asking the ad gate one frame after it is enabled and then once
// every 61 frames; and blocks the button for 1 s after each click (shown
// unavailable), then shows the availability of that moment.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

class RewardedAdsAbilityControl : public Engine::Behaviour {
public:
    static constexpr float TIME_BLOCK = 1.0f;
    static constexpr int SkipUpdates = 60;
    static constexpr float INDICATOR_DEGREES_PER_SECOND = -55.0f;

    Engine::Ref<Engine::GameObject> _adsIcon;
    Engine::Ref<Engine::GameObject> _indicator;
    Engine::Ref<Engine::GameObject> _glossFX;  // optional
    Engine::Ref<Engine::Animator> _animator;   // optional
    std::vector<Engine::Ref<Engine::GameObject>> _adsHide;
    std::vector<Engine::Ref<Engine::GameObject>> _adsShow;
    Engine::SpritePtr _spriteHideBtn;  // optional
    Engine::SpritePtr _spriteShowBtn;  // optional
    std::string _placement;
    // The button on this object, found when enabled unless set.
    Engine::Ref<Engine::Button> _button;

    // Called by the button before it asks for a video.
    void OnClick();
    // A rewarded button's click: with the developer switch on, grants at
    // once; otherwise clicks the decorator on the button's object (when
    // asked and there is one) and asks the ad gate for a video of the
    // placement, whose reward grants while the button lives. No gate: nothing.
    static void ShowVideoThenGrant(Engine::Behaviour& button, const std::string& placement,
                                   std::function<void()> grant, bool clickDecorator = true);
    void ChangePlacement(const std::string& placementNew) { _placement = placementNew; }
    // Ends a running click block without restoring the look.
    void StopBlocking();
    bool IsBlocked() const { return _corBloking.IsRunning(); }
    // The look for availability a.
    void RewardedVideoAvailabilityChanged(bool a);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine FirstCheck();
    Engine::Routine Block();

    Engine::Vector3 _rotationEuler{};
    Engine::RoutineHandle _corBloking;
    bool _adAvailable = false;
    int _skipUpdatesLeft = SkipUpdates;
};
