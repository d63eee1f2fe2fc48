// The shipped gym scene: the arena zone's trigger shows the battle card and the
// rating zone's the league board while the gym player stands in them, the
// card's battles come from content, the gym's manager starts the guests, hires
// on a tap and saves the leaving time, the shipped guests walk to the entrance,
// idle seated in the sofa area and walk to the exit over the gym's floor, the
// tutorial's first zone and machine are built by stepping on them, the water
// machine shows the count it starts with, and a guest waiting with its bottle
// trains on a machine just built, pays a pack beside it that the gym player
// collects; a first visit prices the plan, stands only the reception and lays
// out the packs left lying; the reception desk opens the administration panel
// and the damage zone its row; the tutorial's pointer and arena shot are wired
// to the gym's objects, and each tutorial step's owner moves its step.
#include "scenes/LocationScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "duels/ArenaRatingPanel.h"
#include "duels/BattlePanel.h"
#include "duels/EnergyCounter.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gym/AssistancePanel.h"
#include "gym/AuPair.h"
#include "gym/BackMetaGame.h"
#include "gym/BuildingComponent.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/BuyAssistancePanel.h"
#include "gym/CameraTutorialMeta.h"
#include "gym/ControllerGuest.h"
#include "gym/Dolars_FX.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"
#include "gym/MetaGameController.h"
#include "gym/PlayerMetaController.h"
#include "gym/UILocation.h"
#include "gym/UpgradeDamagePlayerMeta.h"
#include "gym/Window_QuestPointer.h"
#include "rewards/AddRewardedDolllarsButton.h"
#include "scenes/Scenes.h"
#include "scenes/ShippedScenesTest.h"

using Modules::Saves::Saves;

