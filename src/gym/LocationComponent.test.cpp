// The gym location: pricing the plan and starting the guests by the number of
// built machines, a build saved and the gym rebuilt from the file, a damaged
// file starting an empty gym, the plan's current and next level, the
// developer switches that act only in development builds, and the build
// offer on the shared build button (its currency, its videos, its price label).
#include "gym/LocationComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gym/GymTestContent.h"

using Engine::GameObject;
using Jolvek::BuildButtonComponent;
using Jolvek::BuildingComponent;
using Jolvek::LocationComponent;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;
using State = Jolvek::Builnding::State;

namespace {

// Serves both as the plan's id and as the name of its save file, which is how a test can write,
// read or delete the very file that a gym restores from.
constexpr const char* FILE_ID = "Location_Test";

// Makes an entry with a single entity of the same name. That name also has to match a
// BuildingComponent's _name in MakeGym, since the tests look a building up by it and expect this
// entry's cost and currency there.
Jolvek::EntityData Entry(int id, const std::string& name, int cost, bool zone, TypeCurrency currency) {
    Jolvek::EntityData entry;
    entry._id = id;
    entry._name = name;
    entry._cost = cost;
    entry._levelOpen = 1;
    entry._isZone = zone;
    entry._typeCurrency = currency;
    Jolvek::Entity entity;
    entity._name = name;
    entry._entities.push_back(entity);
    return entry;
}

// Level 0: the base (zone), a zone, a bike; level 1: a treadmill, a barbell;
// level 2: a bench whose build removes the treadmill (entry key 12).
Jolvek::Location Plan() {
    // Ids are unique within a level only: id 2 is the bike on level 0 and the treadmill on level
    // 1. An entry is therefore told apart by level and id together, both in the save file and in
    // its entry key.
    Jolvek::Location plan;
    plan._id = FILE_ID;
    Jolvek::LocationLevel l0;
    l0._level = 0;
    l0._entityData = {Entry(0, "Base", 0, true, TypeCurrency::Hammer),
                      Entry(1, "Zone", 30, true, TypeCurrency::Hammer),
                      Entry(2, "Bike", 50, false, TypeCurrency::Dollar)};
    Jolvek::LocationLevel l1;
    l1._level = 1;
    l1._entityData = {Entry(2, "Treadmill", 150, false, TypeCurrency::Dollar),
                      Entry(3, "Barbell", 250, false, TypeCurrency::Coin)};
    Jolvek::LocationLevel l2;
    l2._level = 2;
    l2._entityData = {Entry(1, "Bench", 400, false, TypeCurrency::Dollar)};
    // Key 12 is level 1 joined with id 2, the treadmill.
    l2._hideEntityData = {{12}};
    plan._levels = {l0, l1, l2};
    return plan;
}

class LocationTest : public GymTestContent {
protected:
    // The minimum and maximum training times are equal, so a training lasts exactly 40 seconds and
    // can be compared with a fixed number. The save type is registered here because some tests
    // write the file before any location has run.
    void SetUp() override {
        SetUpGym(R"({"_numberGuestStart": 5, "_perSecondBreakGuest": 1000, "_moneyCompleted": 15,
            "_perSecondCheckNewGuest": [[0, 1000]],
            "_timeMinBusy": 40, "_timeMaxBusy": 40})");
        Saves::BuildTutorialNew().SetValue(10);
        LocationSaveData::Register();
    }

