// The gym's formulas on explicit settings and upgrade levels: training time,
// bottle time, income, capacities, the arena opponent's numbers, the offline
// time between two moments, and the guest counts the location starts with.
#include <gtest/gtest.h>

#include <limits>

#include "core/settings/MetaConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationComponent.h"
#include "gym/SessionData.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

struct TrainingCase {
    float percent, coef, max;
    int level;
    float seconds;
};

TEST(GymFormulas, TrainingTimeRunsFromTheLongestToTheShortestAtTheCap) {
    // The constructor's TimeMinBusy 50 and TimeMaxBusy 300.
    const TrainingCase cases[] = {
        {0.0f, 10.0f, 100.0f, 1, 300.0f},    // percent 0: the longest training
        {0.0f, 10.0f, 100.0f, 6, 175.0f},    // percent 50: half way
        {0.0f, 10.0f, 100.0f, 11, 50.0f},    // percent 100 reaches the cap: the shortest
        {0.0f, 10.0f, 100.0f, 30, 50.0f},    // beyond the cap: no shorter
        {0.0f, 2.5f, 100.0f, 2, 295.0f},     // percent 2.5 truncated to 2
        {100.0f, 10.0f, 250.0f, 1, 200.0f},  // the shipped start
        {0.0f, 10.0f, 0.0f, 5, 50.0f},       // a zero cap gives the shortest, not a division by zero
    };
    for (const TrainingCase& c : cases) {
        Jolvek::MetaConfig config;
        config._speedTrainingPercent = c.percent;
        config._coefSpeedTrainingPercent = c.coef;
        config._speedTrainingPercentMax = c.max;
        EXPECT_FLOAT_EQ(GameHandleMeta::TrainingSeconds(config, c.level), c.seconds)
            << c.percent << " + " << c.coef << " per level, cap " << c.max << ", level " << c.level;
    }
}

struct BottleCase {
    int count, coef, max, level;
    float seconds;
};

TEST(GymFormulas, BottleTimeFallsWithTheBottleCountAndIsNotCapped) {
    // The constructor's WaitingTakeAwayBottleMin 0.1 and WaitingTakeAwayBottleMax 1.
    const BottleCase cases[] = {
        {4, 1, 16, 1, 0.775f},  // 1 - 4 x 0.9 / 16
        {4, 1, 16, 13, 0.1f},   // 16 bottles: the shortest
        {4, 1, 16, 21, 0.35f},  // 24 bottles: past the maximum the absolute value rises again
        {4, 1, 0, 5, 0.1f},     // a zero maximum gives the shortest
    };
    for (const BottleCase& c : cases) {
        Jolvek::MetaConfig config;
        config._bottleSizeCount = c.count;
        config._coefbottleSizeCount = c.coef;
        config._bottleSizeCountMax = c.max;
        EXPECT_NEAR(GameHandleMeta::BottleSeconds(config, c.level), c.seconds, 1e-6f)
            << c.count << " + " << c.coef << " per level, maximum " << c.max << ", level " << c.level;
    }
}

struct IncomeCase {
    float percent, coef, percentMax;
    int level;
    float dollars;
};

TEST(GymFormulas, IncomeRaisesTheTrainingMoneyByTheTruncatedPercent) {
    // The constructor's MoneyCompleted 15.
    const IncomeCase cases[] = {
        {30.0f, 0.0f, 0.0f, 1, 19.5f},     // q = 30
        {0.0f, 10.0f, 0.0f, 4, 19.5f},     // q = 30 from three levels
        {0.0f, 2.5f, 0.0f, 3, 15.75f},     // q = 5
        {0.0f, 3.3f, 0.0f, 2, 15.45f},     // q = trunc(3.3) = 3
        {0.0f, 0.0f, 0.0f, 1, 15.0f},      // no raise
        {100.0f, 10.0f, 50.0f, 6, 37.5f},  // IncomePercentMax is not applied
    };
    for (const IncomeCase& c : cases) {
        Jolvek::MetaConfig config;
        config._incomePercent = c.percent;
        config._coefIncomePercent = c.coef;
        config._incomePercentMax = c.percentMax;
        EXPECT_FLOAT_EQ(GameHandleMeta::IncomeOf(config, c.level), c.dollars)
            << c.percent << " + " << c.coef << " per level, level " << c.level;
    }
}

