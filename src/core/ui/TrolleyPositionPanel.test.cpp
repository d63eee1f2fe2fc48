// The trolley arrow turns by the capsule centre's sideways offset, each side
// on its own range.
#include "core/ui/TrolleyPositionPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class TrolleyPositionPanelTest : public Engine::Testing::EngineTest {};

// Drives the panel through real frames, first without a capsule and then with one at several
// offsets.
TEST_F(TrolleyPositionPanelTest, TheArrowTurnsByTheCapsulesSidewaysOffset) {
    auto* go = Engine::GameObject::Create("TrolleyArrow");
    auto& panel = go->AddComponent<TrolleyPositionPanel>();
    Engine::Transform& arrow = Engine::GameObject::CreateChild("Arrow", go->GetTransform())->GetTransform();
    panel._rootArrow = &arrow;
    auto& capsule = Engine::GameObject::Create("Player")->AddComponent<Engine::CapsuleCollider>();
    // Off centre on purpose: were the capsule already in use, the arrow would turn to 340 and the
    // first check would fail.
    capsule.SetCenter({-0.75f, 1.0f, 0.0f});
    StepFrame();
    EXPECT_NEAR(arrow.EulerAngles().z, 0.0f, 1e-4f) << "no capsule yet: the arrow stays";
    panel.StartArrow(&capsule);
    struct Case {
        float x, angle;
    };
    // Covers both ends and the middle of each side. At 0.0 the right-hand range applies, so 0 is
    // expected rather than 360.
    for (const Case& c :
         std::vector<Case>{{-0.75f, 340.0f}, {-1.5f, 320.0f}, {0.0f, 0.0f}, {0.75f, 20.0f}, {1.5f, 40.0f}}) {
        capsule.SetCenter({c.x, 1.0f, 0.0f});
        StepFrame();
        EXPECT_NEAR(arrow.EulerAngles().z, c.angle, 1e-3f) << c.x;
    }
}

}  // namespace
