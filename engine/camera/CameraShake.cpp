/*
 * Shakes by adding a random offset to the transform and later subtracting exactly that offset,
 * which _applied remembers in between. LateUpdate adds it, and Remove takes it off at the next
 * input phase, at the start of the next LateUpdate or on disable, whichever comes first. The hook
 * reaches every enabled shake through the list that OnEnable and OnDisable maintain.
 */
#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
std::vector<CameraShake*>& Live() {
    static std::vector<CameraShake*> shakes;
    return shakes;
}

// The hook is added once per process, on the first enable, and serves all later shakes.
void EnsureHook() {
    static bool added = false;
    if (added) return;
    added = true;
    Runtime::AddHook(
        FramePhase::Input, [] { CameraShake::RemoveAllOffsets(); }, -1000);
}
}  // namespace

CameraShake* CameraShake::ShakeMain(float intensity, float duration) {
    Camera* main = Camera::Main();
    if (!main) return nullptr;
    return &Shake(*main, intensity, duration);
}

CameraShake& CameraShake::Shake(Camera& camera, float intensity, float duration) {
    GameObject& go = camera.GetGameObject();
    CameraShake* shake = go.GetComponent<CameraShake>();
    if (!shake) shake = &go.AddComponent<CameraShake>();
    shake->Begin(intensity, duration);
    return *shake;
}

void CameraShake::Begin(float intensity, float duration) {
    _intensity = Mathf::Abs(intensity);
    _remaining = Mathf::Max(0.0f, duration);
}

void CameraShake::OnEnable() {
    EnsureHook();
    Live().push_back(this);
}

void CameraShake::OnDisable() {
    Remove();
    std::erase(Live(), this);
}

// Subtracts the offset instead of restoring a saved position, so moves made by other code
// meanwhile survive. Clearing _applied makes a repeated call harmless.
void CameraShake::Remove() {
    if (_applied == Vector3::Zero()) return;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() - _applied);
    _applied = Vector3::Zero();
}

void CameraShake::LateUpdate() {
    Remove();
    if (_remaining <= 0.0f) return;
    auto& r = Random::Shared();
    _applied = Vector3(r.Range(-_intensity, _intensity), r.Range(-_intensity, _intensity),
                       r.Range(-_intensity, _intensity));
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + _applied);
    // Counted down after the offset is applied, so even a duration shorter than one frame shows
    // once.
    _remaining -= Time::DeltaTime();
}

void CameraShake::RemoveAllOffsets() {
    for (CameraShake* s : Live()) s->Remove();
}

}  // namespace Engine
