/*
 * Gives the leagues fixed numbers and a compile-time table that pairs each with its name; a new
 * league must be added to both.
 */
#pragma once
// The arena leagues, lowest first.
#include <array>
#include <utility>

namespace Jolvek {

enum class ArenaRatingType {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
    Platinum = 3,
    Ruby = 4,
    Emerald = 5,
    Diamond = 6
};

// The argument only picks the overload by its type; its value is not used.
constexpr auto EnumNames(ArenaRatingType) {
    return std::array{
        std::pair{"Bronze", ArenaRatingType::Bronze},  std::pair{"Silver", ArenaRatingType::Silver},
        std::pair{"Gold", ArenaRatingType::Gold},      std::pair{"Platinum", ArenaRatingType::Platinum},
        std::pair{"Ruby", ArenaRatingType::Ruby},      std::pair{"Emerald", ArenaRatingType::Emerald},
        std::pair{"Diamond", ArenaRatingType::Diamond}};
}

}  // namespace Jolvek
