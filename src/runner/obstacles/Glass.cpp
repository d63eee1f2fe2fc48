/*
 * Gathers the pieces once, in Start, and keeps their random factors, spins, tilts and speeds in
 * lists that share the piece's index, so these lists must stay the same length. Update then works
 * through them every frame while `player` is set, either tilting or dropping pieces, and FallStep
 * moves one. Without a character only a fall already begun goes on.
 */
#include "runner/obstacles/Glass.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace {

void Gather(Engine::Transform& parent, std::vector<Engine::Ref<Engine::Transform>>& out) {
    for (Engine::Transform* child : parent.Children()) {
        if (child->GetGameObject().Name() == Glass::PIECE_NAME) out.emplace_back(child);
        // The search goes on below a piece that matched, so pieces nested in pieces are gathered
        // too, parent first.
        Gather(*child, out);
    }
}

}  // namespace

void Glass::Start() {
    pieses.clear();
    Gather(GetTransform(), pieses);
    Engine::Random& random = Engine::Random::Shared();
    randPiesesRot.clear();
    velocityAngular.clear();
    for (size_t i = 0; i < pieses.size(); ++i) {
        // Named values fix the order of the draws; as arguments of one call they could be
        // evaluated in any order, and the same seed could give other rotations.
        const float a = random.Range(-1.0f, 1.0f);
        const float b = random.Range(-1.0f, 1.0f);
        const float c = random.Range(-1.0f, 1.0f);
        randPiesesRot.emplace_back(a, b, c);
        const float x = random.Range(-20.0f, 0.0f);
        const float y = random.Range(-10.0f, 10.0f);
        const float z = random.Range(-10.0f, 10.0f);
        velocityAngular.emplace_back(x, y, z);
    }
    level.assign(pieses.size(), 0.0f);
    speed.assign(pieses.size(), 0.0f);
}

// Height is left out, so a piece that has begun to fall does not leave the circle by dropping.
float Glass::Distance(const Engine::Transform& piece, const Engine::Transform& character) const {
    const Engine::Vector3 p = character.Position();
    const Engine::Vector3 q = piece.Position();
    const float dx = p.x - q.x;
    const float dz = p.z + 1.0f - q.z;
    return Engine::Mathf::Sqrt(dx * dx + dz * dz);
}

void Glass::FallStep(size_t index) {
    Engine::Transform* piece = pieses[index].Get();
    if (!piece) return;
    speed[index] += Engine::Time::FixedDeltaTime() * 12.8f;
    const float dt = Engine::Time::DeltaTime();
    piece->Translate(Engine::Vector3::Up() * (-speed[index] * dt), Engine::Space::World);
    piece->Rotate(velocityAngular[index] * (speed[index] * dt), Engine::Space::Self);
}

void Glass::Update() {
    const float now = Engine::Time::GameTime();
    Engine::Transform* character = player.Get();
    if (!character) {
        if (_isBreaking && now - _time <= _timeDuration)
            for (size_t i = 0; i < pieses.size(); ++i) FallStep(i);
        return;
    }
    for (size_t i = 0; i < pieses.size(); ++i) {
        // With steps {0, 5, 10, 15, 20, 25} a weight of 12 covers three, which gives level 2; a
        // weight below the first step gives -1, for which no piece is near enough to tilt.
        fractureMagnitude = int(std::count_if(_weightRange.begin(), _weightRange.end(),
                                              [&](int w) { return w <= weightPlayer; })) -
                            1;
        Engine::Transform* piece = pieses[i].Get();
        if (!piece) continue;
        const float d = Distance(*piece, *character);
        if ((fractureMagnitude == _maxBreak || _isBreaking) && _isDestroyed) {
            _time = now;
            _isBreaking = true;
            radFall += Engine::Time::FixedDeltaTime() * 0.2f;
            if (d < radFall) FallStep(i);
        } else if (_maxBreak > 0 && d < maxRad * float(fractureMagnitude) / float(_maxBreak)) {
            // At level 2 of 5 with `maxRad` 4 the reach is 1.6 units, and a piece 1 unit away
            // tilts by 0.75 x 2 x 2 = 3.
            const float tilt = Engine::Mathf::Clamp01(1.0f - d / maxRad) * 2.0f * float(fractureMagnitude);
            level[i] = std::max(level[i], tilt);
            const Engine::Vector3& factor = randPiesesRot[i];
            piece->SetLocalEulerAngles(Engine::Vector3(factor.x * level[i], level[i], factor.z * level[i]));
        }
    }
    if (fractureMagnitude != _tracedMagnitude || _isBreaking != _tracedBreaking) {
        _tracedMagnitude = fractureMagnitude;
        _tracedBreaking = _isBreaking;
        Engine::Trace::Write("obstacle", {{"event", _isBreaking ? "glass falls" : "crack"},
                                          {"object", GetGameObject().Name()},
                                          {"level", fractureMagnitude}});
    }
    if (!isBrocken) {
        isBrocken = true;
        for (size_t i = 0; i < pieses.size(); ++i)
            if (Engine::Transform* piece = pieses[i].Get()) {
                // At level 2 a piece 3 units away has fade 0.5 and turns by its factors x 2; from
                // 6 units on the angles are zero.
                const float fade = Engine::Mathf::Clamp01(1.0f - Distance(*piece, *character) / 6.0f);
                piece->SetLocalEulerAngles(randPiesesRot[i] * (2.0f * float(fractureMagnitude) * fade));
            }
    }
}
