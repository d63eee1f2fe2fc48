// A build spot: its lock by runner level, zone order and tutorial; the order
// in which zones open; what stepping on and off it offers; the tutorial
// machine's top-up; its price look following the currency; and the training
// slot's progress display.
#include "gym/BuildingComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/SavesTestStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AnimatorTestHelpers.h"
#include "gym/MetaGameController.h"
#include "gym/PlayerMetaController.h"

using Engine::GameObject;
using Jolvek::BuildingComponent;
using Jolvek::Builnding;
using Modules::Saves::Saves;
using State = Jolvek::Builnding::State;

namespace {

// The controller's three events are written into _heard as short strings such as "build Bike", so
// order and content can be compared in one step. _player is the collider whose object also carries
// PlayerMetaController.
class BuildingTest : public Modules::Saves::SavesTestStore {
protected:
    // Starts past the tutorial's gate with runner level 4 complete, so a spot with an opening
    // level of 5 or lower is unlocked unless zone order holds it back.
    void SetUp() override {
        SavesTestStore::SetUp();
        Saves::BuildTutorialNew().SetValue(10);
        Saves::LevelComplete().SetValue(4);
        auto& controller = GameObject::Create("MetaGameController")->AddComponent<MetaGameController>();
        _hooks += controller.OnBuildMeta.Subscribe(
            [this](const std::string& n) { _heard.push_back("build " + n); });
        _hooks += controller.OnBuildMetaAds.Subscribe(
            [this](const std::string& n) { _heard.push_back("ads " + n); });
        _hooks += controller.OnBuildMetaExit.Subscribe(
            [this](const std::string& n) { _heard.push_back("exit " + n); });
        auto* player = GameObject::Create("PlayerMeta");
        player->AddComponent<PlayerMetaController>();
        _player = &player->AddComponent<Engine::SphereCollider>();
    }

