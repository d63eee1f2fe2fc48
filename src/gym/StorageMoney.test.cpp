// The package store laid out from the stored dollars and handed to the gym
// player, and the pickup that only plays its effect.
#include "gym/StorageMoney.h"

#include <gtest/gtest.h>

#include "core/saves/SavesTestStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "gym/PackMoney.h"
#include "gym/PlayerMetaController.h"

using Engine::GameObject;
using Modules::Saves::Saves;

namespace {

constexpr const char* PACKAGE = "Test/Package";

// Gives each test a package template, a body that belongs to the player and one that does not, so
// both outcomes of the store's trigger check can be reached.
class StorageMoneyTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // Registered under the same name that MakeStore puts in _pfMoney, which is how Instantiate
        // finds it.
        Engine::Templates::Register(
            PACKAGE, [](Engine::Scene& scene) { return GameObject::Create("Package", &scene); });
        auto* player = GameObject::Create("PlayerMeta");
        player->AddComponent<PlayerMetaController>();
        _player = &player->AddComponent<Engine::SphereCollider>();
        _other = &GameObject::Create("Guest")->AddComponent<Engine::SphereCollider>();
    }
    void TearDown() override {
        Engine::Templates::Unregister(PACKAGE);
        SavesTestStore::TearDown();
    }
    // Two layers of 2 x 2 cells hold 8 packages at most. The three offsets differ, so a swapped
    // axis shows up in the positions. Start has not run yet when this returns, so a test can rely
    // on these fields being set before the layout.
    StorageMoney& MakeStore(int perPackage) {
        auto& store = GameObject::Create("Storage")->AddComponent<StorageMoney>();
        store._moneyOnePackageMoney = perPackage;
        store._heightStorage = 2;
        store._widthStaorage = {2.0f, 2.0f};
        store._positionOffset = {1.0f, 0.5f, 0.25f};
        store._pfMoney = PACKAGE;
        store._positionInstance = &GameObject::Create("Spawn")->GetTransform();
        return store;
    }
    Engine::Collider* _player = nullptr;
    Engine::Collider* _other = nullptr;
};

TEST_F(StorageMoneyTest, LaysOutPackagesForTheStoredDollarsAndHandsThemToThePlayer) {
    Saves::DollarStorageCurrency().SetValue(350);
    Saves::DollarCurrency().SetValue(10);
    StorageMoney& store = MakeStore(100);
    // Runs Start, which turns 350 dollars at 100 each into 3 packages.
    StepFrame();
    ASSERT_EQ(store.Packages().size(), 3u);
    // Along z first, then x, then up a layer.
    EXPECT_EQ(store.Packages()[1]->GetTransform().LocalPosition(), Engine::Vector3(0.0f, 0.0f, 0.25f));
    // Two packages fill the row along z, so the third goes back to z 0 and one step along x. Local
    // positions are compared because the spawn point's final yaw does not alter them.
    EXPECT_EQ(store.Packages()[2]->GetTransform().LocalPosition(), Engine::Vector3(1.0f, 0.0f, 0.0f));
    // 1000 dollars ask for 10 packages, 7 more than are standing, but only 5 cells are left. No
    // frame is stepped, since the handler runs inside SetValue.
    Saves::DollarStorageCurrency().SetValue(1000);
    EXPECT_EQ(store.Packages().size(), 8u) << "at most two layers of two by two";
    EXPECT_EQ(store.Packages()[4]->GetTransform().LocalPosition(), Engine::Vector3(0.0f, 0.5f, 0.0f));

    store.OnTriggerEnter(*_other);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 10);
    store.OnTriggerEnter(*_player);
    // The whole stored amount is paid, 10 + 1000, although the 8 packages standing account for
    // only 800.
    EXPECT_EQ(Saves::DollarCurrency().Value(), 1010);
    EXPECT_EQ(Saves::DollarStorageCurrency().Value(), 0);
    EXPECT_TRUE(store.Packages().empty());
}

TEST_F(StorageMoneyTest, APackageWorthNothingLaysOutNone) {
    Saves::DollarStorageCurrency().SetValue(350);
    // Capturing must begin before StepFrame, because the error is logged while Start runs.
    Engine::Testing::LogCapture log;
    StorageMoney& store = MakeStore(0);
    StepFrame();
    EXPECT_TRUE(store.Packages().empty());
    EXPECT_GE(log.CountAtLeast(Engine::LogLevel::Error), 1);
}

TEST_F(StorageMoneyTest, APackPickupPlaysItsEffectAndCreditsNothing) {
    auto* root = GameObject::Create("Pickup");
    auto& pickup = root->AddComponent<PackMoney>();
    pickup._collider = &root->AddComponent<Engine::BoxCollider>();
    pickup._packMoney = GameObject::CreateChild("Pack", root->GetTransform());
    auto* fx = GameObject::CreateChild("Fx", root->GetTransform());
    pickup._particleSystem = &fx->AddComponent<Engine::ParticleSystem>();
    // Starts inactive, so finding it active later proves that the trigger switched it on.
    fx->SetActive(false);
    Saves::DollarCurrency().SetValue(10);

    pickup.OnTriggerEnter(*_player);
    EXPECT_FALSE(pickup._packMoney->ActiveSelf());
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_FALSE(pickup._collider->Enabled());
    EXPECT_EQ(Saves::DollarCurrency().Value(), 10);
    // Must undo all three changes made by the trigger, so that the pickup can be taken again.
    pickup.ToActivePackMoney();
    EXPECT_TRUE(pickup._packMoney->ActiveSelf());
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_TRUE(pickup._collider->Enabled());
}

}  // namespace