    // A fresh gym scene: the manager and the location with the plan's buildings.
    LocationComponent& MakeGym(Jolvek::Location plan = Plan()) {
        // The counter gives each gym of a test its own scene name, as several tests enter the gym
        // more than once.
        _scene = &Engine::SceneManager::CreateScene("Gym" + std::to_string(++_scenes));
        Engine::SceneManager::SetActiveScene(_scene);
        auto& meta = GameObject::Create("GameHandleMeta", _scene)->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        meta.GuestTemplates = GUEST;
        // Six waiting places in a row, at x = 2, 4 and so on up to 12; each uses one transform for
        // both halves of its pair.
        for (int i = 0; i < 6; ++i) {
            auto* seat = GameObject::Create("Seat", _scene);
            seat->GetTransform().SetPosition({2.0f * float(i + 1), 0.0f, 0.0f});
            meta._waitingQueueTransforms.push_back({&seat->GetTransform(), &seat->GetTransform()});
        }
        meta._EntrancePosition = &GameObject::Create("Entrance", _scene)->GetTransform();
        // Only wiring happens here. The save file is read in the first frame, which the caller
        // steps, so a test can still write the file or set switches on the returned location
        // between MakeGym and StepFrame. The reference is good until Leave.
        auto& location = GameObject::Create("Location", _scene)->AddComponent<LocationComponent>();
        location._gameMeta = &meta;
        location.SetLocation(std::move(plan));
        for (const char* name : {"Base", "Zone", "Bike", "Treadmill", "Barbell", "Bench"}) {
            auto* root = GameObject::Create(name, _scene);
            root->AddComponent<Jolvek::Builnding>();
            auto& b = root->AddComponent<BuildingComponent>();
            b._name = name;
            // Must agree with the zone flags in Plan, where the base and "Zone" are the two zones;
            // zones are left out of the count of built machines.
            b._isZone = std::string(name) == "Base" || std::string(name) == "Zone";
            location._buildingComponents.push_back(&b);
        }
        return location;
    }
    // Unloading is asynchronous, so two frames are stepped to let it finish. The next gym uses the
    // same object names, and lookups by name should not meet the old ones. References into the
    // left scene must not be used afterwards.
    void Leave() {
        Engine::SceneManager::UnloadSceneAsync(_scene);
        StepFrames(2);
    }
    static BuildingComponent& B(const char* name) {
        return *GameObject::Find(name)->GetComponent<BuildingComponent>();
    }
    static State StateOf(const char* name) { return B(name).Builnding()->state; }
    // Counts over the whole trace gathered so far, not over one visit; a test with a second visit
    // has to clear the trace in between.
    static int SpawnsAtEntry(Engine::Testing::FrameDriver& driver) {
        int n = 0;
        for (const auto& line : driver.TraceOf("gym"))
            if (line["event"] == "spawn") ++n;
        return n;
    }

    Engine::Scene* _scene = nullptr;
    int _scenes = 0;
};

TEST_F(LocationTest, PricesThePlanAndStartsTheGuestsByTheBuiltMachines) {
    // Free machines at entry -> guests of the entry burst (NumberGuestStart 5).
    struct Case {
        int freeMachines;
        int guests;
    };
    // With a start number of 5, none or one free machine gives two guests. From two machines on,
    // the table gives one guest fewer than machines, up to the start number: 4 gives 3, 6 gives 5,
    // and 9 stays at 5 instead of 8.
    for (const Case c : std::vector<Case>{{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 3}, {6, 5}, {9, 5}})
        EXPECT_EQ(LocationComponent::GuestsAtEntry(c.freeMachines, 5), c.guests) << c.freeMachines;

    LocationComponent& location = MakeGym();
    // The first frame restores the gym and prices the entries, so nothing about the buildings is
    // checked before it.
    StepFrame();
    // Every entry priced with its cost and currency; the first entry restored at once.
    EXPECT_EQ(StateOf("Base"), State::Ready);
    for (const char* name : {"Zone", "Bike", "Treadmill", "Barbell", "Bench"})
        EXPECT_EQ(StateOf(name), State::Active) << name;
    EXPECT_EQ(B("Barbell").LevelCost(), 250.0f);
    EXPECT_EQ(B("Barbell").Currency(), TypeCurrency::Coin);
    EXPECT_EQ(B("Bike").Builnding()->TimeBusy(), 40.0f) << "the manager's training time";
    EXPECT_EQ(location.CurrentCompleteBuild(), 0) << "the base is a zone";
    EXPECT_FALSE(Serializer::IsFileExist(FILE_ID)) << "a first visit writes nothing";
    // The guests of the burst do not all have to appear in one frame, so time passes before they
    // are counted.
    StepSeconds(2.5f);
    EXPECT_EQ(SpawnsAtEntry(Driver()), 2) << "no machine: two guests";
    Leave();

    // Three machines built and saved: the next visit starts two guests.
    Modules::Saves::Serializer::Save(
        FILE_ID, LocationSaveData{FILE_ID, {{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 3, 0}}, 0});
    // Drops the two spawns of the first visit, which would otherwise be added to those of the
    // second.
    Driver().ClearTrace();
    LocationComponent& again = MakeGym();
    StepFrame();
    // Four entries are saved but three count: bike, treadmill and barbell. The base is a zone.
    // Three free machines then give two guests, as in the table above.
    EXPECT_EQ(again.CurrentCompleteBuild(), 3);
    StepSeconds(3.5f);
    EXPECT_EQ(SpawnsAtEntry(Driver()), 2);
}

