// The level objects that act on the character without the obstacle
// contracts: side and down fans, lane walls, treadmills with their food and
// switches, and the moving platform's carried controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/PlayerHandler.h"
#include "runner/WindImpact.h"
#include "runner/obstacles/ActivatedLogicObstacle.h"
#include "runner/obstacles/DeactiveLogicObject.h"
#include "runner/obstacles/FanDownObstacle.h"
#include "runner/obstacles/FanObstacle.h"
#include "runner/obstacles/ObstacleCharacterTest.h"
#include "runner/obstacles/Platform.h"
#include "runner/obstacles/Treadmill.h"
#include "runner/obstacles/TreadmillEats.h"
#include "runner/obstacles/VerticalWallObstacle.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Adds obstacles to the scene in which the base fixture supplies the character as `handler` and
// `collider`. Fans, walls, switches and the platform are driven by calling their trigger methods
// directly, so those checks don't depend on bodies really meeting.
class FansAndTreadmillsTest : public ObstacleCharacterTest {
protected:
    // Returns the new component rather than its object; the object is reached through
    // GetGameObject. With a `parent` the object is made as its child, which the belt's switches
    // and the food conveyor use.
    template <class T>
    T& Place(const char* name, Engine::Transform* parent = nullptr) {
        auto* go = parent ? GameObject::CreateChild(name, *parent) : GameObject::Create(name);
        go->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        return go->AddComponent<T>();
    }
};

TEST_F(FansAndTreadmillsTest, ASideFanPushesOnceAndItsExitStopsTheWind) {
    auto& fan = Place<FanObstacle>("Fan");
    fan._directoinFan = Vector3(-1.0f, 0.0f, 0.0f);
    std::vector<Vector3> heard;
    auto token = handler->OnFanActive.Subscribe([&](Vector3 d) { heard.push_back(d); });
    fan.OnTriggerEnter(*collider);
    fan.OnTriggerEnter(*collider);  // a fan pushes once
    ASSERT_EQ(heard, std::vector<Vector3>{Vector3(-1.0f, 0.0f, 0.0f)});
    WindImpact* wind = handler->GetComponent<WindImpact>();
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->CountFan(), 1);
    EXPECT_EQ(Driver().TraceOf("obstacle").back().value("event", ""), "fan");
    // The exit takes away the one fan counted above. The WindImpact is checked only after a frame
    // has been stepped, because its removal is not expected within the exit call itself.
    fan.OnTriggerExit(*collider);
    StepFrame(STEP);
    EXPECT_EQ(handler->GetComponent<WindImpact>(), nullptr);
    // Entering again later still does nothing: no new wind.
    fan.OnTriggerEnter(*collider);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(handler->GetComponent<WindImpact>(), nullptr);
}

TEST_F(FansAndTreadmillsTest, ADownFanSwitchesTheTrampolinesPartsByHealthOnEveryEntry) {
    struct Case {
        float health;
        bool hit, trampoline;  // still on afterwards
    };
    // Both limits belong to the middle band: 5.0 and 15.0 switch the hit part off and keep the
    // trampoline, 4.9 does the reverse, and 15.1 switches both off.
    const Case cases[] = {
        {4.9f, true, false}, {5.0f, false, true}, {15.0f, false, true}, {15.1f, false, false}};
    // Each case gets a fan of its own, since a part switched off by one entry stays off for the
    // next, as the end of this test shows.
    auto make = [&] {
        auto& fan = Place<FanDownObstacle>("FanDown");
        fan._weighMintHit = 5;
        fan._weightRun = 15;
        fan._jumpHit = GameObject::CreateChild("Hit", fan.GetTransform());
        fan._jumpTrampoline = GameObject::CreateChild("Trampoline", fan.GetTransform());
        return &fan;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        FanDownObstacle* fan = make();
        SetHealth(c.health);
        fan->OnTriggerEnter(*collider);
        EXPECT_EQ(fan->_jumpHit->ActiveSelf(), c.hit);
        EXPECT_EQ(fan->_jumpTrampoline->ActiveSelf(), c.trampoline);
        GameObject::DestroyImmediate(&fan->GetGameObject());
    }
    // Every entry acts: a light entry after a middle one leaves neither part.
    FanDownObstacle* fan = make();
    // Health 10 lies between 5 and 15, so this entry switches the hit part off; the entry at 2
    // then switches the trampoline off without bringing the hit part back.
    SetHealth(10.0f);
    fan->OnTriggerEnter(*collider);
    SetHealth(2.0f);
    fan->OnTriggerEnter(*collider);
    EXPECT_FALSE(fan->_jumpHit->ActiveSelf());
    EXPECT_FALSE(fan->_jumpTrampoline->ActiveSelf());
    // The last trace line names the part that the latest entry switched off, here the trampoline.
    EXPECT_EQ(Driver().TraceOf("obstacle").back().value("off", ""), "trampoline");
}

