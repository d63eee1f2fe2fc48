/*
 * Turns a height curve into position offsets by giving a pure animation a function to call with
 * its progress. One animation object is made on first use and serves every later arc.
 */
#include "runner/JumpFx.h"

#include "engine/scene/Ref.h"

void JumpFx::Start() {
    Playtime();
}

PureAnimation& JumpFx::Playtime() {
    if (!_playtime) _playtime = std::make_unique<PureAnimation>(this);
    return *_playtime;
}

PureAnimation& JumpFx::PlayAnimations(Engine::Transform* jumper, float duration,
                                      Engine::AnimationCurve curveY) {
    PureAnimation& playtime = Playtime();
    // The arc's updater ends with this component (it owns the pure animation).
    playtime.Play(duration, [this, jumper = Engine::Ref<Engine::Transform>(jumper),
                             curve = std::move(curveY)](float progress) {
        // An empty jumper reference counts as upright. With height 2 and a curve value of 0.5 the
        // offset is 1, or -1 for a jumper upside down.
        const float up = jumper ? jumper->Up().y : 1.0f;
        return TransformChanges(Engine::Vector3(0.0f, _height * curve.Evaluate(progress) * up, 0.0f),
                                Engine::Vector3::One());
    });
    return playtime;
}
