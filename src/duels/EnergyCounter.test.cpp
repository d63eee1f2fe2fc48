// The energy pool: the catch-up on the time away, the start from the saved
// record, the regeneration on game time, and the changes that restart it.
#include "duels/EnergyCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/flow/FlowTestScene.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationEvents.h"

using Engine::DateTime;
using Modules::Saves::Serializer;

namespace {

struct CatchUpCase {
    const char* name;
    int count;
    double secondsAway;  // negative: the record is dated after now
    int expected;
};

class EnergyCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(EnergyCatchUp, AddsWholeIntervalsWithinTheLimits) {
    const CatchUpCase& c = GetParam();
    const DateTime now(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Local);
    // Subtracting a negative secondsAway puts the saved time after now.
    EXPECT_EQ(EnergyCounter::CatchUp(c.count, now.AddSeconds(-c.secondsAway), now, 50.0f, 100), c.expected);
}

// With 50 s intervals and a maximum of 100, three hours are worth 216 units and 36500 days over 63
// million, so both end at the cap. The stored -7 is first raised to 0 and then gains 120 / 50 = 2
// units. The count at the top of the int range has to be cut to 100 before anything is added.
const CatchUpCase CATCH_UP[] = {
    {"NoTimeAway", 20, 0.0, 20},
    {"JustBelowAnInterval", 20, 49.9, 20},
    {"OneInterval", 20, 50.0, 21},
    {"ThreeHoursCappedAtTheMaximum", 20, 3 * 3600.0, 100},
    {"CenturiesAway", 0, 36500.0 * 86400.0, 100},
    {"ClockTurnedBack", 20, -3 * 3600.0, 20},
    {"StoredAboveTheMaximum", 500, 0.0, 100},
    {"StoredNegative", -7, 120.0, 2},
    {"StoredAtTheIntRange", 2147483647, 3 * 3600.0, 100},
};

INSTANTIATE_TEST_SUITE_P(TimesAway, EnergyCatchUp, ::testing::ValuesIn(CATCH_UP),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole range is over 315 billion seconds, far more one-second units than an int holds, so the
// sum has to be made in 64 bits and capped before it is narrowed. The reversed dates give a
// negative time away, which leaves the 5 units alone.
TEST(EnergyCatchUpLimits, TheWholeDateRangeNeitherOverflowsNorGoesBelowZero) {
    const DateTime first(0), last(int64_t(3155378975999999999));  // 0001-01-01 and 9999-12-31
    EXPECT_EQ(EnergyCounter::CatchUp(5, first, last, 1.0f, 2147483647), 2147483647);
    EXPECT_EQ(EnergyCounter::CatchUp(5, last, first, 1.0f, 100), 5);
}

class EnergyPoolTest : public Jolvo::Testing::FlowTestScene {
protected:
    void SetUp() override {
        FlowTestScene::SetUp();
        EnergyInfo::Register();
        // The settings have to exist before a pool is made, because its Init reads them just once.
        WriteAsset("Settings/MetaConfig", R"({"_maxEnergy": 100, "_energyPerSecond": 50})");
        Engine::Runtime::BeginConstruction();
        auto& meta = Engine::GameObject::Create("GameHandleMeta")->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        Engine::Runtime::EndConstruction();
    }

    // The text and the image are assigned before construction ends, so they are in place when
    // Start runs Init in the single frame waited here. A record that a test wants loaded must be
    // saved before this call.
    EnergyCounter& MakePool() {
        Engine::Runtime::BeginConstruction();
        auto* go = Engine::GameObject::Create("Energy");
        auto& pool = go->AddComponent<EnergyCounter>();
        pool._energyText = &go->AddComponent<Engine::Text>();
        pool._slicedFill = &go->AddComponent<Engine::Image>();
        Engine::Runtime::EndConstruction();
        Wait(STEP);
        return pool;
    }
    // Quarter-second frames keep the game times exact (and below the longest game frame).
    static constexpr float STEP = 0.25f;
    void Wait(float seconds) { StepSeconds(seconds, STEP); }
    void SaveRecord(int count, double secondsAgo) {
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(Serializer::Save(EnergyCounter::DATA_SAVE,
                                     EnergyInfo{count, Engine::Clock::Now().AddSeconds(-secondsAgo)}));
    }
    std::optional<EnergyInfo> Saved() {
        auto record = Serializer::Load<EnergyInfo>(EnergyCounter::DATA_SAVE);
        return record ? std::optional<EnergyInfo>(*record) : std::nullopt;
    }
};

// What the pool starts from: no record, a damaged one, or a record with its time away.
struct StartCase {
    const char* name;
    std::optional<int> count;  // none: no record; -1 with damaged: a damaged file
    double secondsAgo;
    bool damaged;
    int expected;
};

class EnergyPoolStart : public EnergyPoolTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EnergyPoolStart, StartsFromTheCaughtUpRecordAndSavesIt) {
    const StartCase& c = GetParam();
    // The damaged flag is tested first, so such a case needs no count. With neither a flag nor a
    // count nothing is written, and the pool finds no record.
    if (c.damaged)
        std::ofstream(Serializer::PathOf(EnergyCounter::DATA_SAVE), std::ios::binary) << "not a record";
    else if (c.count)
        SaveRecord(*c.count, c.secondsAgo);
    EnergyCounter& pool = MakePool();
    EXPECT_EQ(pool.GetEnergy(), c.expected);
    EXPECT_EQ(pool._energyText->GetText(), std::to_string(c.expected) + "/100");
    EXPECT_FLOAT_EQ(pool._slicedFill->FillAmount(), float(c.expected) / 100.0f);
    // Saved at once, with the time of the start.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CountEnergy, c.expected);
    // Exact equality needs a clock that stands still between the save in Init and this line.
    EXPECT_EQ(saved->DateTimeSave, Engine::Clock::Now());
}

// Both cases that expect 10 fall back on the default of _energyStart. 49 s is one second short of
// a unit, and the negative time dates the record a day ahead, which adds nothing.
const StartCase STARTS[] = {
    {"FirstStart", std::nullopt, 0.0, false, 10},   {"DamagedRecord", std::nullopt, 0.0, true, 10},
    {"ThreeHoursAway", 20, 3 * 3600.0, false, 100}, {"ALittleAway", 20, 49.0, false, 20},
    {"ClockTurnedBack", 20, -86400.0, false, 20},
};

INSTANTIATE_TEST_SUITE_P(Records, EnergyPoolStart, ::testing::ValuesIn(STARTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnergyPoolTest, AUnitComesEachIntervalOfGameTimeAndEveryChangeRestartsIt) {
    // The 49 s away earn no unit and are not carried into the running interval either; if they
    // were, a unit would come after one more second instead of after 50.
    SaveRecord(20, 49.0);
    EnergyCounter& pool = MakePool();
    Wait(49.5f);
    EXPECT_EQ(pool.GetEnergy(), 20);
    Wait(0.5f);
    EXPECT_EQ(pool.GetEnergy(), 21);
    EXPECT_EQ(Saved()->CountEnergy, 21);

    // 40 s into the next interval, spending restarts it: the unit is 50 s away again.
    Wait(40.0f);
    // 21 - 5 leaves 16. Without the restart the next unit would come 10 s from here, and the check
    // after 49.5 s would find 17.
    pool.TakingAwayEnergy(5);
    EXPECT_EQ(pool.GetEnergy(), 16);
    EXPECT_EQ(Saved()->CountEnergy, 16);
    Wait(49.5f);
    EXPECT_EQ(pool.GetEnergy(), 16);
    Wait(0.5f);
    EXPECT_EQ(pool.GetEnergy(), 17);
}

TEST_F(EnergyPoolTest, TimeToACostAndTheDeveloperAmounts) {
    SaveRecord(2, 0.0);
    EnergyCounter& pool = MakePool();
    Wait(29.5f);  // 70.5 s to go, truncated
    // Two units are missing, so 2 x 50 - 29.5 = 70.5. For a cost of 2 none is missing and the
    // result is -29.5.
    EXPECT_FLOAT_EQ(pool.CheckEnergyTime(4), 70.0f);
    EXPECT_LT(pool.CheckEnergyTime(2), 0.0f);

    struct Step {
        int amount;
        int expected;
    };
    // Each step starts from the result of the one before: 2 + 3 is 5, taking 5 gives 0, taking 5
    // more stays at 0, and 200 stops at 100. The last amount is the smallest int, written as a
    // difference because 2147483648 does not fit an int; it empties the pool.
    for (const Step& s : {Step{3, 5}, Step{-5, 0}, Step{-5, 0}, Step{200, 100}, Step{-2147483647 - 1, 0}}) {
        LocationEvents::OnDebugUpdateEnergy.Invoke(s.amount);
        EXPECT_EQ(pool.GetEnergy(), s.expected) << s.amount;
        EXPECT_EQ(Saved()->CountEnergy, s.expected) << s.amount;
    }

    // A zero amount takes nothing but restarts the interval and saves.
    pool.UpEnergy(4);
    Wait(30.0f);
    // Moves the wall clock on after the last save, so the comparison of dates at the end can hold
    // only if the zero amount saved again.
    Driver().Clock().Advance(5.0);
    LocationEvents::OnDebugUpdateEnergy.Invoke(0);
    EXPECT_EQ(pool.GetEnergy(), 4);
    // One unit is missing and the interval has just begun, hence the full 50 s; without the
    // restart it would be 50 - 30 = 20.
    EXPECT_FLOAT_EQ(pool.CheckEnergyTime(5), 50.0f);
    EXPECT_EQ(Saved()->DateTimeSave, Engine::Clock::Now());
}

TEST_F(EnergyPoolTest, SettingsOutOfRangeUseTheFallbacks) {
    // Replaces the settings from SetUp, and has to do so before MakePool runs Init.
    WriteAsset("Settings/MetaConfig", R"({"_maxEnergy": -3, "_energyPerSecond": 0})");
    EnergyCounter& pool = MakePool();
    EXPECT_EQ(pool.MaxEnergy(), 100.0f);
    EXPECT_EQ(pool.DurationTimeEnergy(), 50.0f);
    EXPECT_EQ(pool.GetEnergy(), 10);
    std::string errors;
    // The error lines are gathered into one string because both settings are wrong at once, and
    // each must be reported without hiding the other.
    for (const auto& line : _log.Lines())
        if (line.level == Engine::LogLevel::Error) errors += line.text + "\n";
    EXPECT_NE(errors.find("EnergyPerSecond 0"), std::string::npos) << errors;
    EXPECT_NE(errors.find("MaxEnergy -3"), std::string::npos) << errors;
}

}  // namespace
