/*
 * Keeps a Bullet world in step with the scene's colliders, bodies and joints, and turns contacts
 * into callbacks. Components are registered as entries, and most changes only mark an entry dirty;
 * the Bullet objects are rebuilt together by FlushStructure before a step or query needs them. A
 * step copies moved transforms in, applies body settings, simulates, writes poses back and then
 * reports enter, stay and exit by comparing this step's pairs with the last. Bullet places a body
 * at its centre of mass while the scene uses the object's origin, so poses are converted on each
 * way through. Removed entries stay alive until the next flush, because Bullet objects and other
 * entries may still point at them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine::Detail {
namespace {

// Holds the single world. It is null before the first Get and after Destroy, which is why the
// frame hook and the near callback check it instead of calling Get and creating a world by
// accident.
std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
// Kept outside the world so that it outlives it: after Destroy and a new Get the old hook still
// serves, and a second one would step the world twice a frame.
bool g_hookRegistered = false;

// Exact comparison on purpose. The stored values are read back from the same transform, so an
// untouched object compares equal, and even the smallest move made by other code is noticed.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
Vector3 Abs(Vector3 v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}
float Component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Moves the origin to the centre of mass, giving pos + rot * com. With pos (1, 0, 0), no rotation
// and com (0, 0.5, 0) the Bullet origin becomes (1, 0.5, 0); WriteBack subtracts the same offset
// again.
btTransform BodyPose(Vector3 pos, Quaternion rot, Vector3 com) {
    btTransform t(ToBt(rot), ToBt(pos));
    t.setOrigin(t * ToBt(com));
    return t;
}

// World pose of a collider's shape (controllers stay upright).
btTransform ColliderPose(const Collider& c, bool upright) {
    const Transform& t = c.GetTransform();
    Quaternion rot = t.Rotation();
    // The centre is scaled before it is rotated, since it is given in the object's local space:
    // (0, 1, 0) under scale 2 lies two units along the object's own up axis.
    Vector3 pos = t.Position() + rot * Vector3::Scale(c.Center(), t.LossyScale());
    // For upright shapes only the orientation is dropped; the centre offset above still turns with
    // the object.
    return btTransform(upright ? btQuaternion::getIdentity() : ToBt(rot), ToBt(pos));
}

// Scale is baked into the dimensions, so a change of scale needs a new shape. The volume handed
// back serves as the collider's weight when a body's centre of mass is computed. The minimum keeps
// flat or zero-sized shapes from becoming degenerate.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, Vector3 scale, float& volume) {
    const float minimum = 0.001f;
    scale = Abs(scale);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Size (1, 2, 1) under scale (2, 1, -3) gives half extents (1, 1, 1.5) and a volume of
            // 8 * 1.5 = 12; the mirrored axis counts by its absolute value.
            Vector3 half = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
            half = Vector3::Max(half, Vector3(minimum, minimum, minimum));
            volume = 8.0f * half.x * half.y * half.z;
            return std::make_unique<btBoxShape>(ToBt(half));
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale (1,
            // 3, 2) becomes 1.5. The factor in the next line is 4/3 of pi.
            float r = std::max(std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z}), minimum);
            volume = 4.18879f * r * r * r;
            return std::make_unique<btSphereShape>(r);
        }
        case ColliderShape::Kind::Capsule: {
            int axis = s.direction;
            float axial = Component(scale, axis);
            // The two axes across the capsule are found by counting on from its own: for axis 2
            // they are 0 and 1. The larger of them scales the radius, and the long axis scales the
            // height.
            float radial = std::max(Component(scale, (axis + 1) % 3), Component(scale, (axis + 2) % 3));
            float r = std::max(std::fabs(s.radius) * radial, minimum);
            // The height includes both round ends, while Bullet takes only the cylinder between
            // them. Height 2 with radius 0.5 leaves a cylinder of 1. Height 0.5 with that radius
            // is raised to 1, leaving a cylinder of 0, which is a plain sphere.
            float h = std::max(std::fabs(s.height) * axial, 2.0f * r);
            float cylinder = h - 2.0f * r;
            volume = 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Convex: {
            auto hull = std::make_unique<btConvexHullShape>();
            Vector3 lo = Vector3::PositiveInfinity(), hi = Vector3::NegativeInfinity();
            for (Vector3 p : s.points) {
                Vector3 q = Vector3::Scale(p, scale);
                lo = Vector3::Min(lo, q);
                hi = Vector3::Max(hi, q);
                // Passing false puts off the bounds update for each point; the single
                // recalcLocalAabb after the loop does it once and must not be left out.
                hull->addPoint(ToBt(q), false);
            }
            hull->recalcLocalAabb();
            Vector3 size = hi - lo;
            // The bounding box stands in for the hull's volume, which is enough for a weight. For
            // the points of a pyramid 2 wide and 2 high it gives 8.
            volume = std::max(size.x * size.y * size.z, minimum);
            return hull;
        }
    }
    // Reached only for a kind the switch does not handle. The zero volume keeps this tiny sphere
    // from shifting the body's centre of mass.
    volume = 0;
    return std::make_unique<btSphereShape>(minimum);
}

// One view of either kind of Bullet object, so that filters need not care whether they meet a
// body's compound or a single collider. An object with neither kind of entry keeps the defaults.
struct Side {
    BodyEntry* body = nullptr;
    bool trigger = false;
    bool controller = false;
    bool dynamic = false;
    int layer = 0;
};

Side SideOf(const btCollisionObject* o) {
    Side s;
    // A body's compound holds solid colliders only, so the trigger flag stays false here. Its
    // solid children all take part under the layer of the body's object, not their own.
    if (o->getUserIndex() == int(EntryKind::Body)) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        s.body = b;
        s.dynamic = !b->kinematic;
        s.layer = b->layer;
    } else if (o->getUserIndex() == int(EntryKind::Collider)) {
        auto* c = static_cast<ColliderEntry*>(o->getUserPointer());
        s.body = c->body;
        s.trigger = c->trigger;
        s.controller = c->controller;
        s.layer = c->layer;
    }
    return s;
}

// Which pairs the broadphase keeps: not two colliders of one body, at least one
// body (or controller) involved, and for two solids at least one dynamic body.
struct PairFilter : btOverlapFilterCallback {
    // Bullet asks this when two bounding boxes begin to overlap and then remembers the pair. A
    // change of trigger, body or kinematic state therefore takes effect by removing the object and
    // adding it again, as the rebuild functions do.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Side a = SideOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        Side b = SideOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        // A trigger on a body has its own Bullet object but points to the same body, so this also
        // keeps it from reporting the body it belongs to.
        if (a.body && a.body == b.body) return false;
        bool bodyA = a.body || a.controller, bodyB = b.body || b.controller;
        if (!bodyA && !bodyB) return false;
        // Tested before the dynamic rule, so that a kinematic body inside a static trigger is
        // still reported. Two solids without a dynamic body between them could not push each
        // other, and that pair is dropped.
        if (a.trigger || b.trigger) return true;
        return a.dynamic || b.dynamic;
    }
};

// The layer matrix is checked every step, so layer changes take effect at once.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    Side a = SideOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    Side b = SideOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    auto& world = Instance();
    // Ignored pairs stay in the broadphase and are skipped here, so no removal or new insertion is
    // needed when the matrix changes.
    if (world && !world->LayersCollide(a.layer, b.layer)) {
        if (pair.m_algorithm) {
            // Contacts left from before the layers were ignored would otherwise stay in the
            // manifolds, and Report would keep treating the pair as touching.
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A missing entry, a collider that has gone and a collider without a material all use the same
// default. It is static, so the returned reference stays valid.
const PhysicMaterial& MaterialOf(const ColliderEntry* e) {
    static const PhysicMaterial fallback;
    if (e && e->collider && e->collider->SharedMaterial()) return *e->collider->SharedMaterial();
    return fallback;
}

// Bullet calls this when it adds a contact point for an object with the custom material flag. The
// index picks the child within a compound, so two colliders on one body can have different
// materials. The values set here replace the ones Bullet combined itself.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
    const PhysicMaterial& a = MaterialOf(PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0));
    const PhysicMaterial& b = MaterialOf(PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1));
    cp.m_combinedFriction = PhysicMaterial::Combine(a.DynamicFriction(), a.FrictionCombine(),
                                                    b.DynamicFriction(), b.FrictionCombine());
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(a.Bounciness(), a.BounceCombine(), b.Bounciness(), b.BounceCombine());
    return true;
}

// Bullet damping d gives v * (1 - d)^dt; drag gives v / (1 + drag * dt).
float DampingFor(float drag, float dt) {
    // With drag 1 and dt 0.02 one step has to scale speed by 1 / 1.02 = 0.980. That gives d = 1 -
    // 0.980^50, about 0.628, and Bullet's (1 - 0.628)^0.02 is 0.980 again. Zero drag or a zero
    // step returns early, which also avoids dividing by dt.
    if (drag <= 0 || dt <= 0) return 0;
    float d = 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    return std::clamp(d, 0.0f, 1.0f);
}

// A physics callback under the engine's error policy; the receiver may destroy itself.
template <class F>
void Safely(Ref<Behaviour>& b, const char* what, F&& f) {
    // The name is looked up through the Ref and not through a raw pointer, so a behaviour that
    // destroyed itself in its own callback can still be described.
    Guard::Call(
        what, [&b] { return b ? b->Name() : std::string("a destroyed object"); }, std::forward<F>(f));
}

// Live behaviours on the collider's object, then on its body's object when that is another one.
std::vector<Ref<Behaviour>> Receivers(Collider& c) {
    // Collected into a list before any callback runs, because callbacks may add, remove or destroy
    // components and would upset a loop over the live list. For the same reason the caller checks
    // each entry again before using it.
    std::vector<Ref<Behaviour>> out;
    auto collect = [&](GameObject& go) {
        for (auto& comp : go.Components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->IsActiveAndEnabled())
                out.emplace_back(b);
    };
    collect(c.GetGameObject());
    // The test for a different object prevents double calls when collider and body sit on the same
    // one.
    if (Rigidbody* rb = c.AttachedRigidbody(); rb && &rb->GetGameObject() != &c.GetGameObject())
        collect(rb->GetGameObject());
    return out;
}

// A coarse first check. A body is let through whatever the mask, because its children may be on
// different layers; the exact check per child follows in the callbacks once the hit child is
// known.
bool Accepts(const PhysicsWorld& w, const btCollisionObject* o, int mask, QueryTriggerInteraction q) {
    if (o->getUserIndex() == int(EntryKind::Collider)) {
        auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
        return e->collider && w.QueryAccepts(*e, mask, q);
    }
    return o->getUserIndex() == int(EntryKind::Body);
}

// Works in two modes. Without a list it keeps the closest hit and narrows the search as it goes;
// with a list it collects each accepted hit and leaves sorting to Raycast.
struct RayCallback : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world = nullptr;
    int mask = 0;
    QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal;
    std::vector<RaycastHit>* all = nullptr;
    btVector3 from, to;
    float length = 0;
    RaycastHit best;
    bool any = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, query);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet passes the index of the child hit in the triangle field. Without
        // shape information -1 is used, which ColliderOf maps to the first child.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = PhysicsWorld::ColliderOf(r.m_collisionObject, index);
        // Returning the fraction unchanged makes the ray carry on as if this object were not
        // there, so a filtered child does not hide what lies behind it.
        if (!e || !e->collider || !world->QueryAccepts(*e, mask, query)) return m_closestHitFraction;
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        // The fraction runs from 0 to 1 along the ray: 0.045 of a ray 100 long is a distance of
        // 4.5.
        RaycastHit hit(FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n), r.m_hitFraction * length,
                       e->collider);
        any = true;
        if (all) {
            all->push_back(hit);
            // Leaving the limit where it was keeps Bullet from discarding objects farther away;
            // returning the hit's fraction would lose them.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            best = hit;
        }
        return m_closestHitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world = nullptr;
    int mask = 0;
    QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal;
    float length = 0;
    RaycastHit best;
    bool any = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, query);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, index);
        if (!e || !e->collider || !world->QueryAccepts(*e, mask, query)) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        m_closestHitFraction = r.m_hitFraction;
        // The fraction gives the distance travelled by the centre of the swept shape, not the
        // distance to the touching point. Bullet passes the hit point in world space here in spite
        // of the field's name.
        best = RaycastHit(FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * length, e->collider);
        any = true;
        return m_closestHitFraction;
    }
};

// Static and kinematic solids a controller meets (not itself, triggers or dynamic bodies).
bool ControllerBlocks(const PhysicsWorld& w, const ColliderEntry& self, const btCollisionObject* o) {
    if (o == self.object.get()) return false;
    Side s = SideOf(o);
    if (o->getUserIndex() == 0 || s.trigger || s.dynamic) return false;
    return w.LayersCollide(self.layer, s.layer);
}

// Finds the first surface that stops a controller's move. Faces the motion does not run into are
// left out, or the ground a controller stands on would stop it at fraction 0 on each sideways
// move.
struct ControllerSweep : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world = nullptr;
    const ColliderEntry* self = nullptr;
    // Its direction decides which faces count: normal and motion must have a dot product of -0.1
    // or less, an approach steeper than about 6 degrees. Walking along a floor gives 0 and is let
    // through; falling onto it gives -1 and hits.
    btVector3 motion;
    btVector3 normal;
    btVector3 point;
    bool any = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ControllerBlocks(*world, *self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Moving away from it, or grazing along a face it already touches.
        if (n.length2() == 0 || n.normalized().dot(motion.normalized()) > -0.1f) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n.length2() > 0 ? n.normalized() : n;
        point = r.m_hitPointLocal;
        any = true;
        return m_closestHitFraction;
    }
};

// Looks through the contacts of a probe shape for the deepest one and keeps the direction that
// leads out of it. Depth is stored as a positive number, while Bullet's distance is negative when
// shapes overlap.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world = nullptr;
    const ColliderEntry* self = nullptr;
    const btCollisionObject* probe = nullptr;
    float depth = 0;
    btVector3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ControllerBlocks(*world, *self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = cp.getDistance();
        if (d >= -depth || d >= 0) return 0;
        depth = -d;
        // Bullet's normal points from the second object towards the first. It is used as it stands
        // if the probe is the first object and turned round if it is the second, so the push leads
        // the probe out.
        push = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world = nullptr;
    const btCollisionObject* probe = nullptr;
    int mask = 0;
    QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal;
    // Keyed by sequence, which does two jobs: a collider touched at several points is listed once,
    // and the results come out in order of registration instead of Bullet's internal order.
    std::map<uint64_t, Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, query);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports near misses within its margins as contacts with a positive distance;
        // those are not overlaps.
        if (cp.getDistance() > 0) return 0;
        ColliderEntry* e = w0->getCollisionObject() == probe
                               ? PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1)
                               : PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0);
        if (e && e->collider && world->QueryAccepts(*e, mask, query)) found.emplace(e->sequence, e->collider);
        return 0;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Lifetime

PhysicsWorld& PhysicsWorld::Get() {
    auto& w = Instance();
    if (!w) {
        w = std::make_unique<PhysicsWorld>();
        if (!g_hookRegistered) {
            g_hookRegistered = true;
            Runtime::AddHook(FramePhase::Physics, [] {
                // The world is looked up anew in each frame. A captured pointer would dangle after
                // Destroy and would miss a world created later.
                if (auto& world = Instance()) world->Step();
            });
        }
    }
    return *w;
}

void PhysicsWorld::Destroy() {
    Instance().reset();
}

PhysicsWorld::PhysicsWorld() {
    // All bits set means that each layer collides with each other one until told otherwise.
    for (auto& row : layerCollides) row = 0xFFFFFFFFu;
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    _dispatcher->setNearCallback(NearCallback);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get());
    _filter = std::make_unique<PairFilter>();
    // Bullet keeps raw pointers to the filter, the dispatcher, the broadphase and the solver, so
    // these members have to outlive the Bullet world.
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _world->setGravity(btVector3(0, 0, 0));  // every body gets its own gravity
    gContactAddedCallback = ContactAdded;
}

// Order matters throughout. Joints go first because their constraints refer to bodies, then
// colliders and bodies leave the world, and only then is the world itself freed, ahead of the
// shapes, solver, broadphase and dispatcher it uses. Clearing each component's entry pointer turns
// its later remove call into a no-op.
PhysicsWorld::~PhysicsWorld() {
    for (auto& j : _joints) {
        RemoveJointConstraint(*j);
        if (j->joint) j->joint->_entry = nullptr;
    }
    for (auto& c : _colliders) {
        RemoveColliderObject(*c);
        if (c->collider) c->collider->_entry = nullptr;
    }
    for (auto& b : _bodies) {
        if (b->inWorld) _world->removeRigidBody(b->body.get());
        if (b->rigidbody) b->rigidbody->_entry = nullptr;
    }
    _pairs.clear();
    _world.reset();
    _joints.clear();
    _bodies.clear();
    _deadBodies.clear();
    _colliders.clear();
    _deadColliders.clear();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _config.reset();
    // The callback is one global for the whole of Bullet, so it is cleared only if it is still
    // ours.
    if (gContactAddedCallback == ContactAdded) gContactAddedCallback = nullptr;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // A layer outside 0 to 31 collides with everything, and the check also keeps the array index
    // and the shift in range. Only row a is read, so both halves of the matrix have to agree,
    // because Bullet may hand over a pair in either order.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerCollides[a] >> b) & 1u;
}

bool PhysicsWorld::QueryAccepts(const ColliderEntry& e, int mask, QueryTriggerInteraction q) const {
    // The layer is read from the object and not from the entry's copy, which is refreshed only by
    // a step or rebuild; a query may come in between. The caller has to make sure that the
    // collider still exists.
    int layer = e.collider->GetGameObject().Layer();
    // Mask 256 has only bit 8 set and so accepts layer 8 alone. Unlike in LayersCollide, a layer
    // out of range is rejected.
    if (layer < 0 || layer > 31 || !((uint32_t(mask) >> layer) & 1u)) return false;
    bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    return !e.trigger || triggers;
}

ColliderEntry* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == int(EntryKind::Collider))
        return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() == int(EntryKind::Body)) {
        auto* b = static_cast<BodyEntry*>(object->getUserPointer());
        if (b->children.empty()) return nullptr;
        // Children are stored in the order in which RebuildBody adds them to the compound, so
        // Bullet's child index fits directly. An index out of range falls back to the first child,
        // so a hit on the body still names a collider.
        if (childIndex < 0 || childIndex >= int(b->children.size())) childIndex = 0;
        return b->children[size_t(childIndex)];
    }
    return nullptr;
}

BodyEntry* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    if (object && object->getUserIndex() == int(EntryKind::Body))
        return static_cast<BodyEntry*>(object->getUserPointer());
    return nullptr;
}

BodyEntry* PhysicsWorld::EntryOf(const Rigidbody& rb) const {
    return rb._entry;
}

// ---------------------------------------------------------------------------
// Registration

struct PhysicsWorld::PairState {
    // One touching pair as it stood after the last report. The smaller sequence always comes
    // first, and the list of pairs is kept sorted by both keys, which the merge in Report depends
    // on. The Refs go empty by themselves if a collider dies.
    uint64_t ka = 0, kb = 0;
    Ref<Collider> a, b;
    bool trigger = false;
};

void PhysicsWorld::AddCollider(Collider& c) {
    if (c._entry) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    // Numbers come from one counter shared with the bodies and are not reused. A collider that
    // leaves and returns gets a new one, so its overlap counts as new and begins with an enter.
    e->sequence = ++_sequence;
    e->controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    c._entry = e.get();
    _colliders.push_back(std::move(e));
    _structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ColliderEntry* e = c._entry;
    if (!e) return;
    c._entry = nullptr;
    uint64_t seq = e->sequence;
    // Forgetting the pairs here is what keeps a removed collider from producing an exit at the
    // next report.
    std::erase_if(_pairs,
                  [seq](const std::unique_ptr<PairState>& p) { return p->ka == seq || p->kb == seq; });
    RemoveColliderObject(*e);
    if (e->body) {
        // The body's compound still contains this shape until the next flush rebuilds it. Whatever
        // rested on the body is woken now, or it could go on sleeping in mid-air.
        e->body->dirty = true;
        if (e->body->inWorld) WakeTouching(e->body->body.get());
    }
    e->collider = nullptr;
    auto it = std::find_if(_colliders.begin(), _colliders.end(), [e](auto& p) { return p.get() == e; });
    if (it != _colliders.end()) {
        // The entry is parked, not freed: the compound still points at its shape and the body's
        // child list at the entry. FlushStructure frees it after the rebuild.
        _deadColliders.push_back(std::move(*it));
        _colliders.erase(it);
    }
    _structureDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider& c) {
    ColliderEntry* e = c._entry;
    if (!e) return;
    if (e->trigger != c.IsTrigger()) {
        // Switching between trigger and solid drops the old pairs, so the next contact begins with
        // an enter of the new kind and no exit is sent for the old one.
        uint64_t seq = e->sequence;
        std::erase_if(_pairs,
                      [seq](const std::unique_ptr<PairState>& p) { return p->ka == seq || p->kb == seq; });
    }
    e->dirty = true;
    _structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb._entry) return;
    auto b = std::make_unique<BodyEntry>();
    b->rigidbody = &rb;
    b->sequence = ++_sequence;
    // Depth is the number of ancestors. It is used to sort bodies so that parents are handled
    // before their children.
    for (Transform* t = rb.GetTransform().Parent(); t; t = t->Parent()) ++b->depth;
    b->compound = std::make_unique<btCompoundShape>();
    // Bullet takes mass 0 to mean a body that forces cannot move. The empty compound and the rough
    // inertia are only there so that the body can be constructed; RebuildBody replaces both.
    btRigidBody::btRigidBodyConstructionInfo info(rb.IsKinematic() ? 0.0f : rb.Mass(), nullptr,
                                                  b->compound.get(),
                                                  btVector3(1, 1, 1) * (rb.IsKinematic() ? 0.0f : rb.Mass()));
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserPointer(b.get());
    b->body->setUserIndex(int(EntryKind::Body));
    // Velocities set while the component had no entry are carried over; RemoveBody saves them
    // back, so a body that is disabled and enabled again keeps its motion.
    b->body->setLinearVelocity(ToBt(rb._velocity));
    b->body->setAngularVelocity(ToBt(rb._angularVelocity));
    b->kinematic = rb.IsKinematic();
    b->layer = rb.GetGameObject().Layer();
    rb._entry = b.get();
    _bodies.push_back(std::move(b));
    _bodiesUnsorted = true;
    _structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyEntry* b = rb._entry;
    if (!b) return;
    rb._entry = nullptr;
    rb._velocity = FromBt(b->body->getLinearVelocity());
    rb._angularVelocity = FromBt(b->body->getAngularVelocity());
    for (auto& j : _joints)
        if (j->a == b || j->b == b) {
            // A constraint holds references to its bodies and must go before they do. The joint's
            // entry stays and is marked dirty, so it is connected again if the body comes back.
            RemoveJointConstraint(*j);
            j->dirty = true;
        }
    if (b->inWorld) {
        // Done before the removal, because removing the body also drops the contact manifolds that
        // WakeTouching searches.
        WakeTouching(b->body.get());
        _world->removeRigidBody(b->body.get());
        b->inWorld = false;
    }
    b->rigidbody = nullptr;
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [b](auto& p) { return p.get() == b; });
    if (it != _bodies.end()) {
        // Collider entries still point at this body, and FlushStructure marks the old body dirty
        // when it moves them elsewhere, so the memory has to last until then.
        _deadBodies.push_back(std::move(*it));
        _bodies.erase(it);
    }
    _structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
    if (!rb._entry) return;
    rb._entry->dirty = true;
    _structureDirty = true;
}

void PhysicsWorld::AddJoint(Joint& j) {
    if (j._entry) return;
    auto e = std::make_unique<JointEntry>();
    e->joint = &j;
    j._entry = e.get();
    _joints.push_back(std::move(e));
    _structureDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    JointEntry* e = j._entry;
    if (!e) return;
    j._entry = nullptr;
    RemoveJointConstraint(*e);
    std::erase_if(_joints, [e](auto& p) { return p.get() == e; });
}

void PhysicsWorld::JointChanged(Joint& j) {
    if (!j._entry) return;
    j._entry->dirty = true;
    _structureDirty = true;
}

void PhysicsWorld::RemoveColliderObject(ColliderEntry& e) {
    if (e.object && e.inWorld) {
        // Neighbours have to be woken while the manifolds still exist. The Bullet object itself is
        // kept so that a rebuild can use it again.
        WakeTouching(e.object.get());
        _world->removeCollisionObject(e.object.get());
    }
    e.inWorld = false;
}

void PhysicsWorld::RemoveJointConstraint(JointEntry& e) {
    if (e.constraint) _world->removeConstraint(e.constraint.get());
    e.constraint.reset();
    e.a = e.b = nullptr;
}

// Sleeping bodies do not notice that their support has gone, so each dynamic body sharing a
// manifold with the object is activated by force. The search runs over all manifolds in the world.
void PhysicsWorld::WakeTouching(const btCollisionObject* object) {
    int n = _dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == object)
            other = m->getBody1();
        else if (m->getBody1() == object)
            other = m->getBody0();
        if (BodyEntry* b = BodyOf(other); b && !b->kinematic) b->body->activate(true);
    }
}

BodyEntry* PhysicsWorld::FindBodyFor(const Collider& c) const {
    // A controller is moved by its own code, so it stays independent even below an object that has
    // a body.
    if (dynamic_cast<const CharacterController*>(&c)) return nullptr;
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
        for (auto& comp : t->GetGameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_entry) return rb->_entry;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Structure

void PhysicsWorld::FlushStructure() {
    // Rebuilds in the order colliders, bodies, joints. Bodies need the finished shapes and volumes
    // of their colliders, and joints need the bodies' centres of mass and poses.
    if (!_structureDirty) return;
    _structureDirty = false;
    if (_bodiesUnsorted) {
        // Parents come first because WriteBack sets transforms in this order; writing a parent
        // last would drag along children already placed. Equal depths follow registration, which
        // keeps the order repeatable.
        std::stable_sort(_bodies.begin(), _bodies.end(), [](auto& a, auto& b) {
            return a->depth != b->depth ? a->depth < b->depth : a->sequence < b->sequence;
        });
        _bodiesUnsorted = false;
    }
    // Old shapes are held until the function ends, since compounds not yet rebuilt still point at
    // them. The old compounds are declared later and so are destroyed first.
    std::vector<std::unique_ptr<btCollisionShape>> oldShapes;
    for (auto& e : _colliders) {
        BodyEntry* want = FindBodyFor(*e->collider);
        if (want != e->body) {
            // Both bodies have to be rebuilt: the one losing the collider here, and the one
            // gaining it through the dirty check below.
            if (e->body) e->body->dirty = true;
            e->body = want;
            e->dirty = true;
        }
        if (e->dirty) {
            if (e->shape) oldShapes.push_back(std::move(e->shape));
            RebuildCollider(*e);
            if (e->body) e->body->dirty = true;
        }
    }
    std::vector<std::unique_ptr<btCompoundShape>> oldCompounds;
    for (auto& b : _bodies)
        if (b->dirty) {
            oldCompounds.push_back(std::move(b->compound));
            RebuildBody(*b);
        }
    // A joint without a constraint is tried again at each flush, because the body it was waiting
    // for may have arrived.
    for (auto& j : _joints)
        if (j->dirty || !j->constraint) RebuildJoint(*j);
    // Only now has nothing that was rebuilt kept a pointer to the removed entries.
    _deadColliders.clear();
    _deadBodies.clear();
}

void PhysicsWorld::RebuildCollider(ColliderEntry& e) {
    RemoveColliderObject(e);
    Collider& c = *e.collider;
    Transform& t = c.GetTransform();
    e.shape = MakeShape(c.Describe(), t.LossyScale(), e.volume);
    e.trigger = c.IsTrigger() && !e.controller;
    e.layer = c.GetGameObject().Layer();
    e.lastPos = t.Position();
    e.lastRot = t.Rotation();
    // A solid collider on a body lives inside the body's compound. Static colliders, controllers
    // and triggers need a Bullet object of their own, triggers because a compound's contact
    // response applies to the whole body.
    e.hasOwnObject = !e.body || e.trigger;
    e.dirty = false;
    if (!e.hasOwnObject) {
        e.object.reset();
        return;
    }
    if (!e.object) e.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *e.object;
    o.setCollisionShape(e.shape.get());
    o.setUserPointer(&e);
    o.setUserIndex(int(EntryKind::Collider));
    int flags = 0;
    // Objects that are moved from outside the solver are marked kinematic; those expected to stay
    // put are static.
    if (e.body || e.controller)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    o.setCollisionFlags(flags);
    if (e.body || e.controller) o.forceActivationState(DISABLE_DEACTIVATION);
    // The local pose may be out of date at this point. The flush marks the body dirty next, and
    // RebuildBody then places the trigger correctly.
    if (e.body)
        o.setWorldTransform(e.body->body->getWorldTransform() * e.localInBody);
    else
        o.setWorldTransform(ColliderPose(c, e.controller));
    _world->addCollisionObject(&o);
    e.inWorld = true;
}

// Remakes the compound, centre of mass, mass and pose from the current colliders. The body is
// taken out first and added again at the end, so that Bullet sorts it anew as dynamic or kinematic
// and asks the pair filter again.
void PhysicsWorld::RebuildBody(BodyEntry& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (b.inWorld) _world->removeRigidBody(&body);
    b.inWorld = false;
    b.children.clear();
    b.triggers.clear();
    for (auto& e : _colliders)
        if (e->body == &b) (e->trigger ? b.triggers : b.children).push_back(e.get());

    Transform& t = rb.GetTransform();
    Vector3 pos = t.Position();
    Quaternion rot = t.Rotation();
    btTransform inverse = btTransform(ToBt(rot), ToBt(pos)).inverse();
    std::vector<btTransform> locals;
    Vector3 weighted;
    float volume = 0;
    for (ColliderEntry* c : b.children) {
        locals.push_back(inverse * ColliderPose(*c->collider, false));
        // Centres are weighted by volume. A collider of volume 1 at x = 0 and one of volume 3 at x
        // = 4 put the centre of mass at 12 / 4 = 3.
        weighted += FromBt(locals.back().getOrigin()) * c->volume;
        volume += c->volume;
    }
    // Without any volume the object's origin serves as the centre of mass, which also avoids a
    // division by zero.
    b.com = volume > 0 ? weighted / volume : Vector3::Zero();
    btVector3 com = ToBt(b.com);
    b.compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
        btTransform local = locals[i];
        // Bullet expects the centre of mass at the compound's origin, so the colliders are
        // shifted: in the example above they end up at -3 and 1.
        local.setOrigin(local.getOrigin() - com);
        b.children[i]->localInBody = local;
        b.compound->addChildShape(local, b.children[i]->shape.get());
    }
    body.setCollisionShape(b.compound.get());

    b.kinematic = rb.IsKinematic();
    b.layer = rb.GetGameObject().Layer();
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    } else {
        // The floor keeps a dynamic body from reaching mass 0, which Bullet would treat as
        // immovable.
        float mass = std::max(rb.Mass(), 1e-4f);
        // Used only for a body without solid colliders, whose empty compound has no extent to
        // derive inertia from.
        btVector3 inertia(mass * 0.1f, mass * 0.1f, mass * 0.1f);
        if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    // Without this flag addRigidBody would overwrite the body's gravity with that of the world,
    // which is zero.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    btTransform pose = BodyPose(pos, rot, b.com);
    body.setWorldTransform(pose);
    // Both poses are set, so that Bullet does not take the jump from the old place for motion. The
    // world-space inertia depends on mass and rotation and is updated after both.
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    body.setSleepingThresholds(0.1f, 0.15f);
    _world->addRigidBody(&body);
    if (b.kinematic)
        body.forceActivationState(DISABLE_DEACTIVATION);
    else {
        // Forced because Bullet otherwise refuses to leave DISABLE_DEACTIVATION, which remains if
        // the body was kinematic before; such a body would never sleep again.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    b.inWorld = true;
    // Recorded so that the next SyncTransforms does not take this placement for a move made by the
    // scene.
    b.lastPos = pos;
    b.lastRot = rot;

    // Triggers are not part of the compound, but keep a pose relative to the same centre of mass,
    // so they can follow the body by a single multiplication.
    for (ColliderEntry* trig : b.triggers) {
        btTransform local = inverse * ColliderPose(*trig->collider, false);
        local.setOrigin(local.getOrigin() - com);
        trig->localInBody = local;
        if (trig->object) trig->object->setWorldTransform(pose * local);
    }
    // Joint frames are measured from the centre of mass, which may just have moved.
    for (auto& j : _joints)
        if (j->a == &b || j->b == &b) j->dirty = true;
    b.dirty = false;
}

void PhysicsWorld::RebuildJoint(JointEntry& e) {
    RemoveJointConstraint(e);
    e.dirty = false;
    Joint& j = *e.joint;
    Rigidbody* rbA = j.GetComponent<Rigidbody>();
    BodyEntry* a = rbA ? rbA->_entry : nullptr;
    // Leaving without a constraint is not final; the next flush tries again.
    if (!a || !a->inWorld) return;
    Rigidbody* rbB = j.ConnectedBody();
    BodyEntry* b = rbB ? rbB->_entry : nullptr;
    // A connected body that is named but not yet in the world means waiting. No connected body at
    // all means the joint is fixed to the world, through Bullet's shared immovable body.
    if (rbB && (!b || !b->inWorld)) return;
    btRigidBody& bodyA = *a->body;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();

    auto* hinge = dynamic_cast<HingeJoint*>(&j);
    auto* character = dynamic_cast<CharacterJoint*>(&j);
    Vector3 primary = j.Axis().SqrMagnitude() > 1e-8f ? j.Axis().Normalized() : Vector3::Right();
    Vector3 secondary = character ? character->SwingAxis() : Vector3::Up();
    // The second axis must not run along the first, or the cross product below would vanish. If it
    // is nearly parallel or zero, a world axis is used: up normally, forward when the main axis is
    // itself close to vertical.
    if (std::fabs(Vector3::Dot(primary, secondary.Normalized())) > 0.999f || secondary.SqrMagnitude() < 1e-8f)
        secondary = std::fabs(primary.y) < 0.9f ? Vector3::Up() : Vector3::Forward();
    Vector3 third = Vector3::Cross(primary, secondary).Normalized();
    // Recomputed from the other two, so that all three axes are at right angles even if the given
    // swing axis was slanted.
    secondary = Vector3::Cross(third, primary).Normalized();
    btMatrix3x3 basis;
    if (hinge) {
        // The hinge turns about the frame's z.
        basis.setValue(secondary.x, third.x, primary.x, secondary.y, third.y, primary.y, secondary.z, third.z,
                       primary.z);
    } else {
        // The columns are the joint's axes. The main axis is x here, so that the first angular
        // limit below is the twist and the other two are the swings.
        basis.setValue(primary.x, secondary.x, third.x, primary.y, secondary.y, third.y, primary.z,
                       secondary.z, third.z);
    }
    Transform& ta = rbA->GetTransform();
    // Bullet measures the frame from the centre of mass. Anchor (0, 1, 0) under scale 2 with the
    // centre of mass at (0, 0.5, 0) gives (0, 1.5, 0).
    Vector3 anchor = Vector3::Scale(j.Anchor(), ta.LossyScale()) - a->com;
    btTransform frameA(basis, ToBt(anchor));
    btTransform worldFrame = bodyA.getWorldTransform() * frameA;
    // The second frame is derived from the first, so the two coincide at this moment. The pose at
    // build time thus becomes the joint's rest position, from which the angles are counted.
    btTransform frameB = b ? bodyB.getWorldTransform().inverse() * worldFrame : worldFrame;

    const float rad = Mathf::Deg2Rad;
    if (hinge) {
        auto c = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
        if (hinge->UseLimits()) c->setLimit(hinge->Limits().min * rad, hinge->Limits().max * rad);
        // Bullet limits a motor by impulse per step and not by force, so the force is multiplied
        // by the step length: 10 over 0.02 s allows 0.2.
        if (hinge->UseMotor())
            c->enableAngularMotor(true, hinge->Motor().targetVelocity * rad,
                                  hinge->Motor().force * Time::FixedDeltaTime());
        e.constraint = std::move(c);
    } else {
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB);
        // Equal lower and upper limits lock an axis, so the anchor points are held together. The
        // plain joint locks its angles in the same way.
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        if (character) {
            // The middle angle of Bullet's three is only defined within 90 degrees either way, so
            // it stops at 85. The others stop at 175, short of the half turn where an angle flips
            // its sign.
            float s1 = std::min(std::fabs(character->Swing1Limit().limit), 85.0f) * rad;
            float s2 = std::min(std::fabs(character->Swing2Limit().limit), 175.0f) * rad;
            float lo = std::max(character->LowTwistLimit().limit, -175.0f) * rad;
            float hi = std::min(character->HighTwistLimit().limit, 175.0f) * rad;
            // Bullet treats a lower limit above the upper one as no limit at all, so swapped twist
            // values are put in order first.
            c->setAngularLowerLimit(btVector3(std::min(lo, hi), -s1, -s2));
            c->setAngularUpperLimit(btVector3(std::max(lo, hi), s1, s2));
        } else {
            c->setAngularLowerLimit(btVector3(0, 0, 0));
            c->setAngularUpperLimit(btVector3(0, 0, 0));
        }
        e.constraint = std::move(c);
    }
    _world->addConstraint(e.constraint.get(), !j.EnableCollision());
    e.a = a;
    e.b = b;
}

float PhysicsWorld::HingeAngle(const Joint& j) const {
    // Reads only what has been built: before the first flush, or while a body is missing, the
    // angle is 0.
    if (!j._entry || !j._entry->constraint) return 0;
    auto* hinge = dynamic_cast<btHingeConstraint*>(j._entry->constraint.get());
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

// ---------------------------------------------------------------------------
// Stepping

void PhysicsWorld::SyncTransforms() {
    // Carries moves made by the scene since the last step into Bullet. The flush comes first, so
    // that each body visited below is built and its stored pose is valid.
    FlushStructure();
    for (auto& b : _bodies) {
        if (!b->inWorld) continue;
        Transform& t = b->rigidbody->GetTransform();
        b->layer = t.GetGameObject().Layer();
        Vector3 pos = t.Position();
        Quaternion rot = t.Rotation();
        // WriteBack stored what the transform held after the simulation, so a difference here
        // means that other code moved the object.
        if (Same(pos, b->lastPos) && Same(rot, b->lastRot)) continue;
        btTransform pose = BodyPose(pos, rot, b->com);
        // Treated as a teleport: both poses jump, so no velocity arises from it, while the body's
        // own velocity is kept. A sleeping body is woken because its surroundings have changed.
        b->body->setWorldTransform(pose);
        b->body->setInterpolationWorldTransform(pose);
        if (!b->kinematic) b->body->activate(true);
        b->lastPos = pos;
        b->lastRot = rot;
        _world->updateSingleAabb(b->body.get());
        for (ColliderEntry* trig : b->triggers)
            if (trig->object && trig->inWorld) {
                trig->object->setWorldTransform(pose * trig->localInBody);
                _world->updateSingleAabb(trig->object.get());
            }
    }
    for (auto& e : _colliders) {
        if (!e->hasOwnObject || !e->inWorld) continue;
        Transform& t = e->collider->GetTransform();
        e->layer = t.GetGameObject().Layer();
        // Triggers on a body were placed along with it above; only their layer needs refreshing
        // here.
        if (e->body) continue;
        Vector3 pos = t.Position();
        Quaternion rot = t.Rotation();
        if (Same(pos, e->lastPos) && Same(rot, e->lastRot)) continue;
        e->object->setWorldTransform(ColliderPose(*e->collider, e->controller));
        _world->updateSingleAabb(e->object.get());
        e->lastPos = pos;
        e->lastRot = rot;
    }
}

// Runs for each dynamic body in each step, so changes to drag, gravity or constraints on the
// component take effect without a rebuild. A frozen axis gets factor 0, which makes forces and
// impulses along it count for nothing.
void PhysicsWorld::ApplySettings(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    body.setGravity(rb.UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(DampingFor(rb.Drag(), dt), DampingFor(rb.AngularDrag(), dt));
    RigidbodyConstraints c = rb.Constraints();
    body.setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
}

// Gets a body ready for use between steps, even one added in this frame. The settings are applied
// right away because Bullet multiplies forces by the axis factors when they are added, not when
// they are used. Null means that the body is not in the world.
BodyEntry* PhysicsWorld::Prepare(Rigidbody& rb) {
    FlushStructure();
    if (!rb._entry || !rb._entry->inWorld) return nullptr;
    if (!rb._entry->kinematic) ApplySettings(*rb._entry, Time::FixedDeltaTime());
    return rb._entry;
}

void PhysicsWorld::PreStep(float dt) {
    for (auto& b : _bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        if (b->hasMovePosition || b->hasMoveRotation) {
            const btTransform& now = body.getWorldTransform();
            // A request may cover only the position or only the rotation; the other half is taken
            // from the current pose, with the centre of mass converted back to the object's
            // origin.
            Quaternion rot = b->hasMoveRotation ? b->moveRotation : FromBt(now.getRotation());
            Vector3 pos = b->hasMovePosition ? b->movePosition
                                             : FromBt(now.getOrigin()) - FromBt(now.getRotation()) * b->com;
            btTransform target = BodyPose(pos, rot, b->com);
            // A kinematic body has no velocity of its own to report, so it is worked out from the
            // move: 0.1 units in 0.02 s is 5 units per second.
            b->preVelocity = dt > 0 ? FromBt(target.getOrigin() - now.getOrigin()) / dt : Vector3::Zero();
            body.setWorldTransform(target);
            // For a kinematic body the interpolation pose is left at the old place on purpose:
            // Bullet compares the two to find the speed with which it pushes others. A dynamic
            // body jumps there and keeps its own velocity.
            if (!b->kinematic) {
                body.setInterpolationWorldTransform(target);
                body.activate(true);
                b->preVelocity = FromBt(body.getLinearVelocity());
            }
        } else {
            b->preVelocity = b->kinematic ? Vector3::Zero() : FromBt(body.getLinearVelocity());
        }
        if (!b->kinematic) ApplySettings(*b, dt);
    }
}

// Copies the result back to the scene, parents before children. Kinematic bodies that were not
// asked to move are left alone, because there the transform is the master.
void PhysicsWorld::WriteBack() {
    for (auto& b : _bodies) {
        if (!b->inWorld) continue;
        bool moved = b->hasMovePosition || b->hasMoveRotation;
        b->hasMovePosition = b->hasMoveRotation = false;
        const btTransform& w = b->body->getWorldTransform();
        if (!b->kinematic || moved) {
            Quaternion rot = FromBt(w.getRotation());
            Vector3 pos = FromBt(w.getOrigin()) - rot * b->com;
            Transform& t = b->rigidbody->GetTransform();
            t.SetRotation(rot);
            t.SetPosition(pos);
        }
        for (ColliderEntry* trig : b->triggers)
            if (trig->object) trig->object->setWorldTransform(w * trig->localInBody);
    }
    // A second pass, because writing one transform can move others below it. The values are read
    // back instead of reused: passing through a parent may change the last digits, and the exact
    // comparison in SyncTransforms would see a move.
    for (auto& b : _bodies) {
        if (!b->inWorld) continue;
        Transform& t = b->rigidbody->GetTransform();
        b->lastPos = t.Position();
        b->lastRot = t.Rotation();
    }
}

void PhysicsWorld::Step() {
    float dt = Time::FixedDeltaTime();
    SyncTransforms();
    PreStep(dt);
    // With zero sub-steps Bullet advances once by exactly dt and does not interpolate, so the
    // poses read afterwards are the simulated ones.
    _world->stepSimulation(dt, 0, dt);
    WriteBack();
    Report();
}

// ---------------------------------------------------------------------------
// Callbacks

void PhysicsWorld::Report() {
    struct Contact {
        Vector3 point, normal;  // normal from b towards a
        float separation;
        float impulse;
    };
    struct Current {
        uint64_t ka, kb;
        ColliderEntry* a;
        ColliderEntry* b;
        bool trigger;
        std::vector<Contact> contacts;
    };
    std::vector<Current> current;
    // Maps a pair to its place in the list, so that several contact points, even from different
    // manifolds, end up in one record and cause one event.
    std::map<std::pair<uint64_t, uint64_t>, size_t> index;
    int n = _dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > CONTACT_OFFSET) continue;
            ColliderEntry* c0 = ColliderOf(m->getBody0(), pt.m_index0);
            ColliderEntry* c1 = ColliderOf(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->collider || !c1->collider) continue;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            // Bullet may name the two sides in either order. Putting the smaller sequence first
            // gives the pair the same key in each step, and the normal is turned to match.
            if (c0->sequence > c1->sequence) {
                std::swap(c0, c1);
                normal = -normal;
            }
            bool trigger = c0->trigger || c1->trigger;
            // Solid contacts of a controller are not reported from here; only its triggers are.
            if (!trigger && (c0->controller || c1->controller)) continue;
            auto key = std::make_pair(c0->sequence, c1->sequence);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, current.size()).first;
                current.push_back(Current{key.first, key.second, c0, c1, trigger, {}});
            }
            if (!trigger) {
                Vector3 p = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                current[it->second].contacts.push_back(
                    Contact{p, normal, pt.getDistance(), pt.getAppliedImpulse()});
            }
        }
    }
    // Sorted by the same keys as the pairs of the last step, so the two lists can be merged in one
    // pass.
    std::sort(current.begin(), current.end(),
              [](const Current& x, const Current& y) { return x.ka != y.ka ? x.ka < y.ka : x.kb < y.kb; });

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<Contact> contacts;
        Vector3 relative;  // b's velocity minus a's
    };
    // Static and kinematic sides count as sleeping, because they cannot keep a contact going by
    // themselves.
    auto sleeping = [](ColliderEntry* e) {
        return !e->body || e->body->kinematic || e->body->body->getActivationState() == ISLAND_SLEEPING;
    };
    auto awake = [&](ColliderEntry* x, ColliderEntry* y) {
        // A ball asleep on a static floor sends no stays. If neither side has a dynamic body, as
        // with a kinematic body in a trigger, nothing can fall asleep and the stays go on.
        bool anyBody = (x->body && !x->body->kinematic) || (y->body && !y->body->kinematic);
        return !anyBody || !(sleeping(x) && sleeping(y));
    };
    std::vector<Event> events;
    std::vector<std::unique_ptr<PairState>> next;
    size_t i = 0, j = 0;
    // Walks both sorted lists together. With (1,2), (1,4) now and (1,2), (1,3) before, the result
    // is a stay for (1,2), an exit for (1,3) and an enter for (1,4).
    while (i < current.size() || j < _pairs.size()) {
        bool takeCurrent, takePrevious;
        if (i < current.size() && j < _pairs.size()) {
            auto kc = std::make_pair(current[i].ka, current[i].kb);
            auto kp = std::make_pair(_pairs[j]->ka, _pairs[j]->kb);
            takeCurrent = kc <= kp;
            takePrevious = kp <= kc;
        } else {
            takeCurrent = i < current.size();
            takePrevious = !takeCurrent;
        }
        if (takeCurrent) {
            Current& c = current[i++];
            // A pair that changed between trigger and solid does not count as staying: it gets an
            // exit of the old kind, then an enter of the new.
            bool stay = takePrevious && _pairs[j]->trigger == c.trigger;
            if (takePrevious && !stay)
                events.push_back(Event{Phase::Exit, _pairs[j]->trigger, _pairs[j]->a, _pairs[j]->b, {}, {}});
            if (takePrevious) ++j;
            // The velocities are those from before the solver ran. By now it has changed them, and
            // a ball that hit the floor may already be moving up.
            Vector3 va = c.a->body ? c.a->body->preVelocity : Vector3::Zero();
            Vector3 vb = c.b->body ? c.b->body->preVelocity : Vector3::Zero();
            if (!stay || awake(c.a, c.b))
                events.push_back(Event{stay ? Phase::Stay : Phase::Enter, c.trigger,
                                       Ref<Collider>(c.a->collider), Ref<Collider>(c.b->collider),
                                       std::move(c.contacts), vb - va});
            // The pair is remembered even when its stay was held back, or waking up would look
            // like a new enter.
            auto state = std::make_unique<PairState>();
            state->ka = c.ka;
            state->kb = c.kb;
            state->a = c.a->collider;
            state->b = c.b->collider;
            state->trigger = c.trigger;
            next.push_back(std::move(state));
        } else {
            auto& p = _pairs[j++];
            events.push_back(Event{Phase::Exit, p->trigger, p->a, p->b, {}, {}});
        }
    }
    // Replaced before any callback runs: a callback may remove a collider, and RemoveCollider has
    // to erase its pairs from the new list, not from one about to be thrown away.
    _pairs = std::move(next);

    static const char* TRIGGER_NAMES[] = {"TriggerEnter", "TriggerStay", "TriggerExit"};
    static const char* COLLISION_NAMES[] = {"CollisionEnter", "CollisionStay", "CollisionExit"};
    for (Event& ev : events) {
        Collider* a = ev.a.Get();
        Collider* b = ev.b.Get();
        // Earlier callbacks in this loop may have destroyed or disabled either collider; its
        // remaining events are then dropped.
        if (!a || !b || !a->_entry || !b->_entry) continue;
        if (Trace::Wants("physics"))
            Trace::Write("physics", {{"event", (ev.trigger ? TRIGGER_NAMES : COLLISION_NAMES)[int(ev.phase)]},
                                     {"a", a->Name()},
                                     {"b", b->Name()}});
        if (ev.trigger) {
            auto send = [&](Collider& self, Collider& other) {
                for (auto& ref : Receivers(self)) {
                    Behaviour* r = ref.Get();
                    if (!r || !r->IsActiveAndEnabled() || !ev.a.Get() || !ev.b.Get()) continue;
                    switch (ev.phase) {
                        case Phase::Enter:
                            Safely(ref, "OnTriggerEnter", [&] { r->OnTriggerEnter(other); });
                            break;
                        case Phase::Stay:
                            Safely(ref, "OnTriggerStay", [&] { r->OnTriggerStay(other); });
                            break;
                        case Phase::Exit:
                            Safely(ref, "OnTriggerExit", [&] { r->OnTriggerExit(other); });
                            break;
                    }
                }
            };
            send(*a, *b);
            // The first half may have removed either side, so both are looked up again before the
            // second hears of it.
            a = ev.a.Get();
            b = ev.b.Get();
            if (a && b && a->_entry && b->_entry) send(*b, *a);
            continue;
        }
        auto send = [&](Collider& self, Collider& other, bool flip) {
            std::vector<ContactPoint> points;
            Vector3 impulse;
            for (auto& c : ev.contacts) {
                // Normals are turned for the second side, so that each receiver sees them pointing
                // from the other collider towards itself. Impulse and relative velocity change
                // sign with them.
                Vector3 normal = flip ? -c.normal : c.normal;
                points.emplace_back(c.point, normal, c.separation, &self, &other);
                impulse += normal * c.impulse;
            }
            // On an exit there are no contacts left, so the points are empty and the impulse and
            // relative velocity are zero.
            Collision collision(&other, other.AttachedRigidbody(), std::move(points),
                                flip ? -ev.relative : ev.relative, impulse);
            for (auto& ref : Receivers(self)) {
                Behaviour* r = ref.Get();
                if (!r || !r->IsActiveAndEnabled() || !ev.a.Get() || !ev.b.Get()) continue;
                switch (ev.phase) {
                    case Phase::Enter:
                        Safely(ref, "OnCollisionEnter", [&] { r->OnCollisionEnter(collision); });
                        break;
                    case Phase::Stay:
                        Safely(ref, "OnCollisionStay", [&] { r->OnCollisionStay(collision); });
                        break;
                    case Phase::Exit:
                        Safely(ref, "OnCollisionExit", [&] { r->OnCollisionExit(collision); });
                        break;
                }
            }
        };
        send(*a, *b, false);
        a = ev.a.Get();
        b = ev.b.Get();
        if (a && b && a->_entry && b->_entry) send(*b, *a, true);
    }
}

// ---------------------------------------------------------------------------
// Queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                           QueryTriggerInteraction q, RaycastHit* hit, std::vector<RaycastHit>* all) {
    // Lets a query see colliders added or changed in this frame. Objects that were merely moved
    // are picked up by SyncTransforms and not here.
    FlushStructure();
    // Written as a negation so that a NaN distance is refused too; a direction close to zero could
    // not be normalised.
    if (!(maxDistance > 0) || direction.SqrMagnitude() < 1e-12f) return false;
    // An unlimited distance would give an infinite end point, so the ray is cut at a million
    // units.
    float length = std::min(maxDistance, 1.0e6f);
    Vector3 dir = direction.Normalized();
    RayCallback cb;
    cb.world = this;
    cb.mask = mask;
    cb.query = q;
    cb.all = all;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    cb.length = length;
    _world->rayTest(cb.from, cb.to, cb);
    if (all) {
        std::stable_sort(all->begin(), all->end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.Distance() < y.Distance();
        });
    }
    // The single hit is written only on success and only without a list; otherwise the caller's
    // variable keeps its old value.
    if (hit && cb.any && !all) *hit = cb.best;
    return cb.any;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                              QueryTriggerInteraction q, RaycastHit* hit) {
    FlushStructure();
    // The same limits as for a ray, and the radius has to be positive as well.
    if (!(maxDistance > 0) || direction.SqrMagnitude() < 1e-12f || !(radius > 0)) return false;
    float length = std::min(maxDistance, 1.0e6f);
    btSphereShape sphere(radius);
    SweepCallback cb;
    cb.world = this;
    cb.mask = mask;
    cb.query = q;
    cb.length = length;
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction.Normalized() * length));
    _world->convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (hit && cb.any) *hit = cb.best;
    return cb.any;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, int mask,
                                             QueryTriggerInteraction q, bool firstOnly) {
    FlushStructure();
    // The probe is never added to the world, so a query wakes nothing and leaves no contacts
    // behind.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback cb;
    cb.world = this;
    cb.probe = &probe;
    cb.mask = mask;
    cb.query = q;
    _world->contactTest(&probe, cb);
    std::vector<Collider*> out;
    for (auto& [seq, c] : cb.found) {
        out.push_back(c);
        // Stops at the collider registered first, not at the nearest. It shortens only the list,
        // since the contact test has already run in full.
        if (firstOnly) break;
    }
    return out;
}

btCollisionShape* PhysicsWorld::ControllerShape(const CharacterController& cc) {
    // The shape belongs to the entry, so the pointer is good only until the next rebuild and
    // should not be kept. It is null while the controller is not registered.
    FlushStructure();
    return cc._entry ? cc._entry->shape.get() : nullptr;
}

bool PhysicsWorld::SweepSolid(const CharacterController& self, btConvexShape& shape, const btTransform& from,
                              const btTransform& to, float& fraction, Vector3& normal, Vector3& point) {
    // No flush happens here, so the sweep sees the world as of the last one, such as that made by
    // ControllerShape. The three outputs are written only when true is returned.
    if (!self._entry) return false;
    ControllerSweep cb;
    cb.world = this;
    cb.self = self._entry;
    cb.motion = to.getOrigin() - from.getOrigin();
    _world->convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.any) return false;
    fraction = cb.m_closestHitFraction;
    normal = FromBt(cb.normal);
    point = FromBt(cb.point);
    return true;
}

// Finds the offset that frees a controller from the solids it is stuck in, without moving it. Each
// round resolves the deepest contact and tests again from the new place, so a corner takes one
// round per wall; after four rounds the sum so far is returned.
Vector3 PhysicsWorld::Depenetrate(const CharacterController& self, btCollisionShape& shape,
                                  const btTransform& pose) {
    if (!self._entry) return Vector3::Zero();
    btTransform at = pose;
    Vector3 total;
    for (int iteration = 0; iteration < 4; ++iteration) {
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(at);
        DeepestContact cb;
        cb.world = this;
        cb.self = self._entry;
        cb.probe = &probe;
        _world->contactTest(&probe, cb);
        if (cb.depth <= 1e-4f) break;
        // The small extra leaves a gap, so that the next test does not find the same contact at
        // depth zero: a depth of 0.03 gives a push of 0.0301.
        btVector3 push = cb.push * (cb.depth + 1e-4f);
        at.setOrigin(at.getOrigin() + push);
        total += FromBt(push);
    }
    return total;
}

// Updates Bullet right after a controller has moved, so later queries in the same frame find it in
// its new place. Storing the pose as well spares SyncTransforms from applying the same move again.
void PhysicsWorld::ControllerMoved(CharacterController& cc) {
    ColliderEntry* e = cc._entry;
    if (!e || !e->object || !e->inWorld) return;
    Transform& t = cc.GetTransform();
    e->object->setWorldTransform(ColliderPose(cc, true));
    _world->updateSingleAabb(e->object.get());
    e->lastPos = t.Position();
    e->lastRot = t.Rotation();
}

}  // namespace Engine::Detail