namespace {

// Fixture shared by the tests that run in the shipped gym. Tests that need a certain tutorial step
// or balance write it to the saves before the gym is loaded, since the gym sets itself up from
// them as it starts. The scene objects are then found by name, so renaming an object in the scene
// content breaks these tests.
class ShippedGymTest : public Jolvo::Scenes::ShippedScenesTest {
protected:
    // The game scene, then the gym on top of it as the active scene.
    void EnterGym() {
        // Loaded without Additive, in contrast to the gym below. The step-owner test calls this
        // helper once per row, so each row begins from freshly loaded scenes.
        Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
        StepFrame();
        Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
        StepFrame();
        // The lookup by build index needs the gym already loaded, hence the frame stepped between
        // the load and this call.
        Engine::SceneManager::SetActiveScene(
            Engine::SceneManager::GetSceneByBuildIndex(Jolvo::Scenes::LOCATION_BUILD_INDEX));
    }
    // As a member it captures from before the scenes load until the test ends, so errors logged
    // while the gym starts are counted too.
    Engine::Testing::LogCapture _log;
};

TEST_F(ShippedGymTest, TheCardShowsWhileTheGymPlayerStandsInTheArenaZone) {
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(3);
    auto* card = Engine::GameObject::Find("LocationCanvas/BattlePanel");
    auto* player = Engine::GameObject::Find("PlayerMeta");
    auto* zone = Engine::GameObject::Find("MiniGameZone");
    ASSERT_TRUE(card && player && zone);
    BattlePanel& panel = *card->GetComponent<BattlePanel>();
    // "None" means the card has not been shown yet. After a visit it rests in "Hide" instead, so
    // the two states tell a fresh card from a closed one.
    EXPECT_EQ(panel.CurretnState(), "None");
    EXPECT_EQ(Engine::GameObject::Find("LocationCanvas/Energy")->GetComponent<Engine::Text>()->GetText(),
              "10/100");

    // The player is teleported rather than walked. The frames after it give the zone's trigger
    // time to notice the overlap and the card time to react.
    player->GetTransform().SetPosition(zone->GetTransform().Position());
    StepFrames(3);
    EXPECT_EQ(panel.CurretnState(), "Show");
    EXPECT_TRUE(panel.IsBattleView());
    EXPECT_EQ(panel._textBattleName->GetText(), "Street fight");
    // The opponent's name is only checked for being there, so the test does not depend on which
    // name is shown.
    EXPECT_FALSE(panel._nameEnemy->GetText().empty());
    EXPECT_EQ(panel._textEnergyStart->GetText(), "4");

    // This spot lies outside the zones used here. Several tests move the player to it to make a
    // trigger report the exit.
    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    EXPECT_EQ(panel.CurretnState(), "Hide");
    EXPECT_FALSE(panel.IsShow());
}

TEST_F(ShippedGymTest, TheLeagueBoardIsOpenWhileTheGymPlayerStandsInTheRatingZone) {
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(3);
    auto* ui = Engine::GameObject::FindObjectOfType<UILocation>();
    ASSERT_NE(ui, nullptr);
    // The canvas panels are indexed by the PanelLocation value, so the order of the list in the
    // scene must match the enum. The panel starts inactive and is therefore taken from this list
    // instead of being searched by name.
    Engine::GameObject* panel = ui->_canvasPanels[size_t(PanelLocation::Raiting)].Get();
    auto* player = Engine::GameObject::Find("PlayerMeta");
    auto* zone = Engine::GameObject::Find("DashboardTrigger");
    ASSERT_TRUE(panel && player && zone);
    EXPECT_FALSE(panel->ActiveSelf());

    player->GetTransform().SetPosition(zone->GetTransform().Position());
    StepFrames(3);
    ASSERT_TRUE(panel->ActiveSelf());
    // The argument true includes inactive children in the search.
    auto* board = panel->GetComponentInChildren<ArenaRatingPanel>(true);
    ASSERT_NE(board, nullptr);
    // A new board: the player last of fifty, with the ten above and every league.
    EXPECT_EQ(board->CurrentIndexPlayer(), 49);
    // Indices count from 0, so the last of fifty is 49. The contestants shown are the player and
    // the ten above, indices 39 to 49, which makes 11 rows. With 7 league rows the board has 18.
    EXPECT_EQ(board->Rows().size(), 7u + 11u);
    EXPECT_EQ(board->_leagueTitle->GetText(), "Bronze League");
    // Opening the board is enough to write its save; no battle is needed first.
    EXPECT_NE(Modules::Saves::Serializer::Load<ArenaRatingData>(ArenaRatingPanel::ARENA_SAVE), nullptr);

    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    EXPECT_FALSE(panel->ActiveSelf());
    // The board pointer is still valid here because closing deactivates the panel and does not
    // destroy it. What closing drops is the list of heroes.
    EXPECT_TRUE(board->Heroes().empty());
}

TEST_F(ShippedGymTest, TheGymStartsItsGuestsHiresOnATapAndSavesTheLeavingTime) {
    // Past the tutorial, where the assistant's hire widget shows.
    Saves::BuildTutorialNew().SetValue(9);
    EnterGym();
    StepSeconds(2.5f);
    // No machine is built yet: the entry burst is two guests, one a second.
    std::vector<std::string> spawned;
    // The trace is a list of events. Filtering by the event's name keeps the other gym events out
    // of the comparison.
    for (const auto& line : Driver().TraceOf("gym"))
        if (line["event"] == "spawn") spawned.push_back(line["guest"]);
    // The whole list is compared, so a third guest, a missing one or a changed order fails as
    // well.
    EXPECT_EQ(spawned, (std::vector<std::string>{"Guest_1", "Guest_2"}));
    GameHandleMeta* meta = GameHandleMeta::Instance();
    ASSERT_TRUE(meta && meta->GetWaitingQueue());
    EXPECT_EQ(meta->GetWaitingQueue()->GuestAIList().size(), 2u);
    // The shipped maxima of the two mapped formulas are above 0, so both map into their ranges.
    const Jolvek::MetaConfig& config = *meta->MetaConfig();
    EXPECT_GT(config.SpeedTrainingPercentMax(), 0.0f);
    EXPECT_GT(config.BottleSizeCountMax(), 0);
    // Only the range is checked, with both ends allowed. The exact value follows from the settings
    // and may be rebalanced without touching this test.
    EXPECT_GE(meta->GetSpeedTimeBusy(), config.TimeMinBusy());
    EXPECT_LE(meta->GetSpeedTimeBusy(), config.TimeMaxBusy());
    EXPECT_GE(meta->GetTimeTakeAwayBottle(), config.WaitingTakeAwayBottleMin());
    EXPECT_LE(meta->GetTimeTakeAwayBottle(), config.WaitingTakeAwayBottleMax());

    // A tap on the assistant, seen through the gym's camera.
    const Engine::Vector3 screen =
        meta->_camera->WorldToScreenPoint(meta->_auPair->GetGameObject().GetTransform().Position());
    // The tap takes two frames: the press is seen in the first and the release in the second.
    // Releasing without a frame between would leave no frame in which the pointer is down.
    Engine::Input::PointerDown(0, {screen.x, screen.y});
    StepFrame();
    Engine::Input::PointerUp(0);
    StepFrame();
    // The first hire is free: granted at once.
    EXPECT_TRUE(meta->_auPair->IsBuy());
    EXPECT_EQ(Saves::BuyAssistance().Value(), 1);

    // The leaving time is written by the gym's teardown, not while it runs. The file must be
    // absent here for its presence after the unload to prove anything.
    EXPECT_FALSE(Modules::Saves::Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));
    Engine::SceneManager::UnloadSceneAsync(Jolvo::Scenes::LOCATION_BUILD_INDEX);
    // The unload is asynchronous, so frames must pass before the gym's objects are gone. The
    // singleton is expected to be cleared with them, which keeps later code from reaching a dead
    // manager.
    StepFrames(2);
    EXPECT_EQ(GameHandleMeta::Instance(), nullptr);
    EXPECT_TRUE(Modules::Saves::Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));
}