TEST_F(LocationTest, ABuildIsSavedAndTheNextVisitRebuildsTheSameObjects) {
    LocationComponent& location = MakeGym();
    StepFrame();
    // Kept as a pointer because the bench's build switches this object off later, and the test
    // still has to look at it then.
    GameObject* treadmill = GameObject::Find("Treadmill");
    const Jolvek::Location plan = Plan();
    // Entries are chosen by id within the level passed along: id 2 here is the bike, while the
    // same id with level 1 below is the treadmill.
    location.SelectEntity(2, plan._levels[0]);
    location.BuildEntities(true, false);
    EXPECT_EQ(StateOf("Bike"), State::Open) << "built in this visit";
    location.SelectEntity(2, plan._levels[1]);
    location.BuildEntities(true, false);
    // Id 1 of level 2 is the bench. Building it also applies that level's hide list, whose key 12
    // names the treadmill built just before.
    location.SelectEntity(1, plan._levels[2]);
    location.BuildEntities(true, false);
    EXPECT_FALSE(treadmill->ActiveSelf()) << "the bench's level removes the treadmill";
    auto saved = Serializer::Load<LocationSaveData>(FILE_ID);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Id, FILE_ID);
    // Each record starts with level and id. The base was never selected, yet it leads the list:
    // the first frame restored it in memory, and the first real build wrote it out with the rest.
    // The removed treadmill keeps its record.
    const std::vector<EntitySaveData> built{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {2, 1, 0}};
    EXPECT_EQ(saved->Data, built) << "the first entry, then the builds in order";
    StepSeconds(2.0f);
    // The current level is the highest one with a build, even though the zone of level 0 and the
    // barbell of level 1 are still unbuilt.
    EXPECT_EQ(location.GetCurrentLevel(), 2);
    EXPECT_EQ(Saves::LocationBuildComplete().Value(), 0) << "level 0's zone and level 1's barbell are left";
    Leave();

    LocationComponent& again = MakeGym();
    // Looked up before the first frame, because restoring hides the treadmill again and the later
    // checks should not depend on finding an inactive object by name.
    treadmill = GameObject::Find("Treadmill");
    StepFrame();
    EXPECT_EQ(again.SaveData().Data, built);
    // Restored buildings are Ready, whereas those built during the visit are Open; the state thus
    // tells the two apart.
    for (const char* name : {"Base", "Bike", "Bench"}) EXPECT_EQ(StateOf(name), State::Ready) << name;
    for (const char* name : {"Zone", "Barbell"}) EXPECT_EQ(StateOf(name), State::Active) << name;
    EXPECT_EQ(treadmill->GetComponent<BuildingComponent>()->Builnding()->state, State::Ready);
    EXPECT_FALSE(treadmill->ActiveSelf()) << "hidden again on restore";
    // Bike, treadmill and bench: a machine hidden by a later level still counts as built.
    EXPECT_EQ(again.CurrentCompleteBuild(), 3);
    // Key 21 is level 2 joined with id 1, the bench.
    EXPECT_EQ(again.Entities().count(21), 1u) << "registered under its entry key";
}

