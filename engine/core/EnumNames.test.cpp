#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

namespace {
// Numbers with a gap, as the game's lists have.
#define TEST_FRUITS(X) X(Apple, 0) X(Pear, 2) X(Plum, 7)
ENGINE_ENUM_WITH_NAMES(Fruit, TEST_FRUITS)
}  // namespace

TEST(EnumNames, OneListGivesTheValuesAndTheirNames) {
    static_assert(int(Fruit::Pear) == 2 && int(Fruit::Plum) == 7);
    static_assert(EnumNames(Fruit{}).size() == 3);
    EXPECT_STREQ(Engine::EnumValueName(Fruit::Plum), "Plum");
    EXPECT_STREQ(Engine::EnumValueName(Fruit(1)), "");  // a value the list lacks
    EXPECT_EQ(Engine::EnumFromName<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(Engine::EnumFromName<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(Engine::EnumFromName<Fruit>(""), std::nullopt);
}