// The same hire as by a tap, but through the desk and its panel. The second half is independent of
// it and fires the payout event by hand.
TEST_F(ShippedGymTest, TheAssistantsDeskOffersTheHireAndTheOfflinePayoutOpensItsPanel) {
    Saves::BuildTutorialNew().SetValue(9);
    EnterGym();
    StepFrames(3);
    auto* panelObject = Engine::GameObject::Find("LocationCanvas/BuyAssistancePanel");
    auto* desk = Engine::GameObject::Find("AssistantDesk");
    auto* finger = Engine::GameObject::Find("AssistantFinger");
    auto* player = Engine::GameObject::Find("PlayerMeta");
    ASSERT_TRUE(panelObject && desk && finger && player);
    BuyAssistancePanel& panel = *panelObject->GetComponent<BuyAssistancePanel>();
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_EQ(panel.CurretnState(), "None");
    EXPECT_EQ(panel._textTime->GetText(), "30 min");

    player->GetTransform().SetPosition(desk->GetTransform().Position());
    StepFrames(3);
    EXPECT_EQ(panel.CurretnState(), "Show");
    EXPECT_FALSE(finger->ActiveSelf());
    // Runs the button's listeners directly, without a pointer event. No frame is stepped before
    // the next checks, so the hire, the closing of the panel and the disabling of the desk must
    // all happen inside this call.
    panel.BtnHireNow()->OnClick().Invoke();
    AuPair* auPair = GameHandleMeta::Instance()->_auPair.Get();
    ASSERT_TRUE(auPair && auPair->IsBuy());
    EXPECT_EQ(panel.CurretnState(), "Hide");
    // The player is still standing at the desk. With its collider off the desk reports no further
    // contact, so the offer does not come up again during the hire.
    EXPECT_FALSE(desk->GetComponent<Engine::Collider>()->Enabled());
    // It sets to work over the gym's floor.
    const Engine::Vector3 start = auPair->GetTransform().Position();
    StepSeconds(1.0f);
    EXPECT_GT(Engine::Vector3::Distance(auPair->GetTransform().Position(), start), 1.0f);
    // The hire lasts the 30 minutes offered on the panel, 1800 s. One second later 1799 s are
    // left, shown as 29:59.
    EXPECT_EQ(auPair->_assistanceTime->GetText(), "29:59");

    // The offline payout opens the Assistance panel with the amount.
    LocationEvents::OnActiveAssistancePanel.Invoke(500);
    StepFrames(2);
    auto* payout = Engine::GameObject::Find("LocationCanvas/AssistancePanel");
    // Looked up only after the event, once the panel has been opened.
    ASSERT_TRUE(payout && payout->ActiveSelf());
    const AssistancePanel& assistance = *payout->GetComponent<AssistancePanel>();
    EXPECT_EQ(assistance._textAsistanceGet->GetText(), "500");
    // The rewarded button offers three times the plain payout: 3 * 500 = 1500.
    EXPECT_EQ(assistance._addRewardedDolllars->RewardedHammersForButton(), 1500);
}

TEST_F(ShippedGymTest, TheTutorialsZoneAndMachineAreBuiltByWalkingOntoThem) {
    Saves::BuildTutorialNew().SetValue(2);
    // Dollars start at 0 on purpose. The zone is priced in hammers, so any dollars found later can
    // only come from the help the tutorial gives for its first machine.
    Saves::DollarCurrency().SetValue(0);
    Saves::HardCurrency().SetValue(500);
    Engine::SceneManager::LoadScene(Jolvo::Scenes::GAME_BUILD_INDEX);
    StepFrame();
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(2);
    auto building = [](const char* name) {
        return Engine::GameObject::Find(name)->GetComponent<Jolvek::BuildingComponent>();
    };
    std::vector<Jolvek::BuildingComponent*> all;
    for (const char* name : {"Zone_1", "Zone_2", "Zone_3", "Bike_1", "Treadmill_1", "Barbell_1", "Boxing_1",
                             "Bike_2", "Dumbell_1", "Trampoline_1"}) {
        all.push_back(building(name));
        ASSERT_TRUE(all.back() && all.back()->Builnding()) << name;
        // Prices are set by hand, zones at 100 hammers and machines at 50 dollars, so the checks
        // below do not depend on the shipped plan. The balance expected at the bike is this same
        // 50.
        all.back()->Active(all.back()->IsZone() ? 100 : 50, 1, 60.0f, 10.0f,
                           all.back()->IsZone() ? TypeCurrency::Hammer : TypeCurrency::Dollar);
    }
    // Ten buildings are listed above, three of them zones, which leaves seven machines.
    EXPECT_EQ(GameHandleMeta::Instance()->_trainerDollyPositionList.size(), 7u) << "one path per machine";
    Jolvek::BuildingComponent& zone = *building("Zone_1");
    Jolvek::BuildingComponent& bike = *building("Bike_1");
    EXPECT_TRUE(zone.Colider()->Enabled()) << "the tutorial's zone opens first";
    EXPECT_FALSE(building("Zone_2")->Colider()->Enabled());
    EXPECT_FALSE(building("Treadmill_1")->Colider()->Enabled()) << "other spots wait for the tutorial";

    std::vector<std::string> offers;
    // The returned handle is kept in a local so that the subscription lasts until the end of the
    // test. The callback writes to offers by reference, so offers is declared before it and
    // outlives it.
    auto heard = MetaGameController::Instance()->OnBuildMeta.Subscribe(
        [&](const std::string& name) { offers.push_back(name); });
    auto* player = Engine::GameObject::Find("PlayerMeta");
    // One unit off the zone's centre, which is still inside its trigger, as the offer below shows.
    player->GetTransform().SetPosition(zone.GetTransform().Position() + Engine::Vector3{0.0f, 0.0f, 1.0f});
    StepFrames(3);
    ASSERT_EQ(offers, std::vector<std::string>{"Zone_1"});
    // Called on the building itself, so the build button plays no part here. The tutorial step
    // must move from 2 to 3 within this call, as no frame is stepped before the check.
    zone.Build();
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 3);

    // Step out first, so that arriving at the bike is a new contact and raises its own offer.
    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    player->GetTransform().SetPosition(bike.GetTransform().Position());
    StepFrames(3);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 50) << "the tutorial's machine is always affordable";
    // Checked before Build: the top-up comes with the offer. The balance went from 0 to exactly
    // the price of 50, and the last name heard is the bike's.
    ASSERT_EQ(offers.back(), "Bike_1");
    bike.Build();
    EXPECT_EQ(Saves::BuildTutorialNew().Value(), 4);
    EXPECT_TRUE(building("Treadmill_1")->Colider()->Enabled()) << "step 4 opens the other machines";
    EXPECT_TRUE(building("Zone_2")->Colider()->Enabled()) << "and the zone after the built one";
    EXPECT_FALSE(building("Zone_3")->Colider()->Enabled());
    StepFrame();
    std::vector<std::string> built;
    for (const auto& line : Driver().TraceOf("gym"))
        if (line["event"] == "build") built.push_back(line["building"]);
    EXPECT_EQ(built, (std::vector<std::string>{"Zone_1", "Bike_1"}));

    auto* label = Engine::GameObject::Find("WaterMachine/BottleCount")->GetComponent<Engine::TextMesh>();
    const Jolvek::MetaConfig& config = *GameHandleMeta::Instance()->MetaConfig();
    // The expected text is put together by the same LabelText from the configured start count and
    // the capacity, so new numbers in the settings do not break the test.
    EXPECT_EQ(label->GetText(), WaterMachineController::LabelText(
                                    config.BottleMachineStart(),
                                    float(GameHandleMeta::Instance()->GetUpgradeCoolerCapacity(0))));
}

