#pragma once
// One laid segment as recorded for a rebuild: its record and whether it lay on the upper floor.
#include "core/flow/SegmentLevelAddressed.h"

struct SegmentLastLevelInfo {
    SegmentLastLevelInfo() = default;
    SegmentLastLevelInfo(SegmentLevelAddressed segmentLevel, bool isUp)
        : SegmentLevel(std::move(segmentLevel)), IsUp(isUp) {}

    SegmentLevelAddressed SegmentLevel;
    bool IsUp = false;
};
