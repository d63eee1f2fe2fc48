/*
 * Advances a normalised time on each physics step, maps it to a position by loop type and passes
 * that to PerformTransform, where derived movers apply it. PerformInteraction starts the motion;
 * time, direction and activate carry it from step to step.
 */
#include "effects/SimpleTransformer.h"

#include <cmath>

#include "effects/SendGameCommand.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace {
void SendIfSet(const Engine::Ref<SendGameCommand>& command) {
    if (SendGameCommand* c = command.Get()) c->Send();
}
}  // namespace

void SimpleTransformer::Awake() {
    GameCommandHandler::Awake();
    m_Platform = GetComponentInChildren<Platform>(true);
}

void SimpleTransformer::TestPlayAudio() {
    if (Engine::AudioSource* audio = onStartAudio.Get()) audio->Play();
}

void SimpleTransformer::PerformInteraction() {
    activate = true;
    SendIfSet(OnStartCommand);
    TestPlayAudio();
}

float SimpleTransformer::Factor(float p) const {
    return Engine::Mathf::Clamp(accelCurve.Evaluate(p), 0.0f, 1.0f);
}

void SimpleTransformer::FixedUpdate() {
    if (!activate) return;
    // A duration of zero (or less) covers the whole way in one step.
    time += direction * (duration > 0.0f ? Engine::Time::DeltaTime() / duration : 1.0f);
    const auto triangle = [](float t) {
        // Folds t into 0 to 2 and mirrors the second half: 1.5 gives 1 - 0.5 = 0.5. Using floor
        // keeps this true for negative t.
        const float r = t - 2.0f * std::floor(t / 2.0f);
        return 1.0f - std::fabs(r - 1.0f);
    };
    switch (loopType) {
        case LoopType::Once:
            if (time < 0.0f) {
                position = 0.0f;
                break;
            }
            position = std::min(time, 1.0f);
            if (position >= 1.0f) {
                // The end position is still applied below after disabling. With direction
                // reversed, the next enabling runs the way back.
                SetEnabled(false);
                SendIfSet(OnStopCommand);
                direction = -direction;
            }
            break;
        case LoopType::PingPong:
            position = triangle(time);
            break;
        case LoopType::PingPongBack:
            position = triangle(time);
            if (time - timePingPong >= 1.0f) {
                SendIfSet(OnLoopChanged);
                // Dropping the fraction keeps later signals on whole turns: at time 1.04 the mark
                // becomes 1, so the next is due at 2, not 2.04.
                timePingPong = std::trunc(time);
            }
            break;
        case LoopType::Repeat:
            position = time - std::floor(time);
            break;
    }
    PerformTransform(position);
}