TEST_F(ShippedGymTest, GuestsQueueIdleOnTheSofaAndLeaveOverTheGymFloor) {
    EnterGym();
    StepSeconds(6.0f);
    ASSERT_TRUE(Engine::NavMesh::Area()) << "the gym's floor is loaded";
    // Both guests are in the queue, seated or gone on to the water machine.
    const WaitingQueue& queue = *GameHandleMeta::Instance()->GetWaitingQueue();
    // A copy, so that the two bottle lists can be appended without changing the queue. A guest
    // moves between these lists as it goes on to the water, and counting just the first list would
    // make the result depend on timing.
    WaitingQueue::Entries entries = queue.GuestAIList();
    for (const auto* list : {&queue.GuestAIBottleList(), &queue.GuestAIBottleListOther()})
        entries.insert(entries.end(), list->begin(), list->end());
    ASSERT_EQ(entries.size(), 2u);
    // The shared pointer keeps the controller alive after its guest has left. This is what allows
    // the last check to ask it for the guest and get null.
    const std::shared_ptr<ControllerGuest> guest = entries[0]->GetGuest();
    // A plain reference to the guest's body, which goes away at the exit. It must not be used
    // after the guest has left; the last use is the path check below.
    Guest& body = *guest->GetGuest();
    EXPECT_TRUE(entries[0]->IsWaitingInMiddleOfQueue()) << "arrived at the entrance";
    EXPECT_NE(body._guestSkin->SharedMaterial(), nullptr) << "dressed from the clothing list";

    // Into the sofa area (around the seats) and out again.
    const Engine::Vector3 seat = Engine::GameObject::Find("QueueSeat_1")->GetTransform().Position();
    guest->MoveTo(seat);
    StepSeconds(3.0f);
    // Either of the two sofa animations counts as seated.
    EXPECT_TRUE(body.IdleName() == Guest::SIT_SOFA_IDLE || body.IdleName() == Guest::SEAT_SOFA)
        << body.IdleName();

    // To the exit over the floor, around the sofa's back and the water machine.
    const Engine::Transform& exit = Engine::GameObject::Find("GuestExit")->GetTransform();
    bool left = false;
    // The callback runs on arrival and is what sends the guest out; reaching the exit alone does
    // not remove it. It captures left by reference, so left must outlive the walk.
    guest->MoveToMeshAgent(exit, [&](Guest& g, Engine::Transform*) {
        left = true;
        g.ExitGuestToGym();
    });
    // Checked right after the order, before any step: the whole route to the exit must be found at
    // once. A partial path would mean that the floor has no connection to the door.
    EXPECT_EQ(body._navMeshAgent->PathStatus(), Engine::NavPathStatus::Complete);
    // The limit keeps a stuck guest from hanging the test. Whether it arrived is decided by the
    // check that follows.
    Driver().StepUntil([&] { return left; }, 1200);
    EXPECT_TRUE(left);
    // The removal shows up a frame after the exit call, so the controller is asked only then.
    StepFrame();
    EXPECT_EQ(guest->GetGuest(), nullptr) << "the guest has gone";
}

