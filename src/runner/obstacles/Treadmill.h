#pragma once
// A treadmill's belt: on its first frame, and every frame while active, the
// belt scrolls (`t` grows by frame time x `speed`): its material's texture
// "_Texture" takes the offset (0, t) and the scale (1, belt length / 3.101504
// x 1.4), the belt length being end's local z minus start's. Activate and
// Deactive switch it on and off (ActivatedLogicObstacle, DeactiveLogicObject).
#include "engine/anim/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Treadmill : public Engine::Behaviour {
public:
    static constexpr const char* TEXTURE = "_Texture";
    // The belt length that one texture repeat (times 1.4) covers.
    static constexpr float TEXTURE_LENGTH = 3.101504f;

    Engine::Ref<Engine::Renderer> rend;
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    float t = 0.0f;
    float speed = 6.0f;
    bool isActive = false;

    void Activate() { isActive = true; }
    void Deactive() { isActive = false; }

    void Start() override;
    void Update() override;

private:
    void Scroll();
};
