#pragma once
// One segment record: its template by address, its kind, its length in floor
// units, its body-size value, its entrance lanes and whether a connector follows.
#include "core/flow/SegmentEntrance.h"
#include "core/flow/SegmentType.h"
#include "engine/assets/AssetReference.h"

struct SegmentLevelAddressed {
    Engine::AssetReference _segmentTemplate;
    ::SegmentType _segmentType = ::SegmentType::Start;
    int _lenghtSegment = 0;
    int _assHealthSegment = 0;
    SegmentEntrance _startEntrance = SegmentEntrance::None;
    SegmentEntrance _endEntrance = SegmentEntrance::None;
    bool _isAfterSegmentConnect = true;

    const Engine::AssetReference& SegmentTemplate() const { return _segmentTemplate; }
    ::SegmentType SegmentType() const { return _segmentType; }
    int LenghtSegment() const { return _lenghtSegment; }
    int AssHealthSegment() const { return _assHealthSegment; }
};
