// The gym's time away, reckoned when the gym model is built again: the free
// built machines each train one guest, the busy ones go on while time and
// bottles last, and the money goes into drops at the machines or, while a
// hire ran, into the assistant's payout shown in the Assistance panel.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "gym/AuPairData.h"
#include "gym/GymModelFixture.h"
#include "gym/LocationEvents.h"
#include "gym/SaveDollarsDatas.h"
#include "gym/SessionData.h"

using Modules::Saves::Serializer;

namespace {

constexpr float TRAINING = 100.0f;
constexpr int INCOME = 10;

class OfflineTest : public GymModelTest {
protected:
    void SetUp() override {
        SetUpGym(R"({"_perSecondBreakGuest": 1000, "_timeMinBusy": 100, "_timeMaxBusy": 100,
            "_bottleMachineStart": 5, "_coolerCapacityCount": 10, "_moneyCompleted": 10,
            "_maxPackMoney": 3, "_timeBuy": 30, "_timeLoadEndGuest": [1, 1], "_percentWorkStay": 60})");
        Modules::Saves::Saves::BuildTutorialNew().SetValue(10);
        WithMoney();
        _panel =
            LocationEvents::OnActiveAssistancePanel.Subscribe([this](int dollars) { _payout = dollars; });
    }

    // The player left the gym `seconds` ago (negative: the clock has gone back since).
    static void LeftAgo(double seconds) {
        SessionData::Register();
        ASSERT_TRUE(Serializer::Save(GameHandleMeta::DATA_SESSION_END,
                                     SessionData{Engine::Clock::UtcNow().AddSeconds(-seconds)}));
    }
    static void HiredAgo(double seconds) {
        AuPairData::Register();
        ASSERT_TRUE(Serializer::Save(AuPairData::DATA_AUPAIR_SAVE,
                                     AuPairData{Engine::Clock::UtcNow().AddSeconds(-seconds)}));
    }
    // A guest of `machine` began training `seconds` ago.
    static void TrainingSince(const std::vector<std::pair<std::string, double>>& entries) {
        SaveFacilityDatas saved;
        for (const auto& [machine, seconds] : entries)
            saved.facilityDataList.push_back({machine, Engine::Clock::UtcNow().AddSeconds(-seconds)});
        SaveFacilityDatas::Register();
        ASSERT_TRUE(Serializer::Save(BuildingMetaLocation::DATA_TRAINING_SAVE, saved));
    }
    static void DollarsLying(const std::vector<int>& costs) {
        SaveDollarsDatas saved;
        for (size_t i = 0; i < costs.size(); ++i)
            saved.DollarDataList.push_back(
                {"lying-" + std::to_string(i), 1, Engine::Vector3{3.0f, 0.1f, float(i + 1)}, {}, costs[i]});
        SaveDollarsDatas::Register();
        ASSERT_TRUE(Serializer::Save(BunchOfMoneyStorage::DATA_DOLLAR_SAVE, saved));
    }
    // The gym's files gone, as before the first visit.
    static void ForgetTheVisit() {
        for (const char* file : {GameHandleMeta::DATA_SESSION_END, BuildingMetaLocation::DATA_TRAINING_SAVE,
                                 BunchOfMoneyStorage::DATA_DOLLAR_SAVE, AuPairData::DATA_AUPAIR_SAVE})
            Serializer::Delete(file);
    }
    // The machines' entries: seconds since each began.
    static std::map<std::string, int> Entries() {
        std::map<std::string, int> out;
        if (const auto saved = Saved())
            for (const FacilityData& e : saved->facilityDataList)
                out[e.NameTraining] = int(Engine::Clock::UtcNow().SecondsSince(e.TimeBusyUtc()));
        return out;
    }
    static std::vector<DollarData> SavedDollars() {
        SaveDollarsDatas::Register();
        const auto saved = Serializer::Load<SaveDollarsDatas>(BunchOfMoneyStorage::DATA_DOLLAR_SAVE);
        return saved ? saved->DollarDataList : std::vector<DollarData>{};
    }
    // Drops paid at each machine (by the machine's id) since the gym was built.
    static std::map<int, int> DropsByMachine() {
        std::map<int, int> out;
        for (const DollarData& d : SavedDollars()) ++out[d.idTraining];
        return out;
    }
    // The packs lying uncollected once the gym is up, each checked against the file.
    void ExpectOnePackPerRecord() {
        std::multiset<std::string> packs;
        for (Dolars_FX* pack : Engine::GameObject::FindObjectsOfType<Dolars_FX>(true))
            if (!pack->IsCollected() && pack->GetGameObject().ActiveInHierarchy()) packs.insert(pack->Guid);
        std::multiset<std::string> records;
        for (const DollarData& d : SavedDollars()) records.insert(d.guid);
        EXPECT_EQ(packs, records) << "one pack lies for each saved record";
    }
    float Bottles() const { return _meta->MetaConfig()->BottleMachineStart(); }
    std::optional<Engine::Trace::Fields> Pass() {
        for (const auto& line : Driver().TraceOf("gym"))
            if (line["event"] == "offline") return line;
        return std::nullopt;
    }
    // Builds the gym over `machines`; `unbuilt` ones are priced but not built.
    const BuildingMetaLocation& Enter(const std::vector<std::string>& machines, float bottles,
                                      const std::set<std::string>& unbuilt = {}) {
        _meta = &MakeGym(machines);
        _meta->_metaConfig.Get()->SetBottleMachineStart(bottles);
        for (const std::string& name : unbuilt) Machine(name.c_str()).Hide();
        const BuildingMetaLocation& model = Build(*_meta);
        StepFrame();
        return model;
    }

