/*
 * Converts segment kinds to names and back through one table indexed by the enum's integer value.
 */
#include "core/flow/SegmentType.h"

#include <array>

namespace {

// The order must follow SEGMENT_TYPE_LIST. Surplus names do not compile, but missing ones leave
// empty entries at the end.
constexpr std::array<std::string_view, SEGMENT_TYPE_COUNT> NAMES = {
    "Start",         "Eats",       "BrickWall", "VerticalWall", "Beam",     "BeamRotate",
    "Slide",         "Trampoline", "Treadmill", "Gate",         "FanDown",  "Fan",
    "\u0421onveyor", "Pit",        "Glass",     "GirlAss",      "GirlArms", "Nothing",
    "FinishConnect", "Cheese",     "Spinner",   "Up",           "Down",     "Drone",
};

}  // namespace

// A value outside the table gives an empty view.
std::string_view SegmentTypeName(SegmentType type) {
    int i = int(type);
    return i >= 0 && i < SEGMENT_TYPE_COUNT ? NAMES[size_t(i)] : std::string_view();
}

// The match is exact, including letter case.
std::optional<SegmentType> ParseSegmentType(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return SegmentType(int(i));
    return std::nullopt;
}
