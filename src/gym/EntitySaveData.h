#pragma once
// One built entry of the gym's build plan, as saved in the location's file:
// the level's number and the entry's id (Cost is always 0).
struct EntitySaveData {
    int Level = 0;
    int EntityId = 0;
    int Cost = 0;

    static void Register();
    friend bool operator==(const EntitySaveData&, const EntitySaveData&) = default;
};