    GameHandleMeta* _meta = nullptr;
    std::optional<int> _payout;
    Engine::Subscription _panel;
};

TEST_F(OfflineTest, TheTimeAwayTrainsWhileTimeAndBottlesLast) {
    struct Case {
        const char* what;
        std::optional<double> away;  // none: never left (a first visit)
        float bottles;
        std::vector<std::pair<std::string, double>> saved;  // trainings under way when the player left
        std::map<std::string, int> entries;                 // seconds since each machine's entry began
        std::map<int, int> drops;                           // drops by machine id
        float bottlesLeft;
    };
    const Case cases[] = {
        {"a first visit: nothing happens", std::nullopt, 5, {}, {}, {}, 5},
        {"back at once: nothing happens", 0.0, 5, {}, {}, {}, 5},
        {"the clock turned back: nothing happens", -3600.0, 5, {}, {}, {}, 5},
        {"one training time and a half: every free machine still trains once",
         150.0,
         5,
         {},
         {{"M_1", 50}, {"M_2", 50}, {"M_3", 150}},
         {{1, 1}, {2, 1}, {3, 1}},
         2},
        {"an hour, two bottles: two machines train, then the bottles are out",
         3600.0,
         2,
         {},
         {{"M_1", 3500}, {"M_2", 3400}},
         {{1, 1}, {2, 1}},
         0},
        // M_1's guest is put back; the machine goes on four times, a bottle and
        // a drop each, until the time is used up.
        {"many trainings on a busy machine",
         1000.0,
         10,
         {{"M_1", 1010.0}},
         {{"M_1", 0}, {"M_2", 900}, {"M_3", 800}},
         {{1, 4}, {2, 1}, {3, 1}},
         4},
        {"longer than the bottles last",
         1000.0,
         4,
         {{"M_1", 1010.0}},
         {{"M_1", 400}, {"M_2", 900}, {"M_3", 800}},
         {{1, 2}, {2, 1}, {3, 1}},
         0},
        {"an empty water machine: nothing trains and the leaving time goes", 3600.0, 0, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.away) LeftAgo(*c.away);
        if (!c.saved.empty()) TrainingSince(c.saved);
        Enter({"M_1", "M_2", "M_3"}, c.bottles);
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(DropsByMachine(), c.drops);
        EXPECT_EQ(Bottles(), c.bottlesLeft);
        EXPECT_FALSE(_payout) << "no hire: no payout panel";
        ExpectOnePackPerRecord();
        if (c.bottles == 0.0f) {
            EXPECT_FALSE(Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));
        }
        UnloadGym();
        ForgetTheVisit();
        Driver().ClearTrace();
    }
}

TEST_F(OfflineTest, MachinesNotBuiltAreLeftOut) {
    LeftAgo(1000.0);
    TrainingSince({{"M_1", 1010.0}});
    Enter({"M_1", "M_2", "M_3"}, 10, {"M_2", "M_3"});
    const auto entries = Entries();
    EXPECT_FALSE(entries.contains("M_2"));
    EXPECT_FALSE(entries.contains("M_3"));
    EXPECT_EQ(DropsByMachine(), (std::map<int, int>{{1, 5}})) << "only the built machine trained";
    EXPECT_EQ(Bottles(), 5.0f);
}

