#pragma once
// The multiplier wheel of the boss-win screen: an arrow swings back and forth
// (real time, one step per frame) over three or four zones, each worth a
// multiplier; a tap stops it, the zone under it blinks, and the screen's
// rewarded button (an AddRewardedHammersButton) pays the base amount times the
// multiplier less the base. A video closed without reward sets the arrow
// swinging again; the win panel hides the gate once it has the reward.
//
// Angles are signed degrees (a local z rotation above 180 counts as that
// value - 360); the markers come from the positive to the negative side.
#include <optional>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AddRewardedHammersButton.h"

namespace Jolvek {

class BonusGateWin : public Engine::Behaviour {
public:
    static constexpr float PUSH_FROM_CROWD = 1000.0f;  // not used by the gate
    static constexpr float BLINK_SECONDS = 0.1f;

    Engine::AnimationCurve _curve;  // not used by the gate
    Engine::Ref<Engine::GameObject> _menuSubGame;
    Engine::Ref<Engine::Transform> _rootArrow;
    float _speed = 1.0f;              // swings per second (real time)
    float _boundsAngleArrow = 60.0f;  // the arrow swings between +bound and -bound
    SettingsAssetRef<VibrationConfig> _vibrationConfig;
    Engine::Ref<AddRewardedHammersButton> _addRewardedButton;  // gets the multiplier every frame
    std::vector<int> _bonusX{2, 5, 3};
    bool _keepImages = false;
    std::vector<Engine::Ref<Engine::Transform>> angleMarkers;
    std::vector<float> angles;
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::Ref<Engine::Text> tmp;
    Engine::Ref<Engine::Image> image;
    int countBonusDiamond = 0;  // not used by the gate
    float smoothScale = 1.0f;   // not used by the gate

    // A zone under the arrow: its multiplier's index in _bonusX and its image.
    struct Zone {
        int bonus = 0;
        int image = 0;
    };
    // The zone under signed angle x for the markers' angles; none on a marker
    // (or with fewer than three markers).
    static std::optional<Zone> ZoneAt(float x, const std::vector<float>& angles);
    // Signed degrees of a transform's local z rotation.
    static float SignedAngle(const Engine::Transform& t);

    int CountDiamond() const { return _countDiamond; }
    void SetCountDiamond(int v) { _countDiamond = v; }
    AddRewardedHammersButton* AddRewardedhammers() const { return _addRewardedHammersButton.Get(); }
    void SetAddRewardedhammers(AddRewardedHammersButton* button) { _addRewardedHammersButton = button; }
    int FinnalyCoins() const { return _finnalyCoins; }
    int GetX() const { return _getX; }
    bool IsLocked() const { return _isLocked; }

    // Opens the gate and starts the swing (the win panel, 0.1 s after its set-up).
    void OnBonusGateMenu() { OnShowMenu(); }
    void OnShowMenu();
    // Hides the gate (the win panel, when it takes the reward).
    void OnHide();
    // The gate's tap button.
    void OnClickStopArrow();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine Swing();
    Engine::Routine Blink();
    void SetArrow(float angle);
    void Pick();
    void OnRewarded();
    void RewardedClosed();
    void StopSwing();

    int _finnalyCoins = 0;
    Engine::RoutineHandle _corArrow;
    bool _isHide = false;
    bool _isLocked = false;
    bool _isAnimation = false;
    int _countDiamond = 0;
    Engine::Ref<AddRewardedHammersButton> _addRewardedHammersButton;
    int _getX = 0;
    // The one subscription to the reward button's closing, and the button it is on.
    Engine::Subscription _rewardedClosed;
    Engine::Ref<AddRewardedHammersButton> _listenedButton;
};

}  // namespace Jolvek
