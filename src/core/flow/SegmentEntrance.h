#pragma once
// The lane at which a segment's course begins or ends; None: no constraint.
#include <optional>
#include <string_view>

enum class SegmentEntrance { None = 0, Left = 1, Center = 2, Right = 3 };

std::optional<SegmentEntrance> ParseSegmentEntrance(std::string_view name);