TEST_F(LocationTest, ADamagedFileStartsAnEmptyGym) {
    // No save has been written yet in this test, so the folder may not exist, and opening the
    // stream would then fail without a word.
    std::filesystem::create_directories(DataDir());
    std::ofstream(Serializer::PathOf(FILE_ID), std::ios::binary) << "not a save file";
    // Has to exist before the gym's first frame, as that is when the file is read and the warning
    // is logged.
    Engine::Testing::LogCapture log;
    LocationComponent& location = MakeGym();
    StepFrame();
    EXPECT_GE(log.CountAtLeast(Engine::LogLevel::Warning), 1);
    EXPECT_EQ(StateOf("Base"), State::Ready) << "as at a first visit";
    EXPECT_EQ(StateOf("Bike"), State::Active);
    // Nothing of the damaged file is taken over: the data holds just the base, which each empty
    // gym receives at once.
    EXPECT_EQ(location.SaveData().Data, (std::vector<EntitySaveData>{{0, 0, 0}}));
    ASSERT_NE(GameHandleMeta::Instance()->BuildinsGYM(), nullptr) << "the simulation started";
}

TEST_F(LocationTest, TheCurrentAndNextLevelFollowTheSavedBuilds) {
    // The gym is made first and the file saved after it, which works because the location reads
    // the file in its first frame.
    LocationComponent& location = MakeGym();
    // Entries of levels 0 and 2: level 2 is current and the last one.
    Serializer::Save(FILE_ID, LocationSaveData{FILE_ID, {{0, 0, 0}, {2, 1, 0}}, 0});
    StepFrame();
    EXPECT_EQ(location.GetCurrentLevel(), 2);
    EXPECT_EQ(location.GetNextLevel(2), nullptr);
    EXPECT_EQ(location.GetNextLevel(0)->_level, 1);
    // Complete here means that the last level has been reached, not that everything is built: four
    // entries of the plan are missing from the file. IsCanBuildLastLevel and the saved
    // LocationBuildComplete value, checked below, are what follow the unbuilt entries.
    EXPECT_TRUE(location.IsLocationComplete());
    EXPECT_TRUE(location.IsCanBuildLastLevel()) << "levels 0 and 1 still have unbuilt entries";
    EXPECT_EQ(Saves::LocationBuildComplete().Value(), 0);
}

TEST_F(LocationTest, TheWholePlanBuiltCompletesTheLocation) {
    LocationComponent& location = MakeGym();
    // All six entries of the plan, including the treadmill that the bench removes; leaving out any
    // unbuilt entry would keep the completion value at 0, as in the tests above.
    Serializer::Save(
        FILE_ID,
        LocationSaveData{FILE_ID, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 3, 0}, {2, 1, 0}}, 0});
    StepFrame();
    EXPECT_FALSE(location.IsCanBuildLastLevel());
    EXPECT_EQ(Saves::LocationBuildComplete().Value(), 1);
}

