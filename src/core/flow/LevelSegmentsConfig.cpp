/*
 * Reads the generator's settings from JSON: DeclareFields lists the fields, and the codec supplies
 * the reading of the optional map of segment type counts.
 */
#include "core/flow/LevelSegmentsConfig.h"

#include <fmt/format.h>

bool Engine::SettingsCodec<std::optional<SegmentTypeCounts>>::Read(const SettingsJson& j,
                                                                   std::optional<SegmentTypeCounts>& value,
                                                                   SettingsContext& c) {
    // Null means no map at all, which differs from an empty object: that gives a map with no
    // entries.
    if (j.is_null()) {
        value.reset();
        return true;
    }
    if (!j.is_object()) {
        c.Error("expected an object of segment types and counts, got " + SettingsContext::Describe(j));
        return false;
    }
    // Filled separately and moved into value at the end, so a value that is not an object leaves
    // the old counts untouched.
    SegmentTypeCounts counts;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto scope = c.Member(it.key());
        std::optional<SegmentType> type = ParseSegmentType(it.key());
        // A bad entry doesn't fail the whole read. An object with one unknown key and one known
        // type counted 2 yields a map with just that type at 2.
        if (!type) {
            c.Error(fmt::format("'{}' is not a segment type: left out", it.key()));
            continue;
        }
        int count = 0;
        // A count that can't be read is dropped rather than stored as 0.
        if (SettingsCodec<int>::Read(*it, count, c)) counts[*type] = count;
    }
    value = std::move(counts);
    return true;
}

void LevelSegmentsConfig::DeclareFields(Engine::SettingsFields& f) {
    ENGINE_SETTINGS_FIELD(f, _countObstacle);
    ENGINE_SETTINGS_FIELD(f, _sameObstacle);
    ENGINE_SETTINGS_FIELD(f, _newObstacle);
    ENGINE_SETTINGS_FIELD(f, _useRepeatObstacle);
    ENGINE_SETTINGS_FIELD(f, _anExceptionObstacle);
    ENGINE_SETTINGS_FIELD(f, _damageObstacle);
    ENGINE_SETTINGS_FIELD(f, _countAss);
    ENGINE_SETTINGS_FIELD(f, _sumLenghtSegment);
    ENGINE_SETTINGS_FIELD(f, _sumLenghtSegmentUp);
    ENGINE_SETTINGS_FIELD(f, _startSegment);
    ENGINE_SETTINGS_FIELD(f, _finishConnect);
    ENGINE_SETTINGS_FIELD(f, _segmentConnect);
    ENGINE_SETTINGS_FIELD(f, _segmentsFull);
    ENGINE_SETTINGS_FIELD(f, _segments);
    ENGINE_SETTINGS_FIELD(f, _segmentsNew);
    ENGINE_SETTINGS_FIELD(f, _segmentsCash);
    ENGINE_SETTINGS_FIELD(f, _segmentsLastLevel);
    ENGINE_SETTINGS_FIELD(f, _segmentConstructors);
    ENGINE_SETTINGS_FIELD(f, _useTypeSegment);
}