    // Sets up a spot with the children the tests read but does not activate it. Links such as
    // _cloneBuilding are left to the caller, who then calls Active with the price and the opening
    // level.
    BuildingComponent& MakeBuilding(const std::string& name, int id, bool zone, bool tutorial = false) {
        auto* root = GameObject::Create(name);
        root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& view = root->AddComponent<Builnding>();
        view.anim = &GameObject::CreateChild("Looks", root->GetTransform())->AddComponent<Engine::Animator>();
        view.anim->SetRuntimeAnimatorController(
            Engine::Testing::OneStateController("Building", {"Inactive", "Active", "Open", "Ready"}));
        auto& b = root->AddComponent<BuildingComponent>();
        b._id = id;
        b._isZone = zone;
        b._isTutorialBuild = tutorial;
        auto child = [root](const char* n) { return GameObject::CreateChild(n, root->GetTransform()); };
        b._lockBuilding = child("Lock");
        b._unlockBuilding = child("Unlock");
        b._worldTutorial = child("Hint");
        b._activeQuad = child("ActiveQuad");
        b._deactiveQuad = child("DeactiveQuad");
        b._deactiveQuadTutorial = child("LockedQuad");
        b._textBuildOpen = &child("LevelLabel")->AddComponent<Engine::TextMesh>();
        b._textBuildDeactive = &child("PriceLabel")->AddComponent<Engine::TextMesh>();
        return b;
    }
    // The tests take a spot to be open when its collider is enabled. The state cannot tell, since
    // a locked spot is Active too.
    static bool Open(const BuildingComponent& b) { return b.Colider()->Enabled(); }
    static State StateOf(const BuildingComponent& b) { return b.Builnding()->state; }
    // Hands over what was heard and leaves the list empty, so a call covers just the events since
    // the call before.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Engine::Collider* _player = nullptr;
    Engine::Subscriptions _hooks;
    std::vector<std::string> _heard;
};

TEST_F(BuildingTest, LocksByRunnerLevelZoneOrderAndTutorial) {
    struct Case {
        const char* what;
        int levelComplete;
        int tutorialStep;
        int levelOpen;
        bool zone;
        bool tutorialBuild;
        State earlierZone;  // the state of a zone with a smaller id; Inactive also stands for none
        bool hasEarlierZone;
        bool open;
    };
    // The level rule is levelOpen <= levelComplete + 1: with 4 complete, level 5 opens and level 6
    // does not. Tutorial step 3 locks even a level 1 spot, while the tutorial's own spot opens at
    // step 0 with nothing complete. Zone order takes Ready and Open alike as built.
    const Case cases[] = {
        {"a spot of the runner level being played", 4, 10, 5, false, false, State::Inactive, false, true},
        {"a spot of the level after", 4, 10, 6, false, false, State::Inactive, false, false},
        {"a zone of the level after", 4, 10, 6, true, false, State::Inactive, false, false},
        {"any spot before the tutorial's step 4", 4, 3, 1, false, false, State::Inactive, false, false},
        {"the tutorial's own spot, at once", 0, 0, 1, false, true, State::Inactive, false, true},
        {"a zone after an unbuilt zone", 4, 10, 1, true, false, State::Active, true, false},
        {"a zone after a built zone", 4, 10, 1, true, false, State::Ready, true, true},
        {"a zone after a zone built this visit", 4, 10, 1, true, false, State::Open, true, true},
        {"a machine, whatever the zones", 4, 10, 1, false, false, State::Active, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        Saves::LevelComplete().SetValue(c.levelComplete);
        Saves::BuildTutorialNew().SetValue(c.tutorialStep);
        const std::string tag = std::to_string(n++);
        BuildingComponent& b = MakeBuilding("Spot_" + tag, 2, c.zone, c.tutorialBuild);
        if (c.hasEarlierZone) {
            BuildingComponent& earlier = MakeBuilding("Earlier_" + tag, 1, true);
            earlier.Builnding()->state = c.earlierZone;
            // The list holds the spot itself as well; the ids, 1 before 2, make the other zone the
            // earlier one.
            b._cloneBuilding = {&earlier, &b};
        }
        b.Active(100, c.levelOpen, 60.0f, 10.0f, TypeCurrency::Dollar);
        EXPECT_EQ(StateOf(b), State::Active) << c.what;
        EXPECT_EQ(Open(b), c.open) << c.what;
        // The zone lock shows on a locked zone only; a locked machine must leave it hidden.
        EXPECT_EQ(b.LockBuildingZone()->ActiveSelf(), !c.open && c.zone) << c.what;
        if (!c.open) {
            // The label names the opening level whatever caused the lock: a zone held back by an
            // unbuilt zone still reads "LVL 1".
            EXPECT_EQ(b._textBuildOpen->GetText(), "LVL " + std::to_string(c.levelOpen)) << c.what;
            EXPECT_TRUE(b._deactiveQuadTutorial->ActiveSelf()) << c.what;
        }
    }
}

TEST_F(BuildingTest, BuildingAZoneOpensTheNextOneAtOnce) {
    BuildingComponent& first = MakeBuilding("Zone_1", 1, true);
    BuildingComponent& second = MakeBuilding("Zone_2", 2, true);
    BuildingComponent& third = MakeBuilding("Zone_3", 3, true);
    BuildingComponent& machine = MakeBuilding("Bike", 4, false);
    first._cloneBuilding = second._cloneBuilding = third._cloneBuilding = {&first, &second, &third};
    // The opening level is 1 for all four and level 4 is complete, so only zone order can lock
    // anything here.
    for (BuildingComponent* b : {&first, &second, &third, &machine})
        b->Active(100, 1, 60.0f, 10.0f, TypeCurrency::Hammer);
    ASSERT_TRUE(Open(first));
    ASSERT_FALSE(Open(second));
    ASSERT_FALSE(Open(third));
    int built = 0;
    // Both handlers raise the same counter, so a count of 1 after a zone and a machine are built
    // shows that the zone stayed silent.
    auto machineBuilt = machine.OnBuildingBuildComplete.Subscribe([&](BuildingComponent&) { ++built; });
    auto zoneBuilt = first.OnBuildingBuildComplete.Subscribe([&](BuildingComponent&) { ++built; });
    StepFrame();

    first.Build();
    EXPECT_EQ(StateOf(first), State::Open);
    EXPECT_TRUE(Open(second));
    EXPECT_FALSE(Open(third)) << "zones open one after another";
    EXPECT_EQ(Heard(), std::vector<std::string>{"exit Zone_1"});
    StepFrame();
    EXPECT_TRUE(first.Builnding()->anim->GetTrigger("Open")) << "the view shows the build on the next frame";

    machine.Build();
    EXPECT_EQ(built, 1) << "only a machine reports its build";
    // Drops whatever the machine's build raised, so the empty check after Completed speaks for the
    // restore alone.
    Heard();

    // Completed restores a zone without Build and leaves it Ready instead of Open; zone order
    // accepts both.
    second.Completed();
    EXPECT_EQ(StateOf(second), State::Ready);
    EXPECT_TRUE(Open(third)) << "a restored zone opens the next one too";
    EXPECT_TRUE(Heard().empty()) << "a restored build raises nothing";
}

TEST_F(BuildingTest, SteppingOnAndOffOffersWhatTheStateAllows) {
    // With this value a spot that costs more than the player has raises the ads event. The 80
    // dollars lie between the two prices used, 50 and 100.
    Saves::ValueBildAds().SetValue("no_money_ads");
    Saves::DollarCurrency().SetValue(80);
    struct Case {
        const char* what;
        State state;
        int price;
        std::vector<std::string> onEnter, onExit;
    };
    // Stepping off raises the exit event for Active and Busy only, so a busy machine answers the
    // step off although it offered nothing on the step in.
    const Case cases[] = {
        {"an affordable spot", State::Active, 50, {"build Spot"}, {"exit Spot"}},
        {"a spot too dear, builds for a video on", State::Active, 100, {"ads Spot"}, {"exit Spot"}},
        {"a machine under training", State::Busy, 50, {}, {"exit Spot"}},
        {"a machine standing free", State::Ready, 50, {}, {}},
        {"a machine built this visit", State::Open, 50, {}, {}},
    };
    for (const Case& c : cases) {
        BuildingComponent& b = MakeBuilding("Spot", 1, false);
        b.Active(c.price, 1, 60.0f, 10.0f, TypeCurrency::Dollar);
        // Overwrites the state that Active set, so the case starts from its own state without a
        // build or a training.
        b.Builnding()->state = c.state;
        b.OnTriggerEnter(*_player);
        EXPECT_EQ(Heard(), c.onEnter) << c.what;
        b.OnTriggerExit(*_player);
        EXPECT_EQ(Heard(), c.onExit) << c.what;
        // The stranger has the same collider type as the player but no PlayerMetaController, so a
        // collider alone must not be enough.
        auto& stranger = GameObject::Create("Guest")->AddComponent<Engine::SphereCollider>();
        b.OnTriggerEnter(stranger);
        b.OnTriggerExit(stranger);
        EXPECT_TRUE(Heard().empty()) << c.what << ": only the gym player counts";
        GameObject::DestroyImmediate(&b.GetGameObject());
    }
}

TEST_F(BuildingTest, TheTutorialMachineTopsUpTheMoneyOnlyWhileUnbuilt) {
    // Step 3 would lock an ordinary spot, and 20 dollars do not cover the price of 50; the
    // tutorial machine has to work under both.
    Saves::BuildTutorialNew().SetValue(3);
    Saves::DollarCurrency().SetValue(20);
    BuildingComponent& b = MakeBuilding("TutorialBike", 1, false, true);
    b.Active(50, 1, 60.0f, 10.0f, TypeCurrency::Dollar);
    b.OnTriggerEnter(*_player);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 50) << "the first build is always affordable";
    EXPECT_EQ(Heard(), std::vector<std::string>{"build TutorialBike"});
    EXPECT_FALSE(b._worldTutorial->ActiveSelf());

    b._guestBuilding = &GameObject::CreateChild("Seat", b.GetTransform())->GetTransform();
    b.Build();
    // Building moves the tutorial from step 3 to step 4, where the tutorial's lock on ordinary
    // spots ends.
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 4);
    EXPECT_TRUE(Open(b)) << "a machine with a seat keeps its collider for the guests";
    // Puts the money below the price again, so a second top-up would show as 50.
    Saves::DollarCurrency().SetValue(20);
    b.OnTriggerEnter(*_player);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 20) << "a built tutorial machine hands out no more money";
}

