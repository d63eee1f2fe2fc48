// The states' grounded test: four rays down from the edges of the body
// collider's bounds, against the character's ground layers.
#include "runner/BaseState.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "runner/IdleState.h"
#include "runner/PlayerSystem.h"

namespace {

// A layer index, not a mask; the fixture shifts it into a mask with 1 << ROAD.
constexpr int ROAD = 8;

class GroundedTest : public Engine::Testing::EngineTest {
protected:
    // The capsule stands on y = 0 with its centre at y = 1 and a radius of 0.5. The rays therefore
    // start at height 1, half a unit from the axis along x or z.
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = Engine::GameObject::Create("Player");
        auto& capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
        handler = &root->AddComponent<PlayerHandler>();
        handler->SetLayerMask(Engine::LayerMask(1 << ROAD));
        system = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        handler->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), system);
    }
    // A flat box of that size whose top is at y = 0 (x, z its centre).
    void Ground(float x, float z, float sizeX, float sizeZ, int layer) {
        // The object is named Ground so that the test can find and remove it after each case.
        auto* go = Engine::GameObject::Create("Ground");
        go->SetLayer(layer);
        go->GetTransform().SetPosition(Engine::Vector3(x, -0.5f, z));
        go->AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(sizeX, 1.0f, sizeZ));
    }

    PlayerHandler* handler = nullptr;
    PlayerSystem* system = nullptr;
};

struct GroundCase {
    const char* name;
    float x, z, sizeX, sizeZ;
    int layer;
    bool grounded;
};

// The small boxes are 0.2 wide. One centred at 0.5 spans 0.4 to 0.6 and catches a single ray,
// while one at the origin spans -0.1 to 0.1 and lies between all four.
TEST_F(GroundedTest, AnyOfTheFourEdgeRaysOnTheGroundLayersGrounds) {
    const GroundCase cases[] = {
        {"road under the whole body", 0.0f, 0.0f, 10.0f, 10.0f, ROAD, true},
        {"ground on another layer", 0.0f, 0.0f, 10.0f, 10.0f, 0, false},
        {"road under the right edge only", 0.5f, 0.0f, 0.2f, 0.2f, ROAD, true},
        {"road under the back edge only", 0.0f, -0.5f, 0.2f, 0.2f, ROAD, true},
        {"road under the centre only", 0.0f, 0.0f, 0.2f, 0.2f, ROAD, false},
        {"road out of reach to the side", 3.0f, 0.0f, 1.0f, 1.0f, ROAD, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ground(c.x, c.z, c.sizeX, c.sizeZ, c.layer);
        IdleState state(*handler, *system, nullptr, nullptr);
        EXPECT_EQ(state.IsControllerGrounded(), c.grounded);
        // Removed at once, so that this case's ground cannot be hit by the rays of the next one.
        Engine::Object::DestroyImmediate(Engine::GameObject::Find("Ground"));
    }
}

// Tests the length from both sides: rays from y = 1 end at y = -3, so a top at -2.85 is reached
// and one at -3.15 is missed by 0.15.
TEST_F(GroundedTest, TheRaysAreFourLong) {
    auto* go = Engine::GameObject::Create("Deep");
    go->SetLayer(ROAD);
    go->AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(10.0f, 0.1f, 10.0f));
    go->GetTransform().SetPosition(
        Engine::Vector3(0.0f, -2.9f, 0.0f));  // top at -2.85: 3.85 below the centre
    IdleState state(*handler, *system, nullptr, nullptr);
    EXPECT_TRUE(state.IsControllerGrounded());
    go->GetTransform().SetPosition(Engine::Vector3(0.0f, -3.2f, 0.0f));  // top at -3.15
    // No frame runs between the move and the probe, so the new position is handed to physics
    // explicitly; otherwise the rays could still meet the box at its old height.
    Engine::Physics::SyncTransforms();
    EXPECT_FALSE(state.IsControllerGrounded());
}

}  // namespace
