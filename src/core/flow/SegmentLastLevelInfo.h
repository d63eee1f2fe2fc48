#pragma once
// One laid segment as recorded for a rebuild: its record and whether it lay on the upper floor.
#include "core/flow/SegmentLevelAddressed.h"
#include "engine/assets/SettingsFields.h"

struct SegmentLastLevelInfo {
    SegmentLastLevelInfo() = default;
    SegmentLastLevelInfo(SegmentLevelAddressed segmentLevel, bool isUp)
        : SegmentLevel(std::move(segmentLevel)), IsUp(isUp) {}

    SegmentLevelAddressed SegmentLevel;
    bool IsUp = false;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, SegmentLevel);
        ENGINE_SETTINGS_FIELD(f, IsUp);
    }
};
