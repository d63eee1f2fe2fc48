#pragma once
// The physics world's settings and queries. Queries see every collider in the
// world, those created this frame included, at the poses of the last step (or
// of their creation); Physics::SyncTransforms() makes them see moved colliders
// at once.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr int IGNORE_RAYCAST_LAYER = 1 << 2;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~IGNORE_RAYCAST_LAYER;
    static constexpr int ALL_LAYERS = -1;

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Whether queries hit triggers when they say UseGlobal (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The layer collision matrix: colliders on two ignored layers neither touch nor report.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DEFAULT_RAYCAST_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere moving along the direction touches.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DEFAULT_RAYCAST_LAYERS,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping the volume, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
        int layerMask = ALL_LAYERS, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DEFAULT_RAYCAST_LAYERS,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Runs one physics step now, with its callbacks (the frame loop does this every
    // fixed step; tools and benchmarks may call it directly).
    static void Simulate();

    // Pushes moved transforms into the world now (the step does it anyway).
    static void SyncTransforms();

    // Empties the world and restores the default settings (gravity (0, -9.81, 0),
    // full collision matrix, queries hit triggers). The test driver calls it once
    // the scenes are gone; components still alive stay out of the world until
    // they are enabled again.
    static void Reset();
};

}  // namespace Engine