TEST_F(LocationTest, DeveloperSwitchesActOnlyInDevelopmentBuilds) {
    struct Case {
        bool development;
        bool on;
        int dollarsBefore;
        int dollars;
        int hammers;
        bool filesKept;
    };
    // The first two rows show that the dollars are raised to 100000 from 500 but left alone at
    // 2000, while hammers and file are cleared both times. The last two rows show that a switch
    // without a development build, or a development build without the switch, changes nothing.
    for (const Case c : std::vector<Case>{{true, true, 500, 100000, 0, false},
                                          {true, true, 2000, 2000, 0, false},
                                          {false, true, 500, 500, 7, true},
                                          {true, false, 500, 500, 7, true}}) {
        Engine::Application::SetDevelopmentBuild(c.development);
        Saves::DollarCurrency().SetValue(c.dollarsBefore);
        Saves::HardCurrency().SetValue(7);
        // Written anew for each row, since the rows with the switches on delete it.
        Serializer::Save(FILE_ID, LocationSaveData{FILE_ID, {{0, 0, 0}, {0, 2, 0}}, 0});
        LocationComponent& location = MakeGym();
        // Set between MakeGym and the first frame, because the switches are acted on in that
        // frame.
        location._isMondeyAdd = c.on;
        location._isStartClearSave = c.on;
        StepFrame();
        EXPECT_EQ(Saves::DollarCurrency().Value(), c.dollars) << c.development << c.on << c.dollarsBefore;
        EXPECT_EQ(Saves::HardCurrency().Value(), c.hammers);
        // A cleared file stays away even though the base is restored in the same frame, as
        // restoring it writes nothing.
        EXPECT_EQ(Serializer::IsFileExist(FILE_ID), c.filesKept);
        Leave();
    }
    // The flag is global to the application and the row order should not matter to what runs
    // later, so it is put back by hand.
    Engine::Application::SetDevelopmentBuild(false);
    const auto& fresh = GameObject::Create("Fresh")->AddComponent<LocationComponent>();
    EXPECT_FALSE(fresh._isMondeyAdd);
    EXPECT_FALSE(fresh._isStartClearSave);
    EXPECT_TRUE(fresh._isStartDebug);
}

// Level and id are written one after the other and read back as a number: 2 and 10 give "210", and
// 0 and 2 give "02", which is 2. "1-3" is no number, and twice 2147483647 makes twenty digits, too
// many for 64 bits; both give no key.
TEST_F(LocationTest, EntryKeysJoinTheNumbersAsText) {
    EXPECT_EQ(LocationComponent::EntryKey(1, 3), 13);
    EXPECT_EQ(LocationComponent::EntryKey(2, 10), 210);
    EXPECT_EQ(LocationComponent::EntryKey(0, 2), 2);
    EXPECT_EQ(LocationComponent::EntryKey(1, -3), std::nullopt);
    EXPECT_EQ(LocationComponent::EntryKey(2147483647, 2147483647), std::nullopt) << "beyond 64 bits";
}

}  // namespace

// The build offer: the shared build button configured for the spot the player stands on.
class BuildOfferTest : public LocationTest {
protected:
    // The button as the scene gives it: the button, its price and video-count labels.
    BuildButtonComponent& AddButton(LocationComponent& location) {
        // Needs a gym made by MakeGym, whose scene it uses. Calling it again puts a second button
        // in the scene and points the location at the new one. The component checks its saved
        // video counters on creation, before any frame.
        auto* go = GameObject::Create("BuildButton", _scene);
        go->AddComponent<Engine::Button>();
        auto& button = go->AddComponent<BuildButtonComponent>();
        button._text = &GameObject::CreateChild("Price", go->GetTransform())->AddComponent<Engine::Text>();
        button._adsCountText =
            &GameObject::CreateChild("AdsCount", go->GetTransform())->AddComponent<Engine::Text>();
        location._buildButton = &button;
        return button;
    }
    // Raises the click event directly, so a tap needs no pointer input and its effects can be
    // checked right after the call.
    static void Tap(BuildButtonComponent& button) { button.ButtonBuy()->OnClick().Invoke(); }
    static std::string AdsCount(BuildButtonComponent& button) { return button._adsCountText->GetText(); }
    static void SetMoney(int dollars, int hammers, int coins) {
        Saves::DollarCurrency().SetValue(dollars);
        Saves::HardCurrency().SetValue(hammers);
        Saves::SoftCurrency().SetValue(coins);
    }
    static int Money() {
        return Saves::DollarCurrency().Value() + Saves::HardCurrency().Value() +
               Saves::SoftCurrency().Value();
    }
};

