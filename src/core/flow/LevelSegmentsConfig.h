#pragma once
// The segment lists a LevelController lays from: the fixed constructor lists
// (the first is laid in SegmentsGenerate mode) and the laid segments of the
// last generated level (laid again on a rebuild). The generator's catalogue,
// pools and counts join these.
#include <vector>

#include "core/flow/SegmentLastLevelInfo.h"
#include "core/flow/SegmentLevelAddressed.h"

class LevelSegmentsConfig {
public:
    std::vector<SegmentLastLevelInfo> _segmentsLastLevel;
    std::vector<std::vector<SegmentLevelAddressed>> _segmentConstructors;

    std::vector<SegmentLastLevelInfo>& SegmentsLastLevel() { return _segmentsLastLevel; }
    const std::vector<std::vector<SegmentLevelAddressed>>& SegmentConstructors() const {
        return _segmentConstructors;
    }
};