TEST_F(ShippedGymTest, AGuestWaitingWithItsBottleTrainsOnTheMachineJustBuiltAndLeaves) {
    Saves::BuildTutorialNew().SetValue(10);
    EnterGym();
    StepFrame();
    // An assertion, not an expectation, because the next line dereferences the model.
    ASSERT_TRUE(GameHandleMeta::Instance()->BuildinsGYM())
        << "the simulation starts on the location's first frame";
    const BuildingMetaLocation& model = *GameHandleMeta::Instance()->BuildinsGYM();
    // With no machine to go to, the first guest runs through the water and bottle steps by itself
    // and ends on the waiting spot. Building before that would test a different path.
    Driver().StepUntil([&] { return model.WaitSpot().GetGuest() != nullptr; }, 3000);
    const std::shared_ptr<ControllerGuest> guest = model.WaitSpot().GetGuest();
    ASSERT_TRUE(guest) << "no machine is built: the first guest waits with its bottle";

    auto& bike = *Engine::GameObject::Find("Bike_1")->GetComponent<Jolvek::BuildingComponent>();
    bike.Active(50, 1, 5.0f, 10.0f, TypeCurrency::Dollar);
    bike.Build();
    const Facility* taken = nullptr;
    // No frame is stepped after Build, so the guest must have been assigned inside that call. It
    // is recognised by being the same controller object, not by name.
    for (const auto& machine : model.TrainingList())
        if (machine->GetGuest() == guest) taken = machine.get();
    ASSERT_TRUE(taken) << "it goes to the new machine at once";
    EXPECT_EQ(static_cast<const Training*>(taken)->Building(), &bike);
    // The controller loses its guest only when the body has left, so this one wait covers the walk
    // to the bike, the training and the way out.
    Driver().StepUntil([&] { return !guest->GetGuest(); }, 3000);
    EXPECT_EQ(guest->GetGuest(), nullptr) << "trained and gone through the exit";
    std::vector<std::string> steps;
    // Other guests are at work at the same time, so the trace is narrowed to the first one.
    // Reading the guest with a default lets events that name no guest pass through the filter
    // without trouble.
    for (const auto& line : Driver().TraceOf("gym"))
        if (line.value("guest", "") == "Guest_1" && line["event"] != "spawn") steps.push_back(line["event"]);
    EXPECT_EQ(steps, (std::vector<std::string>{"toWater", "toBottle", "bottle", "waitMachine", "toMachine",
                                               "train", "trained", "leave"}));

    // The training paid a pack beside the bike; the gym player walks onto it and collects it.
    std::vector<Dolars_FX*> packs = Engine::GameObject::FindObjectsOfType<Dolars_FX>();
    ASSERT_EQ(packs.size(), 1u);
    Dolars_FX& pack = *packs[0];
    EXPECT_LT((pack.GetTransform().Position() - bike.GetTransform().Position()).Magnitude(), 3.0f);
    ASSERT_NE(BunchOfMoneyStorage::Instance()->GetSaveData(), nullptr);
    // A dropped pack is entered in the save data as soon as it lies on the floor, and taken out
    // when collected. That is how a pack left behind survives a visit and a collected one does not
    // come back.
    EXPECT_EQ(BunchOfMoneyStorage::Instance()->GetSaveData()->DollarDataList.size(), 1u);
    // Balance and income are read before the player walks over, so the check is on the difference
    // and holds for any starting balance.
    const int dollars = Saves::DollarCurrency().Value();
    // The conversion to int drops a fraction of the income, and the amount collected is expected
    // to be rounded the same way.
    const int income = int(GameHandleMeta::Instance()->GetIncomeLocation());
    Engine::GameObject::Find("PlayerMeta")->GetTransform().SetPosition(pack.GetTransform().Position());
    StepFrames(3);
    EXPECT_EQ(Saves::DollarCurrency().Value(), dollars + income);
    EXPECT_TRUE(BunchOfMoneyStorage::Instance()->GetSaveData()->DollarDataList.empty());
}

TEST_F(ShippedGymTest, AFirstVisitPricesThePlanAndStandsOnlyTheReception) {
    // The save is written before the gym has been loaded, so its type is registered here first.
    SaveDollarsDatas::Register();
    DollarData lying;
    lying.guid = "left-last-time";
    lying.idTraining = 1;
    lying.positionDollar = Engine::Vector3{-0.5f, 0.1f, -1.8f};
    lying.rotationDollar = Engine::Quaternion::Identity();
    lying.Cost = 45;
    // The outer braces make the save object and the inner ones its list with a single pack. It is
    // stored under the key that the money storage reads when the gym starts.
    Modules::Saves::Serializer::Save(BunchOfMoneyStorage::DATA_DOLLAR_SAVE, SaveDollarsDatas{{lying}});
    EnterGym();
    StepFrame();
    const std::vector<Dolars_FX*> packs = Engine::GameObject::FindObjectsOfType<Dolars_FX>();
    ASSERT_EQ(packs.size(), 1u) << "the pack left lying is there again";
    EXPECT_EQ(packs[0]->Guid, "left-last-time");
    // The saved Cost comes back as the pack's Income, and the guid is kept, so the restored pack
    // is the same entry and not a newly paid one.
    EXPECT_EQ(packs[0]->Income, 45);
    auto state = [](const char* name) {
        return Engine::GameObject::Find(name)->GetComponent<Jolvek::BuildingComponent>()->Builnding()->state;
    };
    // Ready is a building that stands, Active one that is offered but not yet built. On a first
    // visit the reception is the sole building of the eleven that is Ready.
    EXPECT_EQ(state("Reception"), Jolvek::Builnding::State::Ready);
    for (const char* name : {"Zone_1", "Zone_2", "Zone_3", "Bike_1", "Treadmill_1", "Barbell_1", "Boxing_1",
                             "Bike_2", "Dumbell_1", "Trampoline_1"})
        EXPECT_EQ(state(name), Jolvek::Builnding::State::Active) << name;
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Error), 0)
        << "the shipped plan names the scene's buildings";
    EXPECT_FALSE(Modules::Saves::Serializer::IsFileExist("Location_02"));
}

