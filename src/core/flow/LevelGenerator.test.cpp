// The level generator: the start entry by roll, the choice by floor and by
// the two ratios, the level budgets, the resting of types across levels, and
// whole levels of the shipped catalogue over a table of seeds.
#include "core/flow/LevelGenerator.h"
#include "core/flow/TestSegmentRecord.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace {

using Types = std::set<SegmentType>;

// By default a record is neutral in body size and has no start entrance, so it passes the entrance
// check after any segment.
SegmentRef Record(SegmentType type, int assHealth = 0, SegmentEntrance start = SegmentEntrance::None) {
    return TestSegmentRecord(type, assHealth, start);
}

// A set hides how many records remain: a type disappears from it when its last record is gone.
Types TypesOf(const SegmentList& list) {
    Types out;
    for (const auto& s : list) out.insert(s->SegmentType());
    return out;
}

// The config and the random sequence last for the whole test, while each Generator() call starts
// with fresh running state. With no callback, laid segments are recorded on the config alone.
class LevelGeneratorTest : public Engine::Testing::EngineTest {
protected:
    LevelGenerator Generator() { return LevelGenerator(_config, _random, "TestLevel", nullptr); }

    LevelSegmentsConfig _config;
    Engine::Random _random{7u};
    Engine::Testing::LogCapture _log;
};

