#pragma once
// The runner character's object template, registered by address (PLAYER_TEMPLATE).
namespace Jolvo::Scenes {

// The character's body: a dynamic rigid body of mass 1 (rotation frozen; the
// states turn the model, not the body) with a capsule collider of radius 0.5
// and height 2 standing on its origin, on the "Player" layer and tagged
// "Player"; the handler with the ground mask "Road", the body-size, pickup,
// effect and haptic components, the animations, the ground normal, the rig
// index and the skin loader (the selected skin's rig goes under the "Model"
// child, which is the rotating root; the loader delivers its animation
// controller). The collect hint is an inactive child.
void RegisterPlayerTemplate();

}  // namespace Jolvo::Scenes
