// The carried bottle stack read from the skin's bottle template: a full
// stack, a shorter template that ends early, and none.
#include "gym/PlayerMetaController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"

using Engine::GameObject;

namespace {

class BottleChainTest : public Engine::Testing::EngineTest {
protected:
    // A chain of n nested objects, each the first child of the previous one
    // (n > 0); each link has a second child, which the chain does not follow.
    static GameObject* Chain(int n) {
        GameObject* root = GameObject::Create("Bottle_0");
        GameObject* last = root;
        for (int i = 1; i < n; ++i) {
            GameObject* next = GameObject::CreateChild("Bottle_" + std::to_string(i), last->GetTransform());
            GameObject::CreateChild("Label", last->GetTransform());
            last = next;
        }
        return root;
    }
};

TEST_F(BottleChainTest, TakesTheNestedBottlesUpToAFullStack) {
    struct Case {
        int length;
        size_t taken;
    };
    for (const Case& c : {Case{30, 21u}, Case{21, 21u}, Case{5, 5u}, Case{1, 1u}}) {
        GameObject* root = Chain(c.length);
        auto chain = PlayerMetaController::BottleChain(root);
        ASSERT_EQ(chain.size(), c.taken) << c.length;
        EXPECT_EQ(chain.front(), root);
        for (size_t i = 1; i < chain.size(); ++i)
            EXPECT_EQ(chain[i]->GetTransform().Parent(), &chain[i - 1]->GetTransform()) << c.length;
    }
    EXPECT_TRUE(PlayerMetaController::BottleChain(nullptr).empty());
}

}  // namespace
