#pragma once
// Internal to engine/physics (Bullet's headers are private to this library):
// the Bullet world behind Engine::Physics and the physics components. The
// components hold opaque entries; the world owns them.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider;
class Rigidbody;
class Joint;
class CharacterController;
}  // namespace Engine

namespace Engine::Detail {

inline btVector3 ToBt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

enum class EntryKind { Collider = 1, Body = 2 };

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;  // null once removed (the entry waits for the next flush)
    uint64_t sequence = 0;
    BodyEntry* body = nullptr;  // the body it moves with
    bool hasOwnObject = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static, trigger or controller
    bool inWorld = false;
    bool dirty = true;
    bool trigger = false;
    bool controller = false;
    int layer = 0;
    btTransform localInBody;  // pose in the body's centre-of-mass frame
    Vector3 lastPos;          // the transform as last synced
    Quaternion lastRot;
    float volume = 0.0f;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    uint64_t sequence = 0;
    int depth = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;  // compound child index -> collider
    std::vector<ColliderEntry*> triggers;  // triggers that move with the body
    Vector3 com;
    bool inWorld = false;
    bool dirty = true;
    bool kinematic = false;
    int layer = 0;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 lastPos;
    Quaternion lastRot;
    Vector3 preVelocity;
};

struct JointEntry {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
    bool dirty = true;
};

class PhysicsWorld {
public:
    static constexpr float CONTACT_OFFSET = 0.01f;

    static PhysicsWorld& Get();
    // Destroys the world (entries still held by components are dropped first).
    static void Destroy();

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderChanged(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void BodyChanged(Rigidbody& rb);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void JointChanged(Joint& j);

    // Brings new, removed and changed components into the world.
    void FlushStructure();
    // Pushes moved transforms into the world.
    void SyncTransforms();
    // One fixed step: sync, simulate, write back, report.
    void Step();

    // Settings.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    uint32_t layerCollides[32];
    bool LayersCollide(int a, int b) const;

    // Queries.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q,
                 RaycastHit* hit, std::vector<RaycastHit>* all);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                    QueryTriggerInteraction q, RaycastHit* hit);
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int mask,
                                   QueryTriggerInteraction q, bool firstOnly);
    // Controller sweep against static and kinematic solids; fraction in [0, 1].
    bool SweepSolid(const CharacterController& self, btConvexShape& shape, const btTransform& from,
                    const btTransform& to, float& fraction, Vector3& normal, Vector3& point);
    // Pushes a controller shape out of static and kinematic solids; returns the correction.
    Vector3 Depenetrate(const CharacterController& self, btCollisionShape& shape, const btTransform& pose);
    void ControllerMoved(CharacterController& cc);
    btCollisionShape* ControllerShape(const CharacterController& cc);

    // Lookups for callbacks.
    static ColliderEntry* ColliderOf(const btCollisionObject* object, int childIndex);
    static BodyEntry* BodyOf(const btCollisionObject* object);
    bool QueryAccepts(const ColliderEntry& e, int mask, QueryTriggerInteraction q) const;

    btDiscreteDynamicsWorld& World() { return *_world; }
    float HingeAngle(const Joint& j) const;
    // Brings the body into the world with its current settings (before forces are applied).
    BodyEntry* Prepare(Rigidbody& rb);
    BodyEntry* EntryOf(const Rigidbody& rb) const;

    PhysicsWorld();
    ~PhysicsWorld();

private:
    struct PairState;
    void RebuildCollider(ColliderEntry& e);
    void RebuildBody(BodyEntry& e);
    void RebuildJoint(JointEntry& e);
    void RemoveColliderObject(ColliderEntry& e);
    void RemoveJointConstraint(JointEntry& e);
    void WakeTouching(const btCollisionObject* object);
    BodyEntry* FindBodyFor(const Collider& c) const;
    void PreStep(float dt);
    void ApplySettings(BodyEntry& b, float dt);
    void WriteBack();
    void Report();

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    std::vector<std::unique_ptr<ColliderEntry>> _colliders;  // by sequence
    std::vector<std::unique_ptr<BodyEntry>> _bodies;         // by depth, then sequence
    std::vector<std::unique_ptr<JointEntry>> _joints;
    std::vector<std::unique_ptr<ColliderEntry>> _deadColliders;
    std::vector<std::unique_ptr<BodyEntry>> _deadBodies;
    bool _structureDirty = false;
    bool _bodiesUnsorted = false;
    uint64_t _sequence = 0;
    std::vector<std::unique_ptr<PairState>> _pairs;  // touching pairs of the last step, by key
};

}  // namespace Engine::Detail
