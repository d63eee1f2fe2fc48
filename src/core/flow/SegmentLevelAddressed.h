#pragma once
// One segment record: its template by address, its kind, its length in floor
// units, its body-size value, its entrance lanes and whether a connector
// follows. The generator's lists share records (SegmentRef) and compare them
// by identity: the same record may stand in several lists. In a settings file
// a record is an object of its fields; a shared record may also be null (none).
#include <memory>
#include <vector>

#include "core/flow/SegmentEntrance.h"
#include "core/flow/SegmentType.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/SettingsFields.h"

struct SegmentLevelAddressed {
    Engine::AssetReference _segmentTemplate;
    ::SegmentType _segmentType = ::SegmentType::Start;
    int _lenghtSegment = 0;
    int _assHealthSegment = 0;
    ::SegmentEntrance _startEntrance = ::SegmentEntrance::None;
    ::SegmentEntrance _endEntrance = ::SegmentEntrance::None;
    bool _isAfterSegmentConnect = true;

    const Engine::AssetReference& SegmentTemplate() const { return _segmentTemplate; }
    void SetSegmentTemplate(Engine::AssetReference v) { _segmentTemplate = std::move(v); }
    ::SegmentType SegmentType() const { return _segmentType; }
    void SetSegmentType(::SegmentType v) { _segmentType = v; }
    int LenghtSegment() const { return _lenghtSegment; }
    void SetLenghtSegment(int v) { _lenghtSegment = v; }
    int AssHealthSegment() const { return _assHealthSegment; }
    void SetAssHealthSegment(int v) { _assHealthSegment = v; }
    ::SegmentEntrance StartEntrance() const { return _startEntrance; }
    void SetStartEntrance(::SegmentEntrance v) { _startEntrance = v; }
    ::SegmentEntrance EndEntrance() const { return _endEntrance; }
    void SetEndEntrance(::SegmentEntrance v) { _endEntrance = v; }
    bool IsAfterSegmentConnect() const { return _isAfterSegmentConnect; }
    void SetIsAfterSegmentConnect(bool v) { _isAfterSegmentConnect = v; }

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _segmentTemplate);
        ENGINE_SETTINGS_FIELD(f, _segmentType);
        ENGINE_SETTINGS_FIELD(f, _lenghtSegment);
        ENGINE_SETTINGS_FIELD(f, _assHealthSegment);
        ENGINE_SETTINGS_FIELD(f, _startEntrance);
        ENGINE_SETTINGS_FIELD(f, _endEntrance);
        ENGINE_SETTINGS_FIELD(f, _isAfterSegmentConnect);
    }
};

using SegmentRef = std::shared_ptr<SegmentLevelAddressed>;
using SegmentList = std::vector<SegmentRef>;

template <>
struct Engine::SettingsCodec<SegmentRef> {
    static bool Read(const SettingsJson& j, SegmentRef& value, SettingsContext& c) {
        if (j.is_null()) {
            value = nullptr;
            return true;
        }
        auto record = std::make_shared<SegmentLevelAddressed>();
        if (!SettingsCodec<SegmentLevelAddressed>::Read(j, *record, c)) return false;
        value = std::move(record);
        return true;
    }
};
