/*
 * Scrolls a belt's texture and fits its tiling to the belt's length; Start does so once even while
 * inactive, so the tiling is right before activation.
 */
#include "runner/obstacles/Treadmill.h"

#include "engine/core/Time.h"

void Treadmill::Start() {
    Scroll();
}

void Treadmill::Update() {
    if (isActive) Scroll();
}

void Treadmill::Scroll() {
    t += Engine::Time::DeltaTime() * speed;
    Engine::Renderer* belt = rend.Get();
    if (!belt) return;
    auto material = belt->Material();
    if (!material) return;
    material->SetTextureOffset(TEXTURE, Engine::Vector2(0.0f, t));
    Engine::Transform* from = start.Get();
    Engine::Transform* to = end.Get();
    if (!from || !to) return;
    const float length = to->LocalPosition().z - from->LocalPosition().z;
    // A belt 6.203008 long gives 2 x 1.4 = 2.8 repeats.
    material->SetTextureScale(TEXTURE, Engine::Vector2(1.0f, length / TEXTURE_LENGTH * 1.4f));
}
