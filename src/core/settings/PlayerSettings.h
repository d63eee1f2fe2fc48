/*
 * Gathers the runner's speeds, damages, durations, curves and vibration references in one record
 * that starts from in-code fallbacks. The settings loader reaches the members through
 * DeclareFields and overwrites those the JSON names; the others keep their fallbacks. Gameplay
 * code then reads through the getters, most of which return a member as it is. A few getters
 * instead choose between a normal and an easier member by a saved switch, so their result can
 * change between two reads although the record itself did not. Setters write straight into the
 * record, without range checks.
 */
#pragma once
// The runner character's tuning.
#include <string>
#include <vector>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
namespace Jolvek {

// The members are public because DeclareFields, the loader tests and direct tuning all address
// them by name. Code that needs the difficulty switch applied must still go through the getters,
// since reading _angleBeam or _jumpAssist directly gives the normal value even when the easier one
// is in force.
struct PlayerSettings {
    // The range begins below zero, so zero is not the floor: with the fallbacks, -2 and -1 are
    // also within it.
    int _minXP = -2;
    int _maxXP = 10;
    float _speedForward = 5.0f;
    float _speedForwardFinish = 16.0f;
    // Negative, like the treadmill value below and unlike the other forward speeds. Taking a
    // magnitude or clamping at zero in a reader would lose the sign.
    float _speedForwardDown = -0.1f;
    float _speedForwardTreadmillDown = -1.3f;
    float _speedForwardBeamsRotate = 6.0f;
    float _speedForwardSlide = 16.0f;
    float _speedForwardFan = 16.0f;
    float _speedForwardFall = 5.0f;
    float _speedForwardBeam = 5.0f;
    float _multiplayForward = 1.5f;
    float _speedSide = 5.0f;
    float _speedSideSlide = 2.0f;
    float _speedSideJump = 3.0f;
    // The fallback is a hundredth of _speedSide, 0.05 against 5.0, so the side speeds can't be
    // swapped for one another without a large change.
    float _speedSideSneek = 0.05f;
    float _speedSideFall = 5.0f;
    float _speedSideBeam = 5.0f;
    float _maxSpeedSide = 270.0f;
    float _rotateBeamsSpeed = 4.0f;
    float _deadZoneSwipe = 50.0f;
    float _swipeDeltaOffset = 1.0f;
    // Read through AngleBeam(), which returns this or the easier value beside it, 50 or 55 by
    // default. Both have to be tuned, as changing one leaves the other mode as it was.
    float _angleBeam = 50.0f;
    float _angleBeamEasy = 55.0f;
    // Starts as a default curve, so its shape has to come from content or from code that assigns
    // it.
    Engine::AnimationCurve _inputSensitivityBeam{};
    // The easier partner is smaller here, 1 against 8, while for the beam angle the easier value
    // is the larger one. Easier therefore does not mean a bigger number throughout.
    float _speedAngleSideBeam = 8.0f;
    float _speedAngleSideBeamEasy = 1.0f;
    // This curve and its easier partner are chosen by the same switch as the beam angle and the
    // side angle speed, so the three change mode together.
    Engine::AnimationCurve _sidePullBeam{};
    Engine::AnimationCurve _sidePullBeamEasy{};
    int _damageWell = 1;
    int _damagePerSecRun = 1;
    int _damagePunchGirl = 1;
    int _damageJumpTrampoline = 1;
    int _damagePunchWell = 9;
    int _damageSlide = 1;
    float _durationDeath = 3.0f;
    float _durationTimeScale = 0.5f;
    float _durationStandUp = 1.0f;
    float _durationPunchTime = 0.5f;
    float _durationDamageSlide = 1.0f;
    float _speedRotateSlide = 8.0f;
    float _animationSlow = 0.1f;
    // Empty until content or the setter fills it, so a reader has to check the size before
    // indexing.
    std::vector<float> _arraySpeedAnim{};
    float _tapUpSpeed = 0.1f;
    float _speedDeflationFan = 5.0f;
    float _speedForcePunch = 12.0f;
    float _clampX = 1.8f;
    float _raycastLenght = 1.5f;
    float _screenWidth = 0.01f;
    float _treadmillTime = 1.5f;
    int _praiseBurger = 6;
    bool _isRunNew = false;
    // Both jump assists fall back to zero, so without content the trampoline switch makes no
    // difference to JumpAssist().
    float _jumpAssist = 0.0f;
    float _jumpAssistEasier = 0.0f;
    // In JSON a vibration reference is a string holding the address of the asset, for example
    // "Settings/Vibration/Run". The record keeps the reference and the getter resolves it to the
    // config.
    SettingsAssetRef<VibrationConfig> _vibrationConfigWellDestoyed{};
    SettingsAssetRef<VibrationConfig> _vibrationConfigTrampoline{};
    SettingsAssetRef<VibrationConfig> _vibrationConfigCheeseDeath{};
    SettingsAssetRef<VibrationConfig> _vibrationConfigRun{};
    SettingsAssetRef<VibrationConfig> _vibrationFanRun{};

