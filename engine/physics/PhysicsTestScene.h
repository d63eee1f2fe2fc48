/*
 * Builds ready-made boxes and balls in the current scene and records the contact callbacks an
 * object receives. The builders place an object, add its collider (and a body for balls) and
 * return the component tests adjust most, while the log turns callbacks into short strings that
 * can be compared with a list.
 */
#pragma once
// Small builders the physics tests share (header only, used by *.test.cpp).
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace Engine::Testing {

// The box gets no Rigidbody, so it is static until a test adds one. Size is the full edge length:
// size 1 at the origin spans -0.5 to 0.5.
inline BoxCollider& MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(position);
    auto& box = go->AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// Returns the body and not the collider, which is reached through GetComponent. The object stays
// on its default layer, and without gravity it keeps still or coasts until something acts on it.
inline Rigidbody& MakeBall(const std::string& name, Vector3 position, float radius, bool gravity = true) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    go->AddComponent<SphereCollider>().SetRadius(radius);
    auto& rb = go->AddComponent<Rigidbody>();
    rb.SetUseGravity(gravity);
    return rb;
}

// Writes every trigger and collision callback it gets as "Kind:other".
struct ContactLog : Behaviour {
    std::vector<std::string> lines;
    // Filled on enter only, so stays and exits leave no entry here and the indices do not match
    // those of the lines.
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { lines.push_back("TriggerEnter:" + other.Name()); }
    void OnTriggerStay(Collider& other) override { lines.push_back("TriggerStay:" + other.Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("TriggerExit:" + other.Name()); }
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("CollisionEnter:" + c.GetCollider()->Name());
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override {
        lines.push_back("CollisionStay:" + c.GetCollider()->Name());
    }
    void OnCollisionExit(const Collision& c) override {
        lines.push_back("CollisionExit:" + c.GetCollider()->Name());
    }
    // The lines with runs of equal lines collapsed to one ("Stay" many times reads once).
    std::vector<std::string> Collapsed() const {
        std::vector<std::string> out;
        // Each line is compared with the last one kept, not with all of them, so a repeated cycle
        // survives: enter, stay, stay, enter, stay becomes enter, stay, enter, stay.
        for (auto& l : lines)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};

}  // namespace Engine::Testing
