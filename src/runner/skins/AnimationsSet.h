/*
 * Numbers the controller sets and pairs each with its name.
 */
#pragma once
// Which of a skin's animation controllers a character loads.
#include <array>
#include <utility>

enum class AnimationsSet { Action = 0, Jolvo = 1, Meta = 2, Slap = 3, TrySkin = 4, Other = 5, SlapEnemy = 6 };

// The unnamed parameter only selects this overload by enum type. A new value needs a pair here
// too, or its name is absent from the list.
constexpr auto EnumNames(AnimationsSet) {
    return std::array{
        std::pair{"Action", AnimationsSet::Action},      std::pair{"Jolvo", AnimationsSet::Jolvo},
        std::pair{"Meta", AnimationsSet::Meta},          std::pair{"Slap", AnimationsSet::Slap},
        std::pair{"TrySkin", AnimationsSet::TrySkin},    std::pair{"Other", AnimationsSet::Other},
        std::pair{"SlapEnemy", AnimationsSet::SlapEnemy}};
}
