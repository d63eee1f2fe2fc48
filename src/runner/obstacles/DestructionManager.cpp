/*
 * Wears down a barrier's health and finally swaps its pieces for chunks. The collision callbacks
 * only subtract, and FixedUpdate alone tests the total and calls Break, so a fatal hit takes
 * effect in a physics step. The body found in Start supplies both the spin loss and the motion
 * handed to the chunks.
 */
#include "runner/obstacles/DestructionManager.h"

#include <cmath>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

// The other side of a collision when it is a character's body.
Engine::Rigidbody* PlayerBody(const Engine::Collision& collision) {
    Engine::Rigidbody* body = collision.GetRigidbody();
    return body && body->GetGameObject().CompareTag("Player") ? body : nullptr;
}

}  // namespace

void DestructionManager::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(), [this](Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, health);
        ENGINE_SETTINGS_FIELD(f, impactMultiplier);
        ENGINE_SETTINGS_FIELD(f, twistMultiplier);
    });
}

void DestructionManager::Start() {
    _chunkRB = GetComponent<Engine::Rigidbody>();
}

void DestructionManager::OnCollisionEnter(const Engine::Collision& collision) {
    if (Engine::Rigidbody* player = PlayerBody(collision)) player->SetVelocity(Engine::Vector3::Zero());
    float loss = collision.RelativeVelocity().Magnitude() * impactMultiplier;
    if (Engine::Rigidbody* other = collision.GetRigidbody()) loss *= other->Mass();
    // Fractions are dropped per hit: speed 5 x 1.5 x mass 2 costs 15, while speed 0.6 x 1.5
    // against something without a body gives 0.9 and costs nothing.
    health -= int(std::trunc(loss));
}

void DestructionManager::OnCollisionExit(const Engine::Collision& collision) {
    if (Engine::Rigidbody* player = PlayerBody(collision)) player->SetVelocity(Engine::Vector3::Zero());
}

void DestructionManager::FixedUpdate() {
    if (_broken) return;
    // Rounded on each step, so slow spin costs nothing: at 0.05, angular speed 8 gives 0.4 and
    // takes 0, while 40 takes 2 per step.
    if (Engine::Rigidbody* body = _chunkRB.Get())
        health -= int(std::nearbyint(body->AngularVelocity().Magnitude() * twistMultiplier));
    if (health <= 0) Break();
}

void DestructionManager::Break() {
    // Set before anything else, so later steps return early and the chunks are made once.
    _broken = true;
    Engine::Transform& self = GetTransform();
    Engine::Rigidbody* body = _chunkRB.Get();
    int made = 0;
    std::vector<Engine::Transform*> children;
    // The children are listed before any copy is made, so the loop does not depend on indexes into
    // a changing hierarchy.
    for (int i = 0; i < self.ChildCount(); ++i) children.push_back(self.GetChild(i));
    for (Engine::Transform* child : children) {
        Engine::GameObject& piece = child->GetGameObject();
        if (piece.CompareTag(CHUNK_TAG)) continue;
        const Engine::AssetReference& chunk = piece.CompareTag(SMALL_TAG) ? replacerSmall : replacer;
        if (!chunk.RuntimeKeyIsValid()) continue;
        Engine::GameObject* copy = Engine::Instantiate(chunk.Address(), child->Position(), self.Rotation());
        // `made` counts only copies that exist, so the trace may show fewer chunks than children.
        if (!copy) continue;
        ++made;
        copy->SetTag(CHUNK_TAG);
        // A barrier without a body still leaves chunks, but they get no velocity or torque.
        if (!body) continue;
        if (auto* chunkBody = copy->GetComponent<Engine::Rigidbody>()) {
            chunkBody->SetVelocity(body->GetPointVelocity(child->Position()));
            chunkBody->AddTorque(body->AngularVelocity());
        }
    }
    Engine::Trace::Write("obstacle",
                         {{"event", "broken"}, {"object", GetGameObject().Name()}, {"chunks", made}});
    // Out of the world at once, so the chunks do not meet it in this step's physics.
    GetGameObject().SetActive(false);
    Engine::Object::Destroy(&GetGameObject());
}