TEST_F(FansAndTreadmillsTest, ALaneWallGivesTheRangeOfTheSideTheCharacterEntersOn) {
    struct Case {
        float x;
        Vector2 range;
    };
    // The first two cases close in on the dividing x: 0.92 still gets the lower range, 0.93
    // already the upper one. The third shows that a place far to the left gets the same range as
    // 0.92.
    const Case cases[] = {
        {0.93f, Vector2(1.98f, 3.6f)}, {0.92f, Vector2(-0.35f, 0.66f)}, {-2.0f, Vector2(-0.35f, 0.66f)}};
    std::vector<std::pair<bool, Vector2>> heard;
    handler->OnClampVerticalWell = [&](bool on, Vector2 range) { heard.emplace_back(on, range); };
    auto& wall = Place<VerticalWallObstacle>("VerticalWall");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Emptied for each case, so the two calls counted below are this case's own entry and
        // exit.
        heard.clear();
        handler->GetTransform().SetPosition(Vector3(c.x, 0.0f, 0.0f));
        wall.OnTriggerEnter(*collider);
        wall.OnTriggerExit(*collider);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], std::make_pair(true, c.range));
        // The exit reports false with a zero range, whatever range the entry gave.
        EXPECT_EQ(heard[1], std::make_pair(false, Vector2(0.0f, 0.0f)));
    }
}

TEST_F(FansAndTreadmillsTest, ABeltScrollsWhileSwitchedOnAndScalesItsTextureByItsLength) {
    auto* root = GameObject::Create("Treadmill");
    auto& belt = root->AddComponent<Treadmill>();
    auto& renderer = root->AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>("Belt"));
    belt.rend = &renderer;
    belt.start = &GameObject::CreateChild("Start", root->GetTransform())->GetTransform();
    auto* end = GameObject::CreateChild("End", root->GetTransform());
    // Start stays at the root's origin, so the belt is 6.203008 long; the texture scale of 2.8
    // expected below belongs to this length.
    end->GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 6.203008f));
    belt.end = &end->GetTransform();
    auto& on = Place<ActivatedLogicObstacle>("On", &root->GetTransform());
    auto& off = Place<DeactiveLogicObject>("Off", &root->GetTransform());

    StepFrame(STEP);  // the first frame scrolls once, switched off
    auto material = renderer.Material();
    EXPECT_NEAR(material->GetTextureScale(Treadmill::TEXTURE).y, 2.8f, 1e-5f);
    EXPECT_NEAR(material->GetTextureOffset(Treadmill::TEXTURE).y, STEP * 6.0f, 1e-5f);
    // Five more frames with the belt off add nothing: `t` stays at the STEP * 6 of the first
    // frame.
    StepFrames(5, STEP);
    EXPECT_NEAR(belt.t, STEP * 6.0f, 1e-5f);
    on.OnTriggerEnter(*collider);
    EXPECT_TRUE(belt.isActive);
    StepFrames(5, STEP);
    // Five frames switched on add to the one scrolled at the start, which makes six frames of STEP
    // * 6 each.
    EXPECT_NEAR(material->GetTextureOffset(Treadmill::TEXTURE).y, 6 * STEP * 6.0f, 1e-4f);
    off.OnTriggerEnter(*collider);
    StepFrames(5, STEP);
    // Switching off keeps the distance already scrolled; `t` holds at six frames' worth and does
    // not go back to zero.
    EXPECT_NEAR(belt.t, 6 * STEP * 6.0f, 1e-4f);
    // Only the character switches it.
    on.OnTriggerEnter(
        *GameObject::Create("Box")->AddComponent<Engine::BoxCollider>().GetComponent<Engine::Collider>());
    // The belt was already off, so this value shows that the box's entry into the `On` switch did
    // not turn it on.
    EXPECT_FALSE(belt.isActive);
}