TEST_F(ShippedGymTest, OnlyArenaScenesMakeBattles) {
    // Four entries, one per case: scenes 3 and 4 are kept, 1 and 7 are dropped, so two battles
    // remain in their original order. The cost of -2 becomes 0.
    Jolvo::Scenes::LocationSceneSettings values;
    values._battles = {{3, Engine::LocalizedString("A"), 4},
                       {1, Engine::LocalizedString("Game"), 4},
                       {4, Engine::LocalizedString("B"), -2},
                       {7, Engine::LocalizedString("None"), 4}};
    const auto battles = Jolvo::Scenes::BattleList(values);
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].NameScene, SceneName::MiniGameFightPalm);
    EXPECT_EQ(battles[0].BattleName.mTerm, "A");
    EXPECT_EQ(battles[1].NameScene, SceneName::MiniGameFightPalmV2);
    EXPECT_EQ(battles[1].CoastBattle, 0);
}

// The shipped tutorial objects: the pointer aims at the tutorial zone at step
// 2, and a gym that reached the arena step shows the arena zone's shot, opens
// the zone after it and points at it.
TEST_F(ShippedGymTest, TheTutorialsPointerAndArenaShot) {
    Saves::BuildTutorialNew().SetValue(2);
    EnterGym();
    StepFrames(2);
    auto* pointer =
        Engine::GameObject::Find("LocationCanvas/QuestPointer")->GetComponent<Window_QuestPointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsShown());
    // Compared by address: the pointer must aim at the very transform of the scene object, so it
    // follows the object if that moves.
    EXPECT_EQ(pointer->CurrentTarget(), &Engine::GameObject::Find("Zone_1")->GetTransform());
    EXPECT_EQ(pointer->targetExitGame.Get(), &Engine::GameObject::Find("ExitDoor_1")->GetTransform());
    EXPECT_EQ(pointer->_targetBattlePoint.Get(), &Engine::GameObject::Find("MiniGameZone")->GetTransform());
    // The gym is unloaded before the saves change, so the second visit starts from the new steps.
    // Pointers taken in the first visit are dead from here on, which is why the quest pointer is
    // looked up again below.
    Engine::SceneManager::UnloadSceneAsync(Jolvo::Scenes::LOCATION_BUILD_INDEX);
    StepFrames(2);

    Saves::BuildTutorialNew().SetValue(10);
    Saves::BuyAssistance().SetValue(1);
    Saves::BuildTutorialMiniGame().SetValue(1);
    // Just the gym is loaded again; the game scene is still there from the first visit.
    Engine::SceneManager::LoadScene(Jolvo::Scenes::LOCATION_BUILD_INDEX, Engine::LoadSceneMode::Additive);
    StepFrames(2);
    auto* cameras = Engine::GameObject::FindObjectOfType<CameraTutorialMeta>();
    ASSERT_NE(cameras, nullptr);
    Engine::GameObject* shot = cameras->_cameraMiniGame.Get();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Name(), "TutorialCameraMiniGame");
    // Times are counted from the second load, leaving aside its two frames. At 0.5 s the shot is
    // on and the arena step is still 1; at 2.1 s the step is 2 with the camera still on; at 2.7 s
    // the camera is off.
    StepSeconds(0.5f);
    EXPECT_TRUE(shot->ActiveSelf()) << "the arena shot starts 0.4 s after the first frame";
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 1);
    StepSeconds(1.6f);
    EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), 2) << "the arena zone opens at the end of the shot";
    EXPECT_TRUE(shot->ActiveSelf()) << "its camera stays a little longer";
    StepSeconds(0.6f);
    EXPECT_FALSE(shot->ActiveSelf());
    pointer = Engine::GameObject::Find("LocationCanvas/QuestPointer")->GetComponent<Window_QuestPointer>();
    EXPECT_TRUE(pointer->IsShown());
    EXPECT_EQ(pointer->CurrentTarget(), &Engine::GameObject::Find("MiniGameZone")->GetTransform());
}

