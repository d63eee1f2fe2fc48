// Creating a template by address when started: placed in world space under
// its own object, and released with the component.
#include "core/flow/LoadAddressedTemplate.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/EngineTest.h"

namespace {

class LoadAddressedTemplateTest : public Engine::Testing::EngineTest {
protected:
    // Templates are registered globally, so they are cleared here to keep this one out of later
    // tests.
    void TearDown() override {
        Engine::Templates::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(LoadAddressedTemplateTest, TheInstanceStandsAtTheWorldPlaceUnderItsObjectAndGoesWithIt) {
    Engine::Templates::Register("Test/Prop",
                                [](Engine::Scene& s) { return Engine::GameObject::Create("Prop", &s); });
    auto* holder = Engine::GameObject::Create("Holder");
    // The offset tells world from local placement: a position taken as local would put the
    // instance at x = 11 instead of 1.
    holder->GetTransform().SetPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    auto& loader = holder->AddComponent<LoadAddressedTemplate>();
    loader._template = Engine::AssetReference("Test/Prop");
    loader._position = Engine::Vector3(1.0f, 2.0f, 3.0f);
    // Gives Start and the asynchronous creation time to finish before the result is read.
    Driver().StepFrames(3);
    Engine::GameObject* prop = loader.Handle().Result();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_FLOAT_EQ(prop->GetTransform().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(prop->GetTransform().Position().z, 3.0f);
    Engine::Ref<Engine::GameObject> ref(prop);
    // Destroys only the component and leaves the holder alive, so the instance can vanish only
    // through the released handle, not along with its parent.
    Engine::Object::DestroyImmediate(&loader);
    Driver().StepFrame();
    EXPECT_FALSE(ref);
}

}  // namespace