// Sets up a conveyor fed by registered templates: one cart and three foods. Every food logs its
// name and the game time as it is made, so the tests can check order and pauses from `made`
// without looking into the conveyor.
class FoodTreadmillTest : public FansAndTreadmillsTest {
protected:
    void SetUp() override {
        FansAndTreadmillsTest::SetUp();
        // The cart has a kinematic body and a dolly but no collider; the trigger box is on the
        // food, which the conveyor hangs below the cart.
        Engine::Templates::Register("Test/Cart", [](Engine::Scene& s) {
            auto* cart = GameObject::Create("Cart", &s);
            cart->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            cart->AddComponent<Engine::DollyCart>();
            return cart;
        });
        // `food` is captured by value and points to a string literal, so it stays valid after the
        // loop. The captured `this` ties these templates to the fixture, so TearDown has to clear
        // them before the fixture goes.
        for (const char* food : {"A", "B", "C"})
            Engine::Templates::Register(std::string("Test/") + food, [this, food](Engine::Scene& s) {
                made.emplace_back(food, Engine::Time::GameTime());
                auto* go = GameObject::Create(food, &s);
                go->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
                return go;
            });
        auto* segment = GameObject::Create("Segment");
        auto* path = GameObject::CreateChild("Path", segment->GetTransform());
        auto& smooth = path->AddComponent<Engine::SmoothPath>();
        // A straight path along z from 6 to -2, 8 units long, which crosses the conveyor at z 0
        // after 6 units.
        smooth.SetWaypoints({Engine::PathWaypoint{Vector3(0.0f, 0.0f, 6.0f)},
                             Engine::PathWaypoint{Vector3(0.0f, 0.0f, -2.0f)}});
        treadmill = &Place<TreadmillEats>("Conveyor", &segment->GetTransform());
        // Only 0.5 deep along the path, so a cart does not touch the trigger until it is near z 0.
        treadmill->GetComponent<Engine::BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 0.5f));
        treadmill->_dollyCart = Engine::AssetReference("Test/Cart");
        treadmill->_cartPath = &smooth;
    }
    void TearDown() override {
        Engine::Templates::Clear();
        FansAndTreadmillsTest::TearDown();
    }
    // Name and game time of each food, in the order of making.
    std::vector<std::pair<std::string, float>> made;
    TreadmillEats* treadmill = nullptr;
};

TEST_F(FoodTreadmillTest, FoodComesInListOrderEachAfterItsOwnPauseTheFirstAtOnce) {
    // The number in each entry is the pause before that food, not after it: the first A skips its
    // 1.0, while the second A waits for it.
    treadmill->_eatsObject = {{Engine::AssetReference("Test/A"), 1.0f, {}, {}},
                              {Engine::AssetReference("Test/B"), 2.0f, {}, {}},
                              {Engine::AssetReference("Test/C"), 0.5f, {}, {}}};
    // The pauses put the foods at about 0, 2, 2.5, 3.5 and 5.5 seconds, so 7 seconds are enough
    // for the five expected; further ones may follow, hence the ASSERT_GE below.
    StepSeconds(7.0f, STEP);
    const std::vector<std::pair<std::string, float>> expected = {
        {"A", 0.0f}, {"B", 2.0f}, {"C", 0.5f}, {"A", 1.0f}, {"B", 2.0f}};
    ASSERT_GE(made.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i].first, expected[i].first);
        if (i > 0) {
            // Food appears on a frame, so a gap may differ from its pause by up to one STEP.
            EXPECT_NEAR(made[i].second - made[i - 1].second, expected[i].second, STEP + 1e-3f);
        }
    }
    // Switched off it makes nothing; on again, the pause counts from then.
    treadmill->Deactive();
    const size_t before = made.size();
    StepSeconds(3.0f, STEP);
    EXPECT_EQ(made.size(), before);
    treadmill->Activate();
    const float at = Engine::Time::GameTime();
    StepSeconds(3.0f, STEP);
    ASSERT_GT(made.size(), before);
    // The shortest pause in the list is 0.5, so the limit of 0.45 holds whichever food is next;
    // food made at once on switching on would give a gap near zero.
    EXPECT_GT(made[before].second - at, 0.45f);
}

