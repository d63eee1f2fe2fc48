#pragma once
// The wall layer of the multiplier finish: on its first frame, and whenever
// the push-force or the wall upgrade level changes, it removes the walls it
// placed and lays GameSettings.CountViewWell walls anew: the first wall on
// floor first = t x (W - 1) + DefaultUnlockWell - shift - 1, then every t-th
// floor after it (t = ThroughTheAmount, shift as for the floors), never on the
// last floor. The first wall is _pfBarrier, every later one _pfBarrierFake,
// at the layer's position + (x, y, z x floor) of _offsetPoint.
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct GameSettings;

class BarriersAddedFinish : public Engine::Behaviour {
public:
    // The floor numbers that get a wall for these upgrade levels.
    static std::vector<int> WallFloors(const GameSettings& settings, int pushForce, int walls);

    Engine::AssetReference _pfBarrier;
    Engine::AssetReference _pfBarrierFake;
    Engine::Vector3 _offsetPoint{0.0f, 0.0f, 4.5f};

    const std::vector<Engine::Ref<Engine::GameObject>>& WellLists() const { return _wellLists; }
    // Lays the walls for the current upgrade levels (the argument is ignored).
    void UpdateWallFinish(int = 0);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _wellLists;
    Engine::Subscriptions _subscriptions;
};
