// The arena opponent's counter: the coefficient of a draw from the weighted
// table, and the impact and strength of a coefficient.
#include "duels/FightJolvekMiniGameSystem.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The rows cover 0.3, 0.5 and 0.2 of the range, and the last threshold of 1.0 leaves no draw
// without a row.
const std::vector<Engine::Vector2> TABLE{{0.5f, 0.3f}, {1.0f, 0.8f}, {1.5f, 1.0f}};

TEST(ArenaCounterTest, TheFirstRowWhoseThresholdReachesTheDrawGivesTheCoefficient) {
    struct Case {
        std::vector<Engine::Vector2> table;
        float r, coefficient;
    };
    // Ends at 0.6, so a draw of 0.61 finds no row and falls back to 1.
    const std::vector<Engine::Vector2> shortTable{{0.5f, 0.3f}, {0.8f, 0.6f}};
    // Draws equal to a threshold belong to that row: 0.3 gives 0.5, while 0.31 moves on to 1.0.
    for (const Case& c :
         {Case{TABLE, 0.0f, 0.5f}, Case{TABLE, 0.2f, 0.5f}, Case{TABLE, 0.3f, 0.5f}, Case{TABLE, 0.31f, 1.0f},
          Case{TABLE, 0.9f, 1.5f}, Case{TABLE, 1.0f, 1.5f}, Case{shortTable, 0.6f, 0.8f},
          Case{shortTable, 0.61f, 1.0f}, Case{{}, 0.1f, 1.0f}}) {
        EXPECT_FLOAT_EQ(FightJolvekMiniGameSystem::DamageCoefficient(c.table, c.r), c.coefficient)
            << "draw " << c.r << " over " << c.table.size() << " rows";
    }
}

TEST(ArenaCounterTest, ImpactAndStrengthFollowTheCoefficient) {
    struct Case {
        float coefficient;
        int impact, strength;
    };
    // The limits themselves count as the lower band: 0.8 has strength 1, 0.65 has impact 0 and 0.5
    // has strength 0.
    for (const Case& c : {Case{1.5f, 1, 2}, Case{0.9f, 1, 2}, Case{0.8f, 1, 1}, Case{0.7f, 1, 1},
                          Case{0.65f, 0, 1}, Case{0.6f, 0, 1}, Case{0.5f, 0, 0}, Case{0.0f, 0, 0}}) {
        EXPECT_EQ(FightJolvekMiniGameSystem::EnemyImpact(c.coefficient), c.impact) << c.coefficient;
        EXPECT_EQ(FightJolvekMiniGameSystem::EnemyStrength(c.coefficient), c.strength) << c.coefficient;
    }
}

TEST(ArenaCounterTest, SeededDrawsFollowTheTablesWeights) {
    // A fixed seed repeats the same draws, so the result does not vary by chance between runs.
    Engine::Random random(20261228u);
    std::map<float, int> drawn;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++drawn[FightJolvekMiniGameSystem::DrawDamageCoefficient(TABLE, random)];
    // Only the table's coefficients, each with its row's share of [0, 1].
    ASSERT_EQ(drawn.size(), 3u);
    // Over 4000 draws a share of 0.5 has a standard deviation of about 0.008, so 0.03 allows
    // nearly four.
    EXPECT_NEAR(drawn[0.5f] / float(draws), 0.3f, 0.03f);
    EXPECT_NEAR(drawn[1.0f] / float(draws), 0.5f, 0.03f);
    EXPECT_NEAR(drawn[1.5f] / float(draws), 0.2f, 0.03f);
}

}  // namespace
