// The pickups the character meets: food grows or shrinks the body and is taken
// once, a coin adds one saved coin and closes with its visible coin, the
// spawner places the GameAssets template of its kind, the collect hint follows
// its triggers, and the eaten food is reported on a win.
#include <gtest/gtest.h>

#include <memory>

#include "core/flow/GameAssets.h"
#include "core/flow/GameEvents.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "core/util/HealthSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "runner/InventoryEat.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/ActiveObjectLogic.h"
#include "runner/obstacles/Coin.h"
#include "runner/obstacles/DeactiveObjectLogic.h"
#include "runner/obstacles/Edible.h"
#include "runner/obstacles/SpawnerSubject.h"
#include "runner/obstacles/WorldCollectComponent.h"
#include "services/EventsAnalytics.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Modules::Saves::Saves;

// Builds a character with an inventory, a collect hint and a health of 0 within -2 to 10, then
// steps one frame before the test body runs. Most tests call the trigger handlers directly, so
// their pickups can stand far from the body; the coin test moves the body through real physics
// instead.
class PickupsTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        auto* root = GameObject::Create("Player");
        auto& body = root->AddComponent<Engine::Rigidbody>();
        // A kinematic body is not pulled by gravity, so it stays where a test puts it and moves
        // only through MovePosition.
        body.SetIsKinematic(true);
        root->AddComponent<Engine::CapsuleCollider>();
        inventory = &root->AddComponent<InventoryEat>();
        auto* hintObject = GameObject::CreateChild("CollectHint", root->GetTransform());
        hint = &hintObject->AddComponent<WorldCollectComponent>();
        label = &hintObject->AddComponent<Engine::Text>();
        hint->SetText(label);
        hint->SetCollectLocalized(Engine::LocalizedString("collect {0}"));
        hint->SetSpriteText("<sprite=0>");
        hint->SetSprites(Engine::AssetReference("Sprites/Burger"), Engine::AssetReference("Sprites/Dumbbell"),
                         Engine::AssetReference("Sprites/Weight"));
        hint->SetLabelSpriteAsset(Engine::AssetReference("Sprites/Start"));
        // The hint starts off, so a test that finds it on knows a trigger opened it.
        hintObject->SetActive(false);
        handler = &root->AddComponent<PlayerHandler>();
        handler->SetCollectComponent(hint);
        handler->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), nullptr);
        StepFrame();
    }
    Edible& Food(const char* name, EatType type, int health) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 20.0f));  // entered by hand, away from the body
        go->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& edible = go->AddComponent<Edible>();
        edible.SetEatType(type);
        edible.SetHealth(health);
        // The child stands for the visible food; the test looks it up again by the name "Model".
        edible.SetBurger(GameObject::CreateChild("Model", go->GetTransform()));
        return edible;
    }
    void Enter(Engine::Component& pickup) {
        // The pickup must carry a collider, as the result is dereferenced unchecked.
        handler->OnTriggerEnter(*pickup.GetComponent<Engine::Collider>());
    }
    float Health() const { return handler->GetWeight(); }

    PlayerHandler* handler = nullptr;
    InventoryEat* inventory = nullptr;
    WorldCollectComponent* hint = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(PickupsTest, FoodChangesTheSizeByItsHealthAndIsTakenOnce) {
    struct Case {
        EatType type;
        int health;
        float expected;  // from 0, clamped to -2..10
    };
    for (const Case& c : {Case{EatType::Burger, 2, 2.0f}, Case{EatType::Virus, -3, -2.0f}}) {
        // Each case starts from 0 again. Without this the virus would start from the burger's 2
        // and end at -1, never reaching the lower limit that -3 from 0 is clamped to.
        handler->Setup(std::make_unique<HealthSystem>(10.0f, -2.0f, 0.0f), nullptr);
        Edible& food = Food("Food", c.type, c.health);
        StepFrame();
        Enter(food);
        EXPECT_FLOAT_EQ(Health(), c.expected);
        auto pickups = Driver().TraceOf("pickup");
        // The trace may hold the earlier case's pickup too, so only the last entry is compared.
        ASSERT_FALSE(pickups.empty());
        EXPECT_EQ(pickups.back()["type"], Engine::EnumValueName(c.type));
        EXPECT_FLOAT_EQ(pickups.back()["health"].get<float>(), c.expected);
        auto* model = food.GetTransform().Find("Model");
        EXPECT_TRUE(model->GetGameObject().ActiveSelf()) << "visible until the next frame";
        StepFrames(2);
        EXPECT_FALSE(model->GetGameObject().ActiveSelf());
        EXPECT_FALSE(food.GetComponent<Engine::Collider>()->Enabled()) << "its trigger is off";
    }
}

