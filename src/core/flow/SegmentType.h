#pragma once
// The kind of a segment (stored as an integer; content names it by its value name).
#include "engine/core/EnumNames.h"

#include <optional>
#include <string_view>

// Сonveyor: the first letter is the Cyrillic capital Es (U+0421), as content spells it.
#define SEGMENT_TYPE_LIST(X) \
    X(Start, 0)              \
    X(Eats, 1)               \
    X(BrickWall, 2)          \
    X(VerticalWall, 3)       \
    X(Beam, 4)               \
    X(BeamRotate, 5)         \
    X(Slide, 6)              \
    X(Trampoline, 7)         \
    X(Treadmill, 8)          \
    X(Gate, 9)               \
    X(FanDown, 10)           \
    X(Fan, 11)               \
    X(Сonveyor, 12)          \
    X(Pit, 13)               \
    X(Glass, 14)             \
    X(GirlAss, 15)           \
    X(GirlArms, 16)          \
    X(Nothing, 17)           \
    X(FinishConnect, 18)     \
    X(Cheese, 19)            \
    X(Spinner, 20)           \
    X(Up, 21)                \
    X(Down, 22)              \
    X(Drone, 23)
ENGINE_ENUM_WITH_NAMES(SegmentType, SEGMENT_TYPE_LIST)

constexpr int SEGMENT_TYPE_COUNT = int(EnumNames(SegmentType{}).size());

// The value name of a type ("Eats"), and the type of a value name (none for an unknown name).
inline std::string_view SegmentTypeName(SegmentType type) {
    return Engine::EnumValueName(type);
}
inline std::optional<SegmentType> ParseSegmentType(std::string_view name) {
    return Engine::EnumFromName<SegmentType>(name);
}
