/*
 * Checks in one timed run that the button's look moves to a backing child after 0.1 s and that an
 * existing child ends up behind it in the sibling order.
 */
#include "rewards/SuitcaseRewardedButton.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Color;
using Engine::GameObject;

class SuitcaseRewardedButtonTest : public Engine::Testing::EngineTest {};

TEST_F(SuitcaseRewardedButtonTest, PuttingOutTheImageLeavesATransparentButtonOverItsBacking) {
    auto* button = GameObject::CreateWith<Engine::RectTransform>("Open");
    auto& image = button->AddComponent<Engine::Image>();
    image.SetColor(Color(0.2f, 0.8f, 0.4f, 1.0f));
    // An existing child makes the order testable: the copy is added after it and has to move ahead
    // of it.
    GameObject::CreateWith<Engine::RectTransform>("Label")->GetTransform().SetParent(&button->GetTransform(),
                                                                                     false);
    auto& suitcase = button->AddComponent<Trosmel::SuitcaseRewardedButton>();

    suitcase.DoPotOutImageToInto();
    Engine::Transform& root = button->GetTransform();
    ASSERT_EQ(root.ChildCount(), 2);
    // Half of the 0.1 s wait, so nothing may have changed yet.
    StepSeconds(0.05f);
    EXPECT_EQ(image.GetColor().g, 0.8f) << "the own image stays until 0.1 s";
    // Brings the total to 0.15 s, past the wait.
    StepSeconds(0.1f);
    GameObject& back = root.GetChild(0)->GetGameObject();
    EXPECT_EQ(back.Name(), "back");
    auto* copy = back.GetComponent<Engine::Image>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColor().g, 0.8f) << "the copy keeps the look";
    EXPECT_EQ(image.GetColor().a, 0.0f);
    // Red goes from 0.2 to 1.0, which shows that the whole colour is replaced, not only its alpha.
    EXPECT_EQ(image.GetColor().r, 1.0f);
    auto& rect = dynamic_cast<Engine::RectTransform&>(back.GetTransform());
    EXPECT_EQ(rect.AnchorMin().y, 0.0f);
    EXPECT_EQ(rect.AnchorMax().y, 0.0f);
    EXPECT_EQ(root.GetChild(1)->GetGameObject().Name(), "Label");
}

}  // namespace
