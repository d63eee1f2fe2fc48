#pragma once
// The base of the scenery movers started by a game command. Performing starts
// the motion (and sends OnStartCommand, plays onStartAudio); from then on,
// every physics step while `activate` is set and the component is enabled,
// `time` advances by direction × step ÷ duration and gives the position by the
// loop type:
// - Once: min(time, 1), 0 below 0; at 1 the component disables itself, sends
//   OnStopCommand and reverses its direction (enabled again, it runs back to 0);
// - PingPong: the triangle 0 -> 1 -> 0 with a period of 2;
// - PingPongBack: as PingPong, sending OnLoopChanged at each end;
// - Repeat: the saw 0 -> 1, restarting.
// PerformTransform(position) of the subclass applies it. SendGameCommand.Exit
// pauses the motion. A Platform among the children is carried along.
#include "effects/GameCommandHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "runner/obstacles/Platform.h"

class SendGameCommand;

class SimpleTransformer : public GameCommandHandler {
public:
    enum class LoopType { Once = 0, PingPong = 1, PingPongBack = 2, Repeat = 3 };

    LoopType loopType = LoopType::Once;
    float duration = 1.0f;
    Engine::AnimationCurve accelCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Authored beside accelCurve for the way back; the motion evaluates accelCurve only.
    Engine::AnimationCurve accelCurveBack = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool activate = false;
    Engine::Ref<SendGameCommand> OnStartCommand;
    Engine::Ref<SendGameCommand> OnStopCommand;
    Engine::Ref<SendGameCommand> OnLoopChanged;
    Engine::Ref<Engine::AudioSource> onStartAudio;
    Engine::Ref<Engine::AudioSource> onEndAudio;
    float previewPosition = 0.0f;
    float time = 0.0f;
    float position = 0.0f;
    float direction = 1.0f;
    float timePingPong = 0.0f;
    Engine::Ref<Platform> m_Platform;

    void PerformInteraction() override;
    virtual void PerformTransform(float p) { (void)p; }
    void TestPlayAudio();

    void Awake() override;
    void FixedUpdate() override;

protected:
    // clamp(accelCurve(p), 0, 1).
    float Factor(float p) const;
};