    float SpeedForward() const { return _speedForward; }
    void SetSpeedForward(float v) { _speedForward = v; }
    float SpeedForwardFinish() const { return _speedForwardFinish; }
    void SetSpeedForwardFinish(float v) { _speedForwardFinish = v; }
    float SpeedForwardDown() const { return _speedForwardDown; }
    void SetSpeedForwardDown(float v) { _speedForwardDown = v; }
    float SpeedForwardTreadmillDown() const { return _speedForwardTreadmillDown; }
    void SetSpeedForwardTreadmillDown(float v) { _speedForwardTreadmillDown = v; }
    float SpeedForwardBeamsRotate() const { return _speedForwardBeamsRotate; }
    void SetSpeedForwardBeamsRotate(float v) { _speedForwardBeamsRotate = v; }
    float SpeedForwardSlide() const { return _speedForwardSlide; }
    void SetSpeedForwardSlide(float v) { _speedForwardSlide = v; }
    float SpeedForwardFan() const { return _speedForwardFan; }
    void SetSpeedForwardFan(float v) { _speedForwardFan = v; }
    float SpeedForwardBeam() const { return _speedForwardBeam; }
    void SetSpeedForwardBeam(float v) { _speedForwardBeam = v; }
    float MultiplayForward() const { return _multiplayForward; }
    void SetMultiplayForward(float v) { _multiplayForward = v; }
    float SpeedSide() const { return _speedSide; }
    void SetSpeedSide(float v) { _speedSide = v; }
    float SpeedSideSlide() const { return _speedSideSlide; }
    void SetSpeedSideSlide(float v) { _speedSideSlide = v; }
    float SpeedSideJump() const { return _speedSideJump; }
    void SetSpeedSideJump(float v) { _speedSideJump = v; }
    float SpeedSideSneek() const { return _speedSideSneek; }
    void SetSpeedSideSneek(float v) { _speedSideSneek = v; }
    float SpeedSideBeam() const { return _speedSideBeam; }
    void SetSpeedSideBeam(float v) { _speedSideBeam = v; }
    float MaxSpeedSide() const { return _maxSpeedSide; }
    void SetMaxSpeedSide(float v) { _maxSpeedSide = v; }
    float RotateBeamsSpeed() const { return _rotateBeamsSpeed; }
    void SetRotateBeamsSpeed(float v) { _rotateBeamsSpeed = v; }
    float DeadZoneSwipe() const { return _deadZoneSwipe; }
    void SetDeadZoneSwipe(float v) { _deadZoneSwipe = v; }
    float SwipeDeltaOffset() const { return _swipeDeltaOffset; }
    void SetSwipeDeltaOffset(float v) { _swipeDeltaOffset = v; }
    int DamageWell() const { return _damageWell; }
    void SetDamageWell(int v) { _damageWell = v; }
    int DamagePerSecRun() const { return _damagePerSecRun; }
    void SetDamagePerSecRun(int v) { _damagePerSecRun = v; }
    int DamagePunchGirl() const { return _damagePunchGirl; }
    void SetDamagePunchGirl(int v) { _damagePunchGirl = v; }
    int DamageJumpTrampoline() const { return _damageJumpTrampoline; }
    void SetDamageJumpTrampoline(int v) { _damageJumpTrampoline = v; }
    int DamagePunchWell() const { return _damagePunchWell; }
    void SetDamagePunchWell(int v) { _damagePunchWell = v; }
    int DamageSlide() const { return _damageSlide; }
    void SetDamageSlide(int v) { _damageSlide = v; }
    float DurationTimeScale() const { return _durationTimeScale; }
    void SetDurationTimeScale(float v) { _durationTimeScale = v; }
    float DurationStandUp() const { return _durationStandUp; }
    void SetDurationStandUp(float v) { _durationStandUp = v; }
    float DurationPunchTime() const { return _durationPunchTime; }
    void SetDurationPunchTime(float v) { _durationPunchTime = v; }
    float DurationDamageSlide() const { return _durationDamageSlide; }
    void SetDurationDamageSlide(float v) { _durationDamageSlide = v; }
    float SpeedRotateSlide() const { return _speedRotateSlide; }
    void SetSpeedRotateSlide(float v) { _speedRotateSlide = v; }
    float AnimationSlow() const { return _animationSlow; }
    void SetAnimationSlow(float v) { _animationSlow = v; }
    // Returns a reference to the stored list. Calling SetArraySpeedAnim can reallocate it, so
    // iterators or element references taken earlier must not be used after that call.
    const std::vector<float>& ArraySpeedAnim() const { return _arraySpeedAnim; }
    void SetArraySpeedAnim(const std::vector<float>& v) { _arraySpeedAnim = v; }
    float TapUpSpeed() const { return _tapUpSpeed; }
    void SetTapUpSpeed(float v) { _tapUpSpeed = v; }
    float SpeedDeflationFan() const { return _speedDeflationFan; }
    void SetSpeedDeflationFan(float v) { _speedDeflationFan = v; }
    float SpeedForcePunch() const { return _speedForcePunch; }
    void SetSpeedForcePunch(float v) { _speedForcePunch = v; }
    float ScreenWidth() const { return _screenWidth; }
    void SetScreenWidth(float v) { _screenWidth = v; }
    float TreadmillTime() const { return _treadmillTime; }
    void SetTreadmillTime(float v) { _treadmillTime = v; }
    int PraiseBurger() const { return _praiseBurger; }
    void SetPraiseBurger(int v) { _praiseBurger = v; }
    bool IsRunNew() const { return _isRunNew; }
    void SetIsRunNew(bool v) { _isRunNew = v; }
    // These getters return a pointer to a non-const config even from a const record, so a write
    // through it changes the config itself and not a copy. The caller doesn't own the pointer and
    // must not delete it.
    VibrationConfig* VibrationConfigWellDestoyed() const { return _vibrationConfigWellDestoyed.Get(); }
    VibrationConfig* VibrationConfigTrampoline() const { return _vibrationConfigTrampoline.Get(); }
    VibrationConfig* VibrationConfigCheeseDeath() const { return _vibrationConfigCheeseDeath.Get(); }
    VibrationConfig* VibrationConfigRun() const { return _vibrationConfigRun.Get(); }
    VibrationConfig* VibrationFanRun() const { return _vibrationFanRun.Get(); }

