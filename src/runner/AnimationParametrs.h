#pragma once
// The characters' animator parameter names (binding, as AnimationState).
#include <array>
#include <utility>

enum class AnimationParametrs {
    AnimSpeed = 0,
    Run_id = 1,
    Run_Speed = 2,
    Hit_Num = 3,
    RunWin = 4,
    AssSize = 5,
    ID = 6,
    DroneTurn = 7,
};

constexpr auto EnumNames(AnimationParametrs) {
    return std::array{
        std::pair{"AnimSpeed", AnimationParametrs::AnimSpeed},
        std::pair{"Run_id", AnimationParametrs::Run_id},
        std::pair{"Run_Speed", AnimationParametrs::Run_Speed},
        std::pair{"Hit_Num", AnimationParametrs::Hit_Num},
        std::pair{"RunWin", AnimationParametrs::RunWin},
        std::pair{"AssSize", AnimationParametrs::AssSize},
        std::pair{"ID", AnimationParametrs::ID},
        std::pair{"DroneTurn", AnimationParametrs::DroneTurn},
    };
}