TEST_F(BuildOfferTest, TheOfferTestsTheEntrysOwnCurrencyAndATapPaysInIt) {
    struct Case {
        const char* what;
        const char* spot;
        bool isAds;  // the spot's hook: an offer of the video path
        int dollars, hammers, coins;
        int changeHammersTo;  // another currency changing while the offer shows (-1: none)
        bool builds;
        int dollarsAfter, hammersAfter, coinsAfter;
    };
    Saves::ForceRewardedAds().SetValue(1);
    // A covered price is taken from its own currency: 40 hammers less 30 leave 10, and 300 coins
    // less 250 leave 50. The barbell with 100 coins is refused despite 1000 dollars, and also when
    // hammers rise to 1000. The video row builds the bike and leaves the 10 dollars untouched.
    const Case cases[] = {
        {"dollars cover a machine", "Bike", false, 50, 0, 0, -1, true, 0, 0, 0},
        {"hammers cover a zone", "Zone", false, 0, 40, 0, -1, true, 0, 10, 0},
        {"coins cover a machine", "Barbell", false, 0, 0, 300, -1, true, 0, 0, 50},
        {"coins short, dollars plenty", "Barbell", false, 1000, 0, 100, -1, false, 1000, 0, 100},
        {"dollars short: videos", "Bike", true, 10, 0, 0, -1, true, 10, 0, 0},
        {"coins short, hammers rise past the price", "Barbell", false, 0, 0, 100, 1000, false, 0, 1000, 100},
    };
    for (const Case& c : cases) {
        SetMoney(c.dollars, c.hammers, c.coins);
        // Each row has to begin as a first visit; otherwise a build of an earlier row would be
        // restored and the spot would not be for sale.
        Serializer::Delete(FILE_ID);
        LocationComponent& location = MakeGym();
        BuildButtonComponent& button = AddButton(location);
        StepFrame();
        if (c.isAds)
            location.BuildMetaBuildingAds(c.spot);
        else
            location.BuildMetaBuilding(c.spot);
        // The button shows even when the price is not covered; whether the tap builds is decided
        // afterwards.
        EXPECT_TRUE(button.GetGameObject().ActiveSelf()) << c.what;
        // Changed between the offer and the tap, so the button gets the chance to mistake another
        // currency for the price's own.
        if (c.changeHammersTo >= 0) Saves::HardCurrency().SetValue(c.changeHammersTo);
        Tap(button);
        EXPECT_EQ(StateOf(c.spot) == State::Open, c.builds) << c.what;
        EXPECT_EQ(Saves::DollarCurrency().Value(), c.dollarsAfter) << c.what;
        EXPECT_EQ(Saves::HardCurrency().Value(), c.hammersAfter) << c.what;
        EXPECT_EQ(Saves::SoftCurrency().Value(), c.coinsAfter) << c.what;
        auto saved = Serializer::Load<LocationSaveData>(FILE_ID);
        // Two records mean the base and the one build. A refused tap leaves no file at all,
        // because a first visit does not write one.
        EXPECT_EQ(saved != nullptr && saved->Data.size() == 2, c.builds) << c.what << ": the build is saved";
        if (c.builds) {
            EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << c.what << ": hidden after it";
        }
        Leave();
    }
}

TEST_F(BuildOfferTest, ATapNoLongerCoveredPaysAndBuildsNothing) {
    SetMoney(0, 40, 0);
    LocationComponent& location = MakeGym();
    BuildButtonComponent& button = AddButton(location);
    StepFrame();
    // The zone costs 30 hammers, so 40 cover it at the moment of the offer. The amount then falls
    // to 10, which shows that the price is tested again on the tap.
    location.BuildMetaBuilding("Zone");
    Saves::HardCurrency().SetValue(10);  // spent elsewhere; a zone has no video path, the look stays
    Tap(button);
    EXPECT_EQ(Saves::HardCurrency().Value(), 10);
    EXPECT_EQ(StateOf("Zone"), State::Active);
    EXPECT_FALSE(Serializer::IsFileExist(FILE_ID));
    EXPECT_FALSE(button.IsBuild());

    // A dollar spot whose price is no longer covered switches to the videos.
    Saves::DollarCurrency().SetValue(50);
    location.BuildMetaBuilding("Bike");
    StepFrame();  // the button's first frame: it listens to the currencies from then on
    EXPECT_FALSE(button.IsAdsLook());
    // The bike costs 50 dollars. The look follows the change of currency itself: 20 turns it to
    // videos and 60 turns it back, with no frame stepped in between.
    Saves::DollarCurrency().SetValue(20);
    EXPECT_TRUE(button.IsAdsLook());
    Saves::DollarCurrency().SetValue(60);
    EXPECT_FALSE(button.IsAdsLook()) << "covered again: the affordable look";
    // The player entered both spots without leaving either, so both exits are raised before the
    // button is expected to be gone.
    location.BuildMetaExitBuilding("Bike");
    location.BuildMetaExitBuilding("Zone");
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "off the last spot";
}

