/*
 * Builds a fresh segment record in memory for each call, so a test can change one without touching
 * another. Type and template name come from the same argument and cannot disagree; fields not set
 * here keep their defaults.
 */
#pragma once
// Tests' segment records: one of a type on the template "Test/<type name>".
#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/flow/SegmentLevelAddressed.h"

inline SegmentRef TestSegmentRecord(SegmentType type, int assHealth = 0,
                                    SegmentEntrance start = SegmentEntrance::None, bool connect = false,
                                    int length = 2) {
    auto s = std::make_shared<SegmentLevelAddressed>();
    s->_segmentTemplate = Engine::AssetReference(fmt::format("Test/{}", SegmentTypeName(type)));
    s->_segmentType = type;
    s->_lenghtSegment = length;
    s->_assHealthSegment = assHealth;
    s->_startEntrance = start;
    s->_isAfterSegmentConnect = connect;
    return s;
}