TEST_F(OfflineTest, AHireFillsTheWaterMachineAndPaysIntoTheAssistantsPayout) {
    struct Case {
        const char* what;
        double hiredBeforeLeaving;
        double away;
        std::vector<std::pair<std::string, double>> saved;
        std::optional<int> payout;  // none: the panel does not open
        float bottlesLeft;
        std::map<int, int> drops;
        std::vector<int> lying = {15, 25};  // the dollars lying in the gym
    };
    // Income 10, a hire lasts 1800 s.
    const Case cases[] = {
        {"on duty, the time used up: the free machines earn nothing, the lying dollars are paid",
         600.0,
         300.0,
         {},
         40,
         10,
         {}},
        {"on duty, time and bottles left: no panel but for the dollars owed", 600.0, 1000.0, {}, 40, 10, {}},
        {"on duty, time and bottles left, nothing owed: no panel",
         600.0,
         1000.0,
         {},
         std::nullopt,
         10,
         {},
         {}},
        // The hire ran out after 1800 s of its window: M_2 pays into the payout
        // (one income, one bottle); M_1 goes on five times, each paying two
        // incomes into the payout while the window lasts, and a drop for its bottle.
        {"the hire ran out while away, a guest training",
         7200.0,
         1000.0,
         {{"M_1", 1010.0}},
         40 + 10 + 5 * 20,
         4,
         {{1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeftAgo(c.away);
        HiredAgo(c.away + c.hiredBeforeLeaving);
        if (!c.lying.empty()) DollarsLying(c.lying);
        if (!c.saved.empty()) TrainingSince(c.saved);
        _payout.reset();
        Enter(c.saved.empty() ? std::vector<std::string>{"M_1", "M_2", "M_3"}
                              : std::vector<std::string>{"M_1", "M_2"},
              3);
        EXPECT_EQ(_payout, c.payout);
        EXPECT_EQ(Bottles(), c.bottlesLeft) << "filled to the capacity of 10 first";
        EXPECT_EQ(DropsByMachine(), c.drops) << "the lying dollars' records went into the payout";
        ExpectOnePackPerRecord();
        EXPECT_TRUE(Serializer::IsFileExist(AuPairData::DATA_AUPAIR_SAVE)) << "the hire record stays";
        UnloadGym();
        ForgetTheVisit();
    }
}

TEST_F(OfflineTest, PacksPaidWhileTheGymIsBuiltAndThenPaidOutAreNotLeftToCollect) {
    // The saved guest is not put back (PercentWorkStay 0): its machine pays two
    // drops while the gym is built, and then the hire pays every dollar out.
    LeftAgo(TRAINING);
    HiredAgo(TRAINING + 600.0);
    TrainingSince({{"M_1", 1010.0}});
    _meta = &MakeGym({"M_1"});
    _meta->_metaConfig.Get()->SetPercentWorkStay(0.0f);
    Build(*_meta);
    StepFrame();
    ASSERT_TRUE(_payout);
    EXPECT_EQ(*_payout, 2 * INCOME) << "the two drops are in the payout";
    EXPECT_TRUE(SavedDollars().empty());
    ExpectOnePackPerRecord();
}

TEST_F(OfflineTest, AWeekAwayEndsInBoundedWork) {
    struct Case {
        const char* what;
        float training;  // seconds, both ends of the formula
        float bottles;
        int trainings;  // simulated
    };
    const Case cases[] = {
        // 604800 s less the two free machines' trainings: the busy machine
        // trains 3023 guests, two training times each.
        {"bottles to spare", TRAINING, 1e6f, 2 + 3023},
        {"trainings take no time", 0.0f, 1e6f, 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeftAgo(7 * 86400.0);
        TrainingSince({{"M_1", 7 * 86400.0 + 10.0}});
        _meta = &MakeGym({"M_1", "M_2", "M_3"});
        _meta->_metaConfig.Get()->SetTimeMinBusy(c.training);
        _meta->_metaConfig.Get()->SetTimeMaxBusy(c.training);
        _meta->_metaConfig.Get()->SetBottleMachineStart(c.bottles);
        Build(*_meta);
        const auto pass = Pass();
        ASSERT_TRUE(pass);
        EXPECT_EQ((*pass)["trainings"], c.trainings);
        UnloadGym();
        ForgetTheVisit();
        Driver().ClearTrace();
    }
}

}  // namespace