TEST_F(BuildingTest, ThePriceLookFollowsTheCurrencyWithOneHandler) {
    Modules::Saves::PrefsInt& dollars = Saves::DollarCurrency();
    const size_t before = dollars.OnChanged.HandlerCount();
    dollars.SetValue(10);
    BuildingComponent& b = MakeBuilding("Bike", 1, false);
    // Repeated activation must not stack handlers: three calls may add just one, or a single
    // change of money would refresh the look several times.
    for (int i = 0; i < 3; ++i) b.Active(50, 1, 60.0f, 10.0f, TypeCurrency::Dollar);
    EXPECT_EQ(dollars.OnChanged.HandlerCount(), before + 1);
    EXPECT_TRUE(b._deactiveQuad->ActiveSelf());
    EXPECT_FALSE(b._activeQuad->ActiveSelf());
    // Having exactly the price counts as affordable; one dollar less, 49, turns the look back.
    dollars.SetValue(50);
    EXPECT_TRUE(b._activeQuad->ActiveSelf());
    EXPECT_FALSE(b._deactiveQuad->ActiveSelf());
    EXPECT_TRUE(b.UnlockBuilding()->ActiveSelf());
    dollars.SetValue(49);
    EXPECT_TRUE(b._deactiveQuad->ActiveSelf());
    EXPECT_TRUE(b._textBuildDeactive->GetGameObject().ActiveSelf());
    EXPECT_EQ(b._textBuildDeactive->GetText(), "50");

    // The currency outlives the spot, so destroying the spot must also take its handler away; one
    // left behind would reach a dead object.
    GameObject::DestroyImmediate(&b.GetGameObject());
    EXPECT_EQ(dollars.OnChanged.HandlerCount(), before);
}

