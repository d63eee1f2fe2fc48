#pragma once
// What a layer is playing: the state, its clip's length and the normalised time
// (whole loops counted: 2.5 is half-way through the third pass).
#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;  // empty when nothing plays
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace Engine
