#pragma once
// The game's physics layers, named in one place: the road the character's
// ground rays look for, the character itself, the enemy and its ragdoll, the
// glass pieces, and the gym's tap areas. Level objects that the character
// stands on go on ROAD.
namespace Jolvo::Scenes {

class GameLayers {
public:
    static constexpr int ROAD = 8;
    static constexpr int PLAYER = 9;
    static constexpr const char* ROAD_NAME = "Road";
    static constexpr const char* PLAYER_NAME = "Player";
    // The finish enemy's own colliders and its ragdoll's bodies.
    static constexpr int ENEMY = 10;
    static constexpr int RAGDOLL = 11;
    static constexpr const char* ENEMY_NAME = "Enemy";
    static constexpr const char* RAGDOLL_NAME = "Ragdoll";
    // The glass obstacles' pieces: the character's body never collides with them.
    static constexpr int GLASS = 12;
    static constexpr const char* GLASS_NAME = "Glass";
    // The gym's tap areas (the assistant), the only layer a tap's ray looks for.
    static constexpr int GUEST_UI = 13;
    static constexpr const char* GUEST_UI_NAME = "GuestUI";

    // Names the layers (again harmless).
    static void Define();
};

}  // namespace Jolvo::Scenes