TEST(GymFormulas, CapacitiesGrowByTheirStepAndStayWithinTheIntRange) {
    Jolvek::MetaConfig config;
    config._bottleSizeCount = 4;
    config._coefbottleSizeCount = 1;
    config._coolerCapacityCount = 6;
    config._coefCoolerCapacityCount = 2;
    EXPECT_FLOAT_EQ(GameHandleMeta::PlayerBottleSize(config, 1), 4.0f);
    EXPECT_FLOAT_EQ(GameHandleMeta::PlayerBottleSize(config, 3), 6.0f);
    EXPECT_EQ(GameHandleMeta::CoolerCapacity(config, 1), 6);
    EXPECT_EQ(GameHandleMeta::CoolerCapacity(config, 4), 12);
    config._coefCoolerCapacityCount = INT_MAX_VALUE;
    EXPECT_EQ(GameHandleMeta::CoolerCapacity(config, INT_MAX_VALUE), INT_MAX_VALUE);
}

TEST(GymFormulas, TheOpponentAddsADrawBelowTheUpperBound) {
    // trunc(8 + 2 x 2) = 12 plus a draw from [0, 1), which is always 0.
    EXPECT_FLOAT_EQ(GameHandleMeta::EnemyValue(8.0f, 2.0f, 3, {0.0f, 1.0f}), 12.0f);
    // An empty range gives its lower bound; the bounds are truncated.
    EXPECT_FLOAT_EQ(GameHandleMeta::EnemyValue(8.5f, 0.0f, 1, {2.9f, 2.2f}), 10.0f);
    for (int i = 0; i < 20; ++i) {
        const float value = GameHandleMeta::EnemyValue(90.0f, 15.0f, 2, {0.0f, 10.0f});
        EXPECT_GE(value, 105.0f);
        EXPECT_LT(value, 115.0f);
    }
}

struct OfflineCase {
    const char* what;
    double secondsLater;
    DateTimeKind savedKind;
    int savedOffset, nowOffset;  // the clock's local offset when saving and now
    float expected;
};

TEST(GymFormulas, OfflineTimeIsUtcAndNeverNegative) {
    const DateTime utc(2026, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const OfflineCase cases[] = {
        {"90 s later", 90.0, DateTimeKind::Utc, 0, 0, 90.0f},
        {"the clock turned back an hour", -3600.0, DateTimeKind::Utc, 0, 0, 0.0f},
        {"a time zone three hours east", 90.0, DateTimeKind::Utc, 0, 3 * 3600, 90.0f},
        {"a local time saved two hours east", 90.0, DateTimeKind::Local, 2 * 3600, 2 * 3600, 90.0f},
    };
    for (const OfflineCase& c : cases) {
        auto clock = std::make_shared<Engine::ManualClock>(utc, c.savedOffset);
        Engine::Clock::SetSource(clock);
        const DateTime saved =
            c.savedKind == DateTimeKind::Local ? Engine::Clock::Now() : Engine::Clock::UtcNow();
        clock->Advance(c.secondsLater);
        clock->SetLocalOffset(c.nowOffset);
        EXPECT_NEAR(GameHandleMeta::SecondsSince(saved, Engine::Clock::UtcNow()), c.expected, 1e-3f)
            << c.what;
    }
    Engine::Clock::SetSource(nullptr);
}

TEST(GymLocationStart, GuestsAtEntryFollowTheFreeMachines) {
    // With NumberGuestStart 5.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 3}, {6, 5}, {9, 5}};
    for (const auto& [machines, guests] : cases)
        EXPECT_EQ(Jolvek::LocationComponent::GuestsAtEntry(machines, 5), guests) << machines << " machines";
    EXPECT_EQ(Jolvek::LocationComponent::PeriodicArgument(0), 0);
    EXPECT_EQ(Jolvek::LocationComponent::PeriodicArgument(1), 0);
    EXPECT_EQ(Jolvek::LocationComponent::PeriodicArgument(4), 3);
}

}  // namespace
