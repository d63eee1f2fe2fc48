#pragma once
// The lane at which a segment's course begins or ends; None: no constraint.
#include <optional>
#include <string_view>

#include "engine/core/EnumNames.h"

#define SEGMENT_ENTRANCE_LIST(X) \
    X(None, 0)                   \
    X(Left, 1)                   \
    X(Center, 2)                 \
    X(Right, 3)
ENGINE_ENUM_WITH_NAMES(SegmentEntrance, SEGMENT_ENTRANCE_LIST)

std::optional<SegmentEntrance> ParseSegmentEntrance(std::string_view name);