// Each tutorial step's owner in the shipped gym: the step it acts at and the step it leaves.
TEST_F(ShippedGymTest, TheTutorialsStepOwnersInTheGym) {
    auto building = [](const char* name) {
        return Engine::GameObject::Find(name)->GetComponent<Jolvek::BuildingComponent>();
    };
    // Puts two bottles straight into the player's inventory and hands them to the water machine,
    // without the fridge or any trigger. The assertion inside returns from this lambda only, not
    // from the whole test.
    auto deliver = [] {
        auto* player = Engine::GameObject::Find("PlayerMeta")->GetComponent<PlayerMetaController>();
        ASSERT_NE(player->Inventory(), nullptr);
        player->Inventory()->ReturnBottle(2);
        player->PutBottles(*GameHandleMeta::Instance()->_waterMachine);
    };
    // One case: the main and arena steps saved before entering, the action, and the steps expected
    // afterwards. The last field has a default so that rows which do not touch the desk can leave
    // it out.
    struct Row {
        const char* name;
        int main, arena;
        std::function<void()> act;
        int mainAfter, arenaAfter;
        int upgradeAfter = 0;  // the first desk visit
    };
    // Teleports the player and waits there. The reception desk needs 3 s, so the rows use 3.5 s to
    // pass and 2.5 s to fall short; the upgrade zones react at once and get 0.1 s.
    auto standAt = [&](const char* name, float seconds) {
        Engine::GameObject::Find("PlayerMeta")
            ->GetTransform()
            .SetPosition(Engine::GameObject::Find(name)->GetTransform().Position());
        StepSeconds(seconds);
    };
    // The gym's machines, the new one last.
    const std::vector<const char*> machines = {"Bike_1",    "Treadmill_1",  "Barbell_1", "Boxing_1",
                                               "Dumbell_1", "Trampoline_1", "Bike_2"};
    // Builds the first count machines of the list, so count must not exceed its seven entries. Six
    // leave out Bike_2, and seven take it in.
    auto buildMachines = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) building(machines[i])->Build();
    };
    const std::vector<Row> rows = {
        {"a visit at the water machine step starts again at the fridge", 7, 0, [] {}, 6, 0},
        {"a visit at the fridge step stays there", 6, 0, [] {}, 6, 0},
        {"the first zone built", 2, 0, [&] { building("Zone_1")->Build(); }, 3, 0},
        {"a zone built before the walk is done", 1, 0, [&] { building("Zone_1")->Build(); }, 3, 0},
        {"the first machine built", 3, 0, [&] { building("Bike_1")->Build(); }, 4, 0},
        {"the back button at the leaving step", 4, 0,
         [] { Engine::GameObject::FindObjectOfType<BackMetaGame>()->OnClick(); }, 5, 0},
        {"the back button before it", 3, 0,
         [] { Engine::GameObject::FindObjectOfType<BackMetaGame>()->OnClick(); }, 3, 0},
        {"bottles brought at the water machine step move one step only", 6, 0,
         [&] {
             // The row cannot start at 7, because entering the gym at 7 falls back to 6, as the
             // first row shows. It is set after entering instead. The delivery must then stop at
             // 8, although a further delivery at 8 would lead to 9.
             Saves::BuildTutorialNew().SetValue(7);  // the first bottle taken in this visit
             deliver();
         },
         8, 0},
        {"bottles brought once more", 8, 0, deliver, 9, 0},
        {"bottles brought at the reception step", 9, 0, deliver, 9, 0},
        {"the arena shot's end opens the arena zone", 10, 1,
         [] { LocationEvents::OnUnlockMiniGame.Invoke(true); }, 10, 2},
        {"the hook later leaves the arena step", 10, 3, [] { LocationEvents::OnUnlockMiniGame.Invoke(true); },
         10, 3},
        {"standing at the reception desk", 9, 0, [&] { standAt("ReceptionInfo", 3.5f); }, 10, 0, 1},
        {"too short a stay at the desk", 9, 0, [&] { standAt("ReceptionInfo", 2.5f); }, 9, 0, 0},
        {"the desk later records the visit only", 10, 0, [&] { standAt("ReceptionInfo", 3.5f); }, 10, 0, 1},
        {"the desk is closed before the fridge step", 5, 0, [&] { standAt("ReceptionInfo", 3.5f); }, 5, 0, 0},
        {"six machines leave the arena locked", 10, 0, [&] { buildMachines(6); }, 10, 0},
        {"the seventh machine shows the arena", 10, 0, [&] { buildMachines(7); }, 10, 1},
        {"the damage zone at the upgrade step", 10, 3, [&] { standAt("DamageZone", 0.1f); }, 10, 4},
        {"the health zone at the upgrade step", 10, 3, [&] { standAt("HealthZone", 0.1f); }, 10, 4},
        {"an upgrade zone before the battle", 10, 2, [&] { standAt("DamageZone", 0.1f); }, 10, 2},
    };
    for (const Row& row : rows) {
        // Adds the row's name to any failure below, since the checks are the same lines for all
        // rows.
        SCOPED_TRACE(row.name);
        // The steps are written anew for each row, before the gym loads, so nothing carries over
        // from the row before.
        Saves::BuildTutorialNew().SetValue(row.main);
        Saves::BuildTutorialMiniGame().SetValue(row.arena);
        Saves::BuildTutorialUpgrade().SetValue(0);
        Saves::BuyAssistance().SetValue(1);
        EnterGym();
        StepFrames(2);
        row.act();
        StepFrame();
        // All three steps are checked in each row, so an action that also moves a step it does not
        // own fails too.
        EXPECT_EQ(Saves::BuildTutorialNew().Value(), row.mainAfter);
        EXPECT_EQ(Saves::BuildTutorialMiniGame().Value(), row.arenaAfter);
        EXPECT_EQ(Saves::BuildTutorialUpgrade().Value(), row.upgradeAfter);
    }
}

