#pragma once
// Haptic feedback with patterns. On this machine a played pattern is recorded
// (a journal that tests read) and written to the trace as kind "haptic".
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7
};

constexpr auto EnumNames(HapticTypes) {
    return std::array{std::pair{"Selection", HapticTypes::Selection},
                      std::pair{"Success", HapticTypes::Success},
                      std::pair{"Warning", HapticTypes::Warning},
                      std::pair{"Failure", HapticTypes::Failure},
                      std::pair{"LightImpact", HapticTypes::LightImpact},
                      std::pair{"MediumImpact", HapticTypes::MediumImpact},
                      std::pair{"HeavyImpact", HapticTypes::HeavyImpact},
                      std::pair{"None", HapticTypes::None}};
}
const char* HapticTypesName(HapticTypes type);

class Haptics {
public:
    // Plays a pattern (None plays nothing).
    static void Play(HapticTypes type);
    // Every pattern played since the last Clear, in order.
    static const std::vector<HapticTypes>& Played();
    static void Clear();
};

}  // namespace Engine
