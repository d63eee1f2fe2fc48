// Scaled gravity: the body gains the world gravity times the scale each
// physics step, whatever its mass.
#include "core/flow/PhysicsGravity.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class PhysicsGravityTest : public Engine::Testing::EngineTest {};

TEST_F(PhysicsGravityTest, TheBodyFallsWithTheScaledGravityIndependentOfMass) {
    Engine::Physics::SetGravity(Engine::Vector3(0.0f, -10.0f, 0.0f));
    float speeds[2] = {};
    int i = 0;
    for (float mass : {1.0f, 40.0f}) {
        auto* go = Engine::GameObject::Create("Body");
        go->GetTransform().SetPosition(Engine::Vector3(float(i) * 10.0f, 100.0f, 0.0f));
        go->AddComponent<Engine::SphereCollider>();
        auto& body = go->AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(mass);
        go->AddComponent<PhysicsGravity>()._upGravity = 2.0f;
        Driver().StepSeconds(0.5f);
        speeds[i++] = body.Velocity().y;
    }
    // About 0.5 s at -20: -10 (the frame steps add a little of a step either way).
    EXPECT_NEAR(speeds[0], -10.0f, 1.0f);
    EXPECT_NEAR(speeds[0], speeds[1], 0.5f);
}

}  // namespace