// The coin lies at z 3 and the body goes to 3, -3 and 3 again, so a coin that could be taken twice
// would show as before + 2. The count is compared with the value read at the start, not with a
// fixed number.
TEST_F(PickupsTest, ACoinAddsOneSavedCoinAndClosesWithItsVisibleCoin) {
    const int before = Saves::SoftCurrency().Value();
    auto* root = GameObject::Create("Coin");
    auto* visible = GameObject::CreateChild("Coin", root->GetTransform());
    // The trigger sits on the same object that is the visible coin, so switching that object off
    // also takes the trigger away.
    visible->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto& coin = visible->AddComponent<Coin>();
    coin.SetCoin(visible);
    root->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    auto* body = handler->GetComponent<Engine::Rigidbody>();

    // Through the coin, out, and back in after it has switched off.
    for (float z : {3.0f, -3.0f, 3.0f}) {
        body->MovePosition(Vector3(0.0f, 0.0f, z));
        StepSeconds(0.2f);
    }
    EXPECT_EQ(Saves::SoftCurrency().Value(), before + 1);
    EXPECT_FALSE(visible->ActiveSelf());
    EXPECT_FLOAT_EQ(Health(), 0.0f) << "a coin is worth no size";
}

TEST_F(PickupsTest, TheSpawnerPlacesTheTemplateOfItsKind) {
    Engine::Templates::Register("Test/Burger", [](Engine::Scene& scene) {
        auto* go = GameObject::Create("Burger", &scene);
        // The template's own health is 1, so the 5 found on the placed copy must come from the
        // SpawnObject call.
        go->AddComponent<Edible>().SetHealth(1);
        return go;
    });
    // The reference must carry the same address as the registered template, or the spawner would
    // find nothing to place.
    GameObject::Create("GameAssets")->AddComponent<GameAssets>().Burger =
        Engine::AssetReference("Test/Burger");
    auto* parent = GameObject::Create("Segment");
    auto* spawnerObject = GameObject::CreateChild("Spawner", parent->GetTransform());
    spawnerObject->GetTransform().SetPosition(Vector3(1.0f, 0.5f, 4.0f));
    auto& spawner = spawnerObject->AddComponent<SpawnerSubject>();

    EXPECT_EQ(spawner.SpawnObject(EatType::None, 5, true), nullptr);
    // A frame passes before the check, so a removal put off to the end of the frame would show up
    // here as well.
    StepFrame();
    ASSERT_TRUE(spawnerObject->GetTransform().Parent()) << "None keeps the spawner";
    GameObject* placed = spawner.SpawnObject(EatType::Burger, 5, true);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponent<Edible>()->Health(), 5);
    EXPECT_EQ(placed->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(1.0f, 0.5f, 4.0f));
    StepFrame();
    EXPECT_EQ(parent->GetTransform().Find("Spawner"), nullptr) << "replaced by its pickup";
    // The templates are registered through static calls, so they would otherwise outlive this
    // test.
    Engine::Templates::Clear();
}

TEST_F(PickupsTest, TheCollectHintFollowsItsTriggers) {
    auto trigger = [](const char* name) {
        auto* go = GameObject::Create(name);
        go->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 20.0f));
        go->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        return go;
    };
    auto& show = trigger("Show")->AddComponent<ActiveObjectLogic>();
    show.SetActiveObject(ActiveObject::LeftCocumber);
    auto& hide = trigger("Hide")->AddComponent<DeactiveObjectLogic>();
    Engine::Collider& player = *handler->GetComponent<Engine::Collider>();

    show.OnTriggerEnter(player);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    // The sprite text takes the place of {0} in the localized "collect {0}".
    EXPECT_EQ(label->GetText(), "collect <sprite=0>");
    EXPECT_EQ(hint->LabelSpriteAsset().Address(), "Sprites/Start") << "no burger: the sprites stay";
    hide.OnTriggerEnter(player);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    // The hint is off again here, and RightBurger makes the label use the first of the three
    // sprites given in SetUp.
    show.SetActiveObject(ActiveObject::RightBurger);
    show.OnTriggerEnter(player);
    EXPECT_EQ(hint->LabelSpriteAsset().Address(), "Sprites/Burger");
    // Only the character opens it.
    hide.OnTriggerEnter(*show.GetComponent<Engine::Collider>());
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
}

// The burger count is 1 + 1 = 2 and the broccoli count 1: the big kinds are eaten too but must not
// be added to either. Levels 9 and 10 are the two sides of the limit, so only the two wins at 9
// leave a report.
TEST_F(PickupsTest, EatenBurgersAndBroccoliAreReportedOnAWinOfTheFirstTenLevels) {
    for (auto [type, health] :
         {std::pair{EatType::Burger, 1}, std::pair{EatType::Burger, 1}, std::pair{EatType::Broccole, -1},
          std::pair{EatType::BurgerBig, 2}, std::pair{EatType::BroccoleBig, -2}}) {
        Edible& food = Food("Food", type, health);
        StepFrame();
        Enter(food);
    }
    // The component is added after the eating, so it cannot have watched the pickups itself and
    // must get the counts from what was recorded before.
    GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    for (int level : {9, 10}) {
        Saves::LevelComplete().SetValue(level);
        GameEvents::OnGameWin(0);
        GameEvents::OnGameGateWin(0);
    }
    auto reports = Driver().TraceOf("analytics");
    ASSERT_EQ(reports.size(), 2u) << "a win and a gate win at level 9, nothing at 10";
    EXPECT_EQ(reports[0]["name"], "level_9");
    EXPECT_EQ(reports[0]["params"]["burger"], 2.0);
    EXPECT_EQ(reports[0]["params"]["broccoli"], 1.0);
}

}  // namespace