    // The getters from here to DurationDeath have no matching setter; their values come from the
    // fallbacks, from loading, or from a direct write to the member.
    int MinXp() const { return _minXP; }
    int MaxXP() const { return _maxXP; }
    float ClampX() const { return _clampX; }
    float RaycastLenght() const { return _raycastLenght; }
    float SpeedForwardFall() const { return _speedForwardFall; }
    float SpeedSideFall() const { return _speedSideFall; }
    float DurationDeath() const { return _durationDeath; }
    // The easier variants follow the saved switches at every read.
    float JumpAssist() const;
    // Follows the pole switch: with the fallbacks it returns 55 when the switch is on and 50 when
    // it is off.
    float AngleBeam() const;
    // Uses the pole switch too, so it changes together with AngleBeam().
    float SpeedAngleSideBeam() const;
    // The angle is passed unchanged to the curve that the pole switch selects. The sign and range
    // of the angle are the caller's concern, as nothing is clamped before the evaluation.
    float SidePullBeam(float angle) const;
    // Has one curve for both difficulties, so the pole switch does not affect it.
    float InputSensitivityBeam(float angle) const { return _inputSensitivityBeam.Evaluate(angle); }

    // Each member has to be listed here to be loadable. The member name is also the JSON key, as
    // in "_speedForward", so renaming a member means renaming the key in the content, and the
    // spelling has to match exactly. A new member needs both a fallback above and an entry here.
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _minXP);
        ENGINE_SETTINGS_FIELD(f, _maxXP);
        ENGINE_SETTINGS_FIELD(f, _speedForward);
        ENGINE_SETTINGS_FIELD(f, _speedForwardFinish);
        ENGINE_SETTINGS_FIELD(f, _speedForwardDown);
        ENGINE_SETTINGS_FIELD(f, _speedForwardTreadmillDown);
        ENGINE_SETTINGS_FIELD(f, _speedForwardBeamsRotate);
        ENGINE_SETTINGS_FIELD(f, _speedForwardSlide);
        ENGINE_SETTINGS_FIELD(f, _speedForwardFan);
        ENGINE_SETTINGS_FIELD(f, _speedForwardFall);
        ENGINE_SETTINGS_FIELD(f, _speedForwardBeam);
        ENGINE_SETTINGS_FIELD(f, _multiplayForward);
        ENGINE_SETTINGS_FIELD(f, _speedSide);
        ENGINE_SETTINGS_FIELD(f, _speedSideSlide);
        ENGINE_SETTINGS_FIELD(f, _speedSideJump);
        ENGINE_SETTINGS_FIELD(f, _speedSideSneek);
        ENGINE_SETTINGS_FIELD(f, _speedSideFall);
        ENGINE_SETTINGS_FIELD(f, _speedSideBeam);
        ENGINE_SETTINGS_FIELD(f, _maxSpeedSide);
        ENGINE_SETTINGS_FIELD(f, _rotateBeamsSpeed);
        ENGINE_SETTINGS_FIELD(f, _deadZoneSwipe);
        ENGINE_SETTINGS_FIELD(f, _swipeDeltaOffset);
        ENGINE_SETTINGS_FIELD(f, _angleBeam);
        ENGINE_SETTINGS_FIELD(f, _angleBeamEasy);
        ENGINE_SETTINGS_FIELD(f, _inputSensitivityBeam);
        ENGINE_SETTINGS_FIELD(f, _speedAngleSideBeam);
        ENGINE_SETTINGS_FIELD(f, _speedAngleSideBeamEasy);
        ENGINE_SETTINGS_FIELD(f, _sidePullBeam);
        ENGINE_SETTINGS_FIELD(f, _sidePullBeamEasy);
        ENGINE_SETTINGS_FIELD(f, _damageWell);
        ENGINE_SETTINGS_FIELD(f, _damagePerSecRun);
        ENGINE_SETTINGS_FIELD(f, _damagePunchGirl);
        ENGINE_SETTINGS_FIELD(f, _damageJumpTrampoline);
        ENGINE_SETTINGS_FIELD(f, _damagePunchWell);
        ENGINE_SETTINGS_FIELD(f, _damageSlide);
        ENGINE_SETTINGS_FIELD(f, _durationDeath);
        ENGINE_SETTINGS_FIELD(f, _durationTimeScale);
        ENGINE_SETTINGS_FIELD(f, _durationStandUp);
        ENGINE_SETTINGS_FIELD(f, _durationPunchTime);
        ENGINE_SETTINGS_FIELD(f, _durationDamageSlide);
        ENGINE_SETTINGS_FIELD(f, _speedRotateSlide);
        ENGINE_SETTINGS_FIELD(f, _animationSlow);
        ENGINE_SETTINGS_FIELD(f, _arraySpeedAnim);
        ENGINE_SETTINGS_FIELD(f, _tapUpSpeed);
        ENGINE_SETTINGS_FIELD(f, _speedDeflationFan);
        ENGINE_SETTINGS_FIELD(f, _speedForcePunch);
        ENGINE_SETTINGS_FIELD(f, _clampX);
        ENGINE_SETTINGS_FIELD(f, _raycastLenght);
        ENGINE_SETTINGS_FIELD(f, _screenWidth);
        ENGINE_SETTINGS_FIELD(f, _treadmillTime);
        ENGINE_SETTINGS_FIELD(f, _praiseBurger);
        ENGINE_SETTINGS_FIELD(f, _isRunNew);
        ENGINE_SETTINGS_FIELD(f, _jumpAssist);
        ENGINE_SETTINGS_FIELD(f, _jumpAssistEasier);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfigWellDestoyed);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfigTrampoline);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfigCheeseDeath);
        ENGINE_SETTINGS_FIELD(f, _vibrationConfigRun);
        ENGINE_SETTINGS_FIELD(f, _vibrationFanRun);
    }
};

}  // namespace Jolvek
