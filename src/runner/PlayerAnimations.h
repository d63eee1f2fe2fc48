#pragma once
// Drives a character's animation controller by name (the runner character,
// rivals, duel fighters and gym characters). Triggers, bools and parameters
// carry the names of AnimationState and AnimationParametrs. With the new
// animation set (the saved variant is not the old one) PunchinWall, BeamWalk
// and RunTreadmill are sent as "PunchinWallNew", "BeamWalkNew" and
// "RunTreadmillNew"; the reset of the previous trigger always uses its plain
// name. The controller is the one the skin delivers (AnimatorChanged), else
// the first animator below the character that has a controller; before there
// is one every call does nothing.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "runner/AnimationParametrs.h"
#include "runner/AnimationState.h"
#include "runner/skins/ITriggeredBySkinChange.h"

namespace Engine {
class Animator;
}

class PlayerAnimations : public Engine::Behaviour, public ITriggeredBySkinChange {
public:
    static constexpr float CROSS_FADE_LENGTH = 0.25f;

    // The animator name of a state (its value name, or the new set's alias).
    static std::string AnimatorName(AnimationState state, bool oldAnimationSet);
    static const char* NameOf(AnimationState state);
    static const char* NameOf(AnimationParametrs parameter);

    // True once the skin has delivered an animation controller.
    bool IsAnimatorReady() const;
    // Resets the previous trigger (unless None), sets the state's trigger (unless None).
    void PlayAnimation(AnimationState state);
    void PlayAnimationBool(AnimationState state, bool active);
    // Cross-fades (length 0.25) into the state on the default layer at a random normalised time.
    void PlayAnimationCrossFade(AnimationState state);
    float GetFloatParametrs(AnimationParametrs parameter) const;
    void ChangeFloatValueAnimation(AnimationParametrs parameter, float value);
    void ChangeIntValueAnimation(AnimationParametrs parameter, int value);
    // Eases the parameter to `speed` over _timeUp (isUp) or _timeSmooth; a running easing is not stopped.
    void ChangeSpeedAnimation(AnimationParametrs parameter, float speed, bool isUp);
    // Stops a running easing, then eases from `from` to `to` over `duration`, starting `startTime` into it.
    void ChangeSpeedAnimation(AnimationParametrs parameter, float from, float to, float duration,
                              float startTime);
    // The first clip playing on layer 0, or "".
    std::string AnimatorClipName() const;
    AnimationState LaterAnimation() const { return _laterAnimation; }
    Engine::Animator* GetAnimator() const;

    void SetTimeSmooth(float seconds) { _timeSmooth = seconds; }
    void SetTimeUp(float seconds) { _timeUp = seconds; }

    void RigDestroyed() override {}
    void RigChanged(const PlayerCharacterSkinSettings&, Engine::Transform&) override {}
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, Engine::Animator& animator) override;
    void SkinChanged() override {}

    void Start() override;

private:
    Engine::Routine EaseParameter(AnimationParametrs parameter, float from, float to, float duration,
                                  float startTime);

    float _timeSmooth = 0.8f;
    float _timeUp = 1.3f;
    Engine::Ref<Engine::Animator> _animator;
    AnimationState _laterAnimation = AnimationState::Idle;
    Engine::RoutineHandle _speedCorutine;
};
