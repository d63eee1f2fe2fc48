#pragma once
// How a ragdoll is built: its total weight (kg, spread over the muscles), the
// layer of the character's own colliders and the layer of the muscles (the two
// are set not to collide with each other).
namespace Engine {

struct RagdollSettings {
    float totalMass = 70.0f;
    int characterLayer = 0;
    int ragdollLayer = 0;
};

}  // namespace Engine