TEST_F(BuildOfferTest, VideoBuildsCountTheirVideosAndTheCountersExpireADayLater) {
    Saves::ForceRewardedAds().SetValue(1);
    SetMoney(0, 0, 0);
    LocationComponent& location = MakeGym();
    BuildButtonComponent& button = AddButton(location);
    StepFrame();
    // Two builds of one video each; the first saves its time.
    for (const char* spot : {"Bike", "Treadmill"}) {
        location.BuildMetaBuildingAds(spot);
        EXPECT_EQ(AdsCount(button), "0/1") << spot;
        Tap(button);
        EXPECT_EQ(StateOf(spot), State::Open) << spot;
        EXPECT_TRUE(Serializer::IsFileExist(BuildButtonComponent::DATA_ADS));
    }
    // Two builds at one video each are counted here; once this reads 2, the number of videos asked
    // starts to grow.
    EXPECT_EQ(Saves::LocationBuildCountTwoAds().Value(), 2);
    // The third asks two videos, the next one three.
    location.BuildMetaBuildingAds("Bench");
    EXPECT_EQ(AdsCount(button), "0/2");
    Tap(button);
    EXPECT_EQ(AdsCount(button), "1/2");
    EXPECT_EQ(StateOf("Bench"), State::Active);
    Tap(button);
    EXPECT_EQ(StateOf("Bench"), State::Open);
    // The bench is already built; offering it again serves only to read the number of videos the
    // next offer would ask.
    location.BuildMetaBuildingAds("Bench");
    EXPECT_EQ(AdsCount(button), "0/3");
    EXPECT_EQ(Money(), 0) << "videos cost no currency";

    // A button created within the day keeps the counters; one a day later resets them.
    for (const double hours : {23.0, 1.5}) {
        Clock().Advance(hours * 3600.0);
        AddButton(location);
        // Three is the number of videos the next offer asks, as seen in "0/3". A reset brings it
        // back to 2 and the count of one-video builds to 0, and removes the file with the saved
        // time.
        EXPECT_EQ(Saves::LocationBuildCountAds().Value(), hours == 23.0 ? 3 : 2) << hours;
        EXPECT_EQ(Saves::LocationBuildCountTwoAds().Value(), hours == 23.0 ? 2 : 0) << hours;
        EXPECT_EQ(Serializer::IsFileExist(BuildButtonComponent::DATA_ADS), hours == 23.0) << hours;
    }
}

TEST_F(BuildOfferTest, ThePriceLabelPadsTheTermByItsLength) {
    struct Case {
        const char* term;
        int cost;
        const char* label;
    };
    LocationComponent& location = MakeGym();
    BuildButtonComponent& button = AddButton(location);
    // Terms of two and three letters get five spaces, BUILD and ABCDEF three. UNLOCK is as long as
    // ABCDEF but gets two before 100, so the gap does not depend on the term's length alone.
    for (const Case& c :
         {Case{"GO", 5, "GO     5"}, Case{"ABC", 12, "ABC     12"}, Case{"BUILD", 10, "BUILD   10"},
          Case{"ABCDEF", 12, "ABCDEF   12"}, Case{"UNLOCK", 100, "UNLOCK  100"}}) {
        // The label takes the price from the button, so the cost is set before the text is asked
        // for.
        button.SetCost(c.cost);
        EXPECT_EQ(button.ActionWithCostString(c.term), c.label) << c.term;
    }
}
