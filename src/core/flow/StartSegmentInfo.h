#pragma once
// One entry of the generator's start segments: the segment and the threshold
// that a roll of 0..99 must reach for it to be used.
#include "core/flow/SegmentLevelAddressed.h"
#include "engine/assets/SettingsFields.h"

struct StartSegmentInfo {
    SegmentRef SegmentLevelStart;
    int percentSegment = 0;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, SegmentLevelStart);
        ENGINE_SETTINGS_FIELD(f, percentSegment);
    }
};