TEST_F(LevelGeneratorTest, TheStartEntryIsTheLastWhoseThresholdTheRollReaches) {
    std::vector<StartSegmentInfo> starts = {{Record(SegmentType::Start), 0}, {Record(SegmentType::Up), 70}};
    struct Case {
        int roll, entry;
    } cases[] = {{0, 0}, {69, 0}, {70, 1}, {99, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelGenerator::StartEntry(starts, c.roll), &starts[size_t(c.entry)]) << c.roll;
    // A roll of 5 is now below both thresholds, 10 and 70.
    starts[0].percentSegment = 10;
    EXPECT_EQ(LevelGenerator::StartEntry(starts, 5), nullptr);
}

// Every obstacle but Beam starts at the centre, where the last segment ended, and Beam is the last
// obstacle. No obstacle passes the strict filter, so the expected sets show the wider choice each
// branch falls back to.
TEST_F(LevelGeneratorTest, TheChoiceFollowsTheFloorTheLastSegmentAndTheTwoRatios) {
    // After food, with the lanes of the last segment ending at the centre and a
    // Beam as the last obstacle: Gate feeds, BrickWall costs, Pit and Beam are neutral.
    const SegmentList candidates = {
        Record(SegmentType::Eats, 3),
        Record(SegmentType::Gate, 2, SegmentEntrance::Center),
        Record(SegmentType::BrickWall, -3, SegmentEntrance::Center),
        Record(SegmentType::Pit, 0, SegmentEntrance::Center),
        Record(SegmentType::Beam, 0),
        Record(SegmentType::Trampoline, 0, SegmentEntrance::Center),
        Record(SegmentType::Up, 0, SegmentEntrance::Center),
        Record(SegmentType::Down, 0, SegmentEntrance::Center),
    };
    using T = SegmentType;
    struct Case {
        const char* what;
        float l, h;
        SegmentType lastType;
        bool upper, descentDue;
        Types expected;
    } cases[] = {
        {"food is due after an obstacle", 1.0f, 1.0f, T::Beam, false, false, {T::Eats}},
        {"balanced: body size ignored",
         1.3f,
         1.2f,
         T::Eats,
         false,
         false,
         {T::Gate, T::BrickWall, T::Pit, T::Beam, T::Trampoline, T::Up}},
        {"short of food: a feeding obstacle", 1.5f, 0.8f, T::Eats, false, false, {T::Gate}},
        {"past the body size: a costly obstacle", 1.5f, 1.2f, T::Eats, false, false, {T::BrickWall}},
        {"otherwise: neither last type",
         0.6f,
         0.8f,
         T::Eats,
         false,
         false,
         {T::Gate, T::BrickWall, T::Pit, T::Trampoline, T::Up}},
        {"upper floor: no trampoline, no way up",
         1.3f,
         1.2f,
         T::Eats,
         true,
         false,
         {T::Gate, T::BrickWall, T::Pit, T::Beam, T::Down}},
        {"upper floor, stretch complete: down", 1.3f, 1.2f, T::Eats, true, true, {T::Down}},
    };
    for (const auto& c : cases) {
        Types seen;
        // The widest case has six candidates, so 300 even draws miss one of them with a chance far
        // below one in a billion.
        for (int i = 0; i < 300; ++i) {
            // A new generator for each draw, because FindSegmentGenerate() can use up new-type
            // places through OnCheckNewSegment().
            LevelGenerator g = Generator();
            g._percentLenghtSegment = c.l;
            g._percentEatAss = c.h;
            g._lastType = c.lastType;
            g._lastTypeObstacle = T::Beam;
            g._lastEntrance = SegmentEntrance::Center;
            g._isSecondLevel = c.upper;
            g._lenghtUpSegments = 4;
            // The stretch is 4, so 3 is the last length that stays up and 4 the first that must go
            // down.
            g._segmentCountUp = c.descentDue ? 4 : 3;
            if (SegmentRef s = g.FindSegmentGenerate(candidates)) seen.insert(s->SegmentType());
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

// A limit of 9 is out of reach for two uses of one type, so each case tests one budget alone. In
// the last case the single allowed type is Beam, and even Eats leaves the pool.
TEST_F(LevelGeneratorTest, TheLevelBudgetsTakeTypesOutOfThePool) {
    using T = SegmentType;
    struct Case {
        const char* what;
        int same, count;
        std::vector<Types> poolAfterEachUse;  // after using Beam, then Beam again
    } cases[] = {
        {"same 2: out after the second use", 2, 9, {{T::Beam, T::Pit, T::Eats}, {T::Pit, T::Eats}}},
        {"same 1: out after the first use", 1, 9, {{T::Pit, T::Eats}, {T::Pit, T::Eats}}},
        {"same 0: out after the second use", 0, 9, {{T::Beam, T::Pit, T::Eats}, {T::Pit, T::Eats}}},
        {"one distinct type: only it stays", 9, 1, {{T::Beam}, {T::Beam}}},
    };
    for (const auto& c : cases) {
        _config._sameObstacle = c.same;
        _config._countObstacle = c.count;
        LevelGenerator g = Generator();
        // Two Beams, because these two calls do not take out the used record itself: Beam
        // disappears just when its whole type is removed.
        SegmentList pool = {Record(T::Beam), Record(T::Beam), Record(T::Pit), Record(T::Eats)};
        for (const Types& expected : c.poolAfterEachUse) {
            g.CheckSomeObstacleForDictionary(*Record(T::Beam), pool);
            g.DeleteOthersSegments(pool);
            EXPECT_EQ(TypesOf(pool), expected) << c.what;
        }
    }
}

// No segment is laid here, so InitGenerate() alone moves the count: 3, 4 and 5 rest and grow by
// one, 6 is erased in level 4 with Beam still left out, and level 5 has it back.
TEST_F(LevelGeneratorTest, ATypeUsedInThreeLevelsRunningRestsForTheNextFour) {
    _config._segmentsFull = {Record(SegmentType::Beam), Record(SegmentType::Pit), Record(SegmentType::Eats)};
    _config._useTypeSegment = SegmentTypeCounts{{SegmentType::Beam, 3}};
    for (int level = 1; level <= 5; ++level) {
        LevelGenerator g = Generator();
        // The first call fills the unused list from the catalogue. Beam is later removed from the
        // level's pools but not from that list, so each level would offer it again if its count
        // did not hold it back.
        g.Prepare();
        g.InitGenerate();
        bool inPools = TypesOf(_config._segmentsCash).count(SegmentType::Beam) ||
                       TypesOf(g.CashSegmentLevelNew()).count(SegmentType::Beam);
        EXPECT_EQ(inPools, level == 5) << "level " << level;
    }
    EXPECT_FALSE(_config._useTypeSegment->count(SegmentType::Beam));
}

// Beam is erased from the pool and the fresh pool is then measured: 2 left means both are one
// list, 3 means the fresh pool is a separate copy. Pit and Beam among the unused records prevent a
// refill.
TEST_F(LevelGeneratorTest, WithNoRecordUsedSinceTheResetThePoolIsTheFreshPool) {
    _config._segmentsFull = {Record(SegmentType::Beam), Record(SegmentType::Pit), Record(SegmentType::Eats)};
    const SegmentRef beam = _config._segmentsFull[0];
    for (bool used : {false, true}) {
        _config._segments.clear();
        if (used) _config._segments = {beam};
        _config._segmentsNew = _config._segmentsFull;
        LevelGenerator g = Generator();
        g.Prepare();
        std::erase(_config._segmentsCash, beam);
        EXPECT_EQ(g.CashSegmentLevelNew().size(), used ? 3u : 2u) << (used ? "used" : "none used");
    }
}

// Thirty levels running (so the memories across levels take part) from the
// shipped catalogue, for each seed of the table.
TEST_F(LevelGeneratorTest, ShippedLevelsBalanceFoodAndObstaclesAndEndOnTheGround) {
    if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
    for (uint32_t seed : {1u, 7u, 42u, 1234u, 99999u, 20261227u}) {
        // Generate() writes pools, type counts and the track into the config, so each seed loads
        // it anew and releases it after its thirty levels.
        auto handle = Engine::Assets::LoadAsset<LevelSegmentsConfig>("Settings/LevelSegmentsConfig");
        ASSERT_NE(handle.Result(), nullptr);
        LevelSegmentsConfig& config = *handle.Result();
        const SegmentLevelAddressed& connect = *config._segmentConnect;
        // One sequence runs through all thirty levels, so a level depends on the seed and on the
        // levels before it.
        Engine::Random random(seed);
        for (int level = 0; level < 30; ++level) {
            LevelGenerator g(config, random, "Generated", nullptr);
            g.Generate();
            const auto& laid = config._segmentsLastLevel;
            const std::string where = fmt::format("seed {} level {}", seed, level);
            // Stops the test here on a shorter track, before back() and the indexing below rely on
            // its entries.
            ASSERT_GE(laid.size(), 3u) << where;
            EXPECT_EQ(laid.back().SegmentLevel.SegmentTemplate(), config._finishConnect->SegmentTemplate());
            EXPECT_FALSE(laid.back().IsUp) << where;
            // The loop's own segments: no start, connector or closing food.
            std::vector<SegmentType> loop;
            // The bounds leave out the first entry and the finish connector at the end.
            for (size_t i = 1; i + 1 < laid.size(); ++i) {
                const SegmentLevelAddressed& s = laid[i].SegmentLevel;
                if (s.SegmentTemplate() != connect.SegmentTemplate()) loop.push_back(s.SegmentType());
                // The track leaves the upper floor only by a Down segment.
                if (laid[i - 1].IsUp && !laid[i].IsUp) {
                    EXPECT_EQ(s.SegmentType(), SegmentType::Down) << where << " at " << i;
                }
            }
            int food = 0, obstacles = 0;
            std::map<SegmentType, int> uses;
            for (size_t i = 0; i < loop.size(); ++i) {
                bool isFood = LevelGenerator::IsFoodOrWall(loop[i]);
                (isFood ? food : obstacles) += 1;
                // Up and Down are not held to _sameObstacle here: a due descent can take a Down
                // from the catalogue when the pool has none left.
                if (!isFood && loop[i] != SegmentType::Up && loop[i] != SegmentType::Down) ++uses[loop[i]];
                // Down may follow an obstacle, because the end of the upper stretch is tested
                // before the food rule.
                if (i > 0 && !LevelGenerator::IsFoodOrWall(loop[i - 1]) && loop[i] != SegmentType::Down) {
                    EXPECT_TRUE(isFood) << where << ": " << SegmentTypeName(loop[i]) << " after "
                                        << SegmentTypeName(loop[i - 1]);
                }
            }
            // As many food-or-wall segments as obstacles, or a few more.
            EXPECT_GE(food, obstacles) << where;
            // Food can run ahead, because after Eats the choice excludes that type but not
            // VerticalWall, and the reverse.
            EXPECT_LE(food, obstacles + 3) << where;
            for (const auto& [type, count] : uses)
                EXPECT_LE(count, config._sameObstacle) << where << ": " << SegmentTypeName(type);
        }
        handle.Release();
        Engine::Assets::Reset();
    }
    // Generator faults are logged as errors, so one fault in any seed or level fails the test.
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

}  // namespace