TEST_F(FoodTreadmillTest, ACartRidesItsPathIntoTheTriggerAndIsDestroyedWithItsFood) {
    // A pause of 100 seconds keeps a second food, and with it a second cart, out of this test.
    treadmill->_eatsObject = {{Engine::AssetReference("Test/A"), 100.0f, {}, {}}};
    treadmill->speedEat = 6.0f;
    StepFrame(STEP);
    ASSERT_EQ(made.size(), 1u);
    GameObject* cart = GameObject::Find("Cart");
    ASSERT_NE(cart, nullptr);
    // Held as a Ref rather than a plain pointer, so it can still be asked about after the object
    // has been destroyed.
    Engine::Ref<GameObject> food =
        cart->GetTransform().Find("A") ? &cart->GetTransform().Find("A")->GetGameObject() : nullptr;
    ASSERT_TRUE(food);
    EXPECT_FLOAT_EQ(cart->GetComponent<Engine::DollyCart>()->Speed(), 6.0f);
    StepSeconds(0.5f, STEP);  // 3 of the 6 units to the trigger
    EXPECT_TRUE(food);
    // At speed 6 the cart needs about one second for the 6 units to the trigger; 1.5 seconds in
    // all take it there with time to spare.
    StepSeconds(1.0f, STEP);
    EXPECT_FALSE(food);
    EXPECT_EQ(GameObject::Find("Cart"), nullptr);
    // The character entering the trigger destroys nothing.
    treadmill->OnTriggerEnter(*collider);
    // The frame gives a destruction requested by the entry time to take effect before the
    // character is checked.
    StepFrame(STEP);
    EXPECT_TRUE(handler);
}

TEST_F(FansAndTreadmillsTest, APlatformMovesItsControllerUnlessItJumpsAUnitOrMore) {
    constexpr int CARRIED = 14, OTHER = 15;
    auto& platform = Place<Platform>("Platform");
    // The mask holds the bit of layer 14 alone, so the stranger on layer 15 falls outside it.
    platform.layers = Engine::LayerMask(1 << CARRIED);
    auto* character = GameObject::Create("Walker");
    character->SetLayer(CARRIED);
    auto& controller = character->AddComponent<Engine::CharacterController>();
    auto* stranger = GameObject::Create("Stranger");
    stranger->SetLayer(OTHER);
    // Placed 20 units away so that the stranger's controller does not stand in the walker's way.
    stranger->GetTransform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    auto& strangerController = stranger->AddComponent<Engine::CharacterController>();
    StepFrame(STEP);

    platform.OnTriggerStay(strangerController);  // not on the platform's layers
    EXPECT_EQ(platform.CarriedController(), nullptr);
    platform.OnTriggerStay(controller);
    ASSERT_EQ(platform.CarriedController(), &controller);
    struct Case {
        Vector3 delta;
        bool moves;
    };
    // The limit applies to the length of the whole move: 0.8 on both x and z is about 1.13 long
    // and is refused although each axis stays below 1, and the drop of 5 shows that y counts as
    // well.
    const Case cases[] = {{Vector3(0.5f, 0.0f, 0.0f), true},
                          {Vector3(0.0f, 0.0f, 0.99f), true},
                          {Vector3(1.0f, 0.0f, 0.0f), false},
                          {Vector3(0.8f, 0.0f, 0.8f), false},
                          {Vector3(0.0f, -5.0f, 0.0f), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta.x + c.delta.y + c.delta.z);
        // Measured from the current place, because the moves of earlier cases are not undone.
        const Vector3 before = character->GetTransform().Position();
        platform.MoveCharacterController(c.delta);
        const Vector3 moved = character->GetTransform().Position() - before;
        EXPECT_NEAR(Vector3::Distance(moved, c.moves ? c.delta : Vector3::Zero()), 0.0f, 1e-3f);
    }
    platform.OnTriggerExit(strangerController);  // someone else leaving changes nothing
    EXPECT_EQ(platform.CarriedController(), &controller);
    platform.OnTriggerExit(controller);
    EXPECT_EQ(platform.CarriedController(), nullptr);
    // With no controller carried, even a move of 0.5, which was accepted above, leaves the walker
    // where it is.
    const Vector3 before = character->GetTransform().Position();
    platform.MoveCharacterController(Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(character->GetTransform().Position(), before);
}

}  // namespace
