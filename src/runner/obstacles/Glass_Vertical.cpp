/*
 * Replaces a standing pane with pieces that fly off and shrink. Start works out direction, spin
 * and reach for each entry of `piesesList`, in lists that share its index, so it must run before a
 * burst. GlassBreak is a coroutine that swaps the pane for the pieces, moves them once a frame and
 * hides them at the end. ToGlassBreak starts it at the given x, the A key at the x stored last.
 */
#include "runner/obstacles/Glass_Vertical.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

void Glass_Vertical::Start() {
    if (Engine::GameObject* pane = glass.Get()) pane->SetActive(true);
    if (Engine::GameObject* holder = pieces.Get()) holder->SetActive(false);
    const Engine::Vector3 centre = GetTransform().Position();
    // Directions start one unit behind the wall, so the pieces fan out forward: with the centre at
    // the origin and forward along z, a piece at (1, 1, 0) gets about (0.58, 0.58, 0.58).
    const Engine::Vector3 behind = centre - GetTransform().Forward();
    Engine::Random& random = Engine::Random::Shared();
    velocity.clear();
    velocityAngular.clear();
    gravityFall.clear();
    distMask.clear();
    for (const auto& renderer : piesesList) {
        // A missing piece uses the centre, which keeps the lists in step.
        const Engine::Vector3 at = renderer ? renderer->GetTransform().Position() : centre;
        const Engine::Vector3 away = at - behind;
        const float length = away.Magnitude();
        velocity.push_back(length > 0.0f ? away / length : Engine::Vector3::Zero());
        gravityFall.push_back(0.0f);
        const float spinX = random.Range(-30.0f, 0.0f);
        const float spinY = random.Range(-10.0f, 10.0f);
        const float spinZ = random.Range(-10.0f, 10.0f);
        velocityAngular.emplace_back(spinX, spinY, spinZ);
        distMask.push_back(Engine::Mathf::Clamp01((6.0f - Engine::Vector3::Distance(centre, at)) / 6.0f));
    }
}

void Glass_Vertical::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) StartCoroutine(GlassBreak());
}

void Glass_Vertical::ToGlassBreak(float playerX) {
    // Stored before the start, because GlassBreak reads x before its first wait.
    x = playerX;
    StartCoroutine(GlassBreak());
    if (Engine::GameObject* holder = pieces.Get())
        holder->GetTransform().SetLocalEulerAngles(
            Engine::Vector3(0.0f, float(Engine::Random::Shared().Range(0, 2)), 0.0f));
}

Engine::Routine Glass_Vertical::GlassBreak() {
    Engine::Trace::Write("obstacle", {{"event", "burst"}, {"object", GetGameObject().Name()}, {"x", x}});
    if (Engine::GameObject* pane = glass.Get()) pane->SetActive(false);
    if (Engine::GameObject* holder = pieces.Get()) holder->SetActive(true);
    if (Engine::ParticleSystem* fx = GlassFX.Get()) {
        Engine::Transform& at = fx->GetTransform();
        at.SetLocalPosition(at.LocalPosition() + Engine::Vector3::Right() * x);
        fx->Play();
    }
    if (Engine::GameObject* holder = pieces.Get())
        holder->GetTransform().SetLocalPosition(Engine::Vector3::Right() * x);
    float t = 0.0f;
    for (;;) {
        const float dt = Engine::Time::DeltaTime();
        // `t` runs at twice real time: full size until 0.5, half size at 0.75, gone at 1, which is
        // half a second in.
        const float scale = Engine::Mathf::Clamp01(1.0f - 2.0f * (t - 0.5f));
        // Skips pieces added after Start, which have no values in the other lists.
        const size_t count = std::min(piesesList.size(), distMask.size());
        for (size_t i = 0; i < count; ++i) {
            Engine::MeshRenderer* renderer = piesesList[i].Get();
            if (!renderer) continue;
            Engine::Transform& piece = renderer->GetTransform();
            gravityFall[i] -= 0.196f * dt;
            piece.SetPosition(piece.Position() +
                              (velocity[i] * (20.0f * dt) + Engine::Vector3::Up() * gravityFall[i]) *
                                  distMask[i]);
            piece.Rotate(velocityAngular[i] * (20.0f * dt * distMask[i]), Engine::Space::Self);
            piece.SetLocalScale(Engine::Vector3(scale, scale, scale));
        }
        t += 2.0f * dt;
        co_await Engine::WaitForEndOfFrame();
        // Tested after the wait, so the last step is drawn before the pieces are hidden.
        if (t >= 1.0f) break;
    }
    if (Engine::GameObject* holder = pieces.Get()) holder->SetActive(false);
}