TEST_F(BuildingTest, ATrainingShowsItsProgress) {
    BuildingComponent& b = MakeBuilding("Bike", 7, false);
    auto* barObject = GameObject::CreateChild("Progress", b.GetTransform());
    auto& bar = barObject->AddComponent<Jolvek::WorldBuildingUI>();
    bar._maxSeconds = 90.0f;
    bar._progressBar =
        &GameObject::CreateChild("Fill", barObject->GetTransform())->AddComponent<Engine::Image>();
    bar._textProgress =
        &GameObject::CreateChild("Text", barObject->GetTransform())->AddComponent<Engine::Text>();
    barObject->SetActive(false);
    b._worldTrainingProgressBar = &bar;
    b._packMoney = &GameObject::CreateChild("Money", b.GetTransform())->AddComponent<BunchOfMoney>();
    b.Active(50, 1, 90.0f, 10.0f, TypeCurrency::Dollar);
    b.Completed();

    b.SetGuest();
    EXPECT_EQ(StateOf(b), State::Busy);
    EXPECT_TRUE(barObject->ActiveSelf());
    EXPECT_EQ(bar._textProgress->GetText(), "0/90");
    // 12.6 of 90 seconds gives a fill of 0.14. The text rounds to 13 while GetTimeBusyNow cuts to
    // 12, so the two can differ by one.
    b.UpdateProgressBuilding(12.6f);
    EXPECT_EQ(bar._textProgress->GetText(), "13/90") << "whole seconds, rounded";
    EXPECT_NEAR(bar._progressBar->FillAmount(), 0.14f, 0.001f);
    EXPECT_EQ(b.GetTimeBusyNow(), 12);

    b.ClearGuest(true);
    EXPECT_EQ(StateOf(b), State::Ready);
    EXPECT_FALSE(barObject->ActiveSelf());
    EXPECT_EQ(b.GetTimeBusyNow(), 0);
    EXPECT_EQ(b._packMoney->Id(), 7) << "the payment is the machine's";
}

}  // namespace
