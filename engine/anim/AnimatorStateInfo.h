#pragma once
// What a layer is playing: the state, its clip's length and the normalised time
// (whole loops counted: 2.5 is half-way through the third pass).
#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;  // empty when nothing plays
    std::string layerName;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // The state's name, or its full path "<layer>.<state>".
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
               stateName[layerName.size()] == '.' && stateName.ends_with(name);
    }
};

}  // namespace Engine