// The build button's tutorial hint: the finger with "Tap to unlock" on the
// first zone, with "Tap to build" on the first machine, and gone at any other step.
TEST_F(ShippedGymTest, TheBuildButtonsTutorialFingerAndTexts) {
    Saves::BuildTutorialNew().SetValue(2);
    // Both balances are 0, yet the button must still build the first zone: the tutorial may not
    // get stuck for lack of money.
    Saves::HardCurrency().SetValue(0);
    Saves::DollarCurrency().SetValue(0);
    EnterGym();
    StepFrames(2);
    auto* player = Engine::GameObject::Find("PlayerMeta");
    // Searched from the canvas's transform, which also reaches a child that is still hidden. The
    // button shows only once there is an offer.
    Engine::Transform* button =
        Engine::GameObject::Find("LocationCanvas")->GetTransform().Find("BuildButton");
    ASSERT_TRUE(player && button);
    Engine::Transform* finger = button->Find("TutorialFinger");
    ASSERT_NE(finger, nullptr);
    auto* hint = finger->Find("Hint")->GetGameObject().GetComponent<Engine::Text>();
    ASSERT_NE(hint, nullptr);
    auto standOn = [&](const char* spot) {
        player->GetTransform().SetPosition(Engine::GameObject::Find(spot)->GetTransform().Position());
        StepFrames(3);
    };

    standOn("Zone_1");
    ASSERT_TRUE(button->GetGameObject().ActiveSelf()) << "the zone's offer";
    EXPECT_TRUE(finger->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->GetText(), "Tap to unlock");
    // Goes through the real button, unlike the tests that call Build on the building, so the
    // wiring from offer to button to building is covered here.
    button->GetGameObject().GetComponent<Engine::Button>()->Press();
    StepFrame();
    ASSERT_EQ(Saves::BuildTutorialNew().Value(), 3);

    standOn("Bike_1");
    ASSERT_TRUE(button->GetGameObject().ActiveSelf()) << "the machine's offer";
    EXPECT_TRUE(finger->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->GetText(), "Tap to build");
    // No frame is stepped after this, so the finger has to hide in response to the saved value
    // changing. The button stays, as the player is still on the bike and its offer stands.
    Saves::BuildTutorialNew().SetValue(4);
    EXPECT_FALSE(finger->GetGameObject().ActiveSelf()) << "no finger at the next step";
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
}

}  // namespace

TEST_F(ShippedGymTest, TheDeskOpensTheUpgradesAndTheZonesShowTheirRows) {
    Saves::BuildTutorialNew().SetValue(10);
    // Plenty for both purchases, so that a failed check points at the wiring and not at the price.
    Saves::DollarCurrency().SetValue(100000);
    EnterGym();
    StepFrames(2);
    auto* ui = Engine::GameObject::FindObjectOfType<UILocation>();
    ASSERT_NE(ui, nullptr);
    Engine::GameObject* panel = ui->_canvasPanels[size_t(PanelLocation::Administration)].Get();
    auto* player = Engine::GameObject::Find("PlayerMeta");
    auto* desk = Engine::GameObject::Find("ReceptionInfo");
    ASSERT_TRUE(panel && player && desk);
    Engine::Transform* button =
        Engine::GameObject::Find("LocationCanvas")->GetTransform().Find("BuildButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "hidden at start";
    EXPECT_FALSE(panel->ActiveSelf());

    // Standing at the desk for its 3 s opens the panel; its rows buy with dollars.
    int effects = 0;
    // Counts the level-up signals of both ways to buy. The panel holds its signal back until it
    // closes, while the zone's row sends it with the purchase.
    auto effect = LocationEvents::OnCloseAdministratorPanelLocation.Subscribe([&] { ++effects; });
    player->GetTransform().SetPosition(desk->GetTransform().Position());
    StepSeconds(2.5f);
    EXPECT_FALSE(panel->ActiveSelf());
    // 2.5 s and 1.0 s make 3.5 s of unbroken standing, past the desk's 3 s. The first wait alone
    // must not open the panel.
    StepSeconds(1.0f);
    ASSERT_TRUE(panel->ActiveSelf());
    Engine::GameObject::Find("LocationCanvas/AdministrationPanel/Income/Buy")
        ->GetComponent<Engine::Button>()
        ->Press();
    // Levels start at 1, so a single purchase gives 2.
    EXPECT_EQ(Saves::LevelUpgradeIncomeLocation().Value(), 2);
    EXPECT_LT(Saves::DollarCurrency().Value(), 100000);
    EXPECT_EQ(effects, 0);
    Engine::GameObject::Find("LocationCanvas/AdministrationPanel/Close")
        ->GetComponent<Engine::Button>()
        ->Press();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(effects, 1) << "the level-up effect as the panel closes";

    // The damage zone pops its row up; its purchase signals at once.
    auto* zone = Engine::GameObject::Find("DamageZone");
    ASSERT_NE(zone, nullptr);
    player->GetTransform().SetPosition(zone->GetTransform().Position());
    StepFrames(3);
    auto* row = zone->GetComponentInChildren<UpgradeDamagePlayerMeta>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CurrentState(), "Show");
    row->_buyBtn->Press();
    EXPECT_EQ(Saves::LevelUpgradeDamageLocation().Value(), 2);
    // The first signal came from closing the panel and the second from this purchase, with no
    // closing and no frame between.
    EXPECT_EQ(effects, 2);
    player->GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
    StepFrames(3);
    EXPECT_EQ(row->CurrentState(), "Hide");
}
