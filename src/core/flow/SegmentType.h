#pragma once
// The kind of a segment (stored as an integer; content names it by its value name).
#include <optional>
#include <string_view>

enum class SegmentType {
    Start = 0,
    Eats = 1,
    BrickWall = 2,
    VerticalWall = 3,
    Beam = 4,
    BeamRotate = 5,
    Slide = 6,
    Trampoline = 7,
    Treadmill = 8,
    Gate = 9,
    FanDown = 10,
    Fan = 11,
    Сonveyor = 12,  // the first letter is the Cyrillic capital Es (U+0421), as content spells it
    Pit = 13,
    Glass = 14,
    GirlAss = 15,
    GirlArms = 16,
    Nothing = 17,
    FinishConnect = 18,
    Cheese = 19,
    Spinner = 20,
    Up = 21,
    Down = 22,
    Drone = 23,
};

constexpr int SEGMENT_TYPE_COUNT = 24;

// The value name of a type ("Eats"), and the type of a value name (none for an unknown name).
std::string_view SegmentTypeName(SegmentType type);
std::optional<SegmentType> ParseSegmentType(std::string_view name);
