#pragma once
// The named bones a character's rig index keeps. Each value's name is also the
// name of the rig object that is that bone.
#include <array>
#include <utility>

enum class CharacterBone {
    Root = 0,
    Hips = 1,
    Spine = 2,
    UpLeg_L = 3,
    UpLeg_R = 4,
    Ass_L = 5,
    Ass_R = 6,
    Finger_b_00_R = 7
};

constexpr auto EnumNames(CharacterBone) {
    return std::array{std::pair{"Root", CharacterBone::Root},
                      std::pair{"Hips", CharacterBone::Hips},
                      std::pair{"Spine", CharacterBone::Spine},
                      std::pair{"UpLeg_L", CharacterBone::UpLeg_L},
                      std::pair{"UpLeg_R", CharacterBone::UpLeg_R},
                      std::pair{"Ass_L", CharacterBone::Ass_L},
                      std::pair{"Ass_R", CharacterBone::Ass_R},
                      std::pair{"Finger_b_00_R", CharacterBone::Finger_b_00_R}};
}
