#pragma once
// Added to a skirt by its skin: every frame the receiver's blend shape 0
// follows the sender's blend shape `blendshapeId`, times (difference + 1).
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SkirtBlendShape : public Engine::Behaviour {
public:
    void Update() override;

    Engine::Ref<Engine::SkinnedMeshRenderer> sender;
    Engine::Ref<Engine::SkinnedMeshRenderer> receiver;
    int blendshapeId = 1;
    float difference = 0.0f;
};
