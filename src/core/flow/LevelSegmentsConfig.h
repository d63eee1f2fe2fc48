#pragma once
// The settings asset of the level generator (content: Settings/LevelSegmentsConfig):
// its budgets and targets, the start segments, the connectors, the catalogue,
// and the lists and type-use counts the generator keeps from level to level
// (in memory only: never saved, shipped values again at the next launch). It
// also holds the fixed constructor lists (the first is laid in
// SegmentsGenerate mode) and the laid segments of the last generated level
// (laid again on a rebuild).
#include <map>
#include <optional>
#include <vector>

#include "core/flow/SegmentLastLevelInfo.h"
#include "core/flow/SegmentLevelAddressed.h"
#include "core/flow/StartSegmentInfo.h"
#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector2.h"

// Per obstacle type, the number of generated levels that used it. In a
// settings file: an object from type names to counts.
using SegmentTypeCounts = std::map<SegmentType, int>;

template <>
struct Engine::SettingsCodec<std::optional<SegmentTypeCounts>> {
    static bool Read(const SettingsJson& j, std::optional<SegmentTypeCounts>& value, SettingsContext& c);
};

class LevelSegmentsConfig {
public:
    int _countObstacle = 0;
    int _sameObstacle = 0;
    int _newObstacle = 0;
    int _useRepeatObstacle = 3;
    int _anExceptionObstacle = 3;
    int _damageObstacle = 3;
    Engine::Vector2 _countAss = Engine::Vector2::Zero();
    Engine::Vector2 _sumLenghtSegment = Engine::Vector2::Zero();
    Engine::Vector2 _sumLenghtSegmentUp = Engine::Vector2::Zero();
    std::vector<StartSegmentInfo> _startSegment;
    SegmentRef _finishConnect;
    SegmentRef _segmentConnect;
    SegmentList _segmentsFull;
    SegmentList _segments;
    SegmentList _segmentsNew;
    SegmentList _segmentsCash;
    std::vector<SegmentLastLevelInfo> _segmentsLastLevel;
    std::vector<std::vector<SegmentLevelAddressed>> _segmentConstructors;
    std::optional<SegmentTypeCounts> _useTypeSegment;

    int CountObstacle() const { return _countObstacle; }
    void SetCountObstacle(int v) { _countObstacle = v; }
    int SameObstacle() const { return _sameObstacle; }
    void SetSameObstacle(int v) { _sameObstacle = v; }
    int NewObstacle() const { return _newObstacle; }
    void SetNewObstacle(int v) { _newObstacle = v; }
    int UseRepeatObstacle() const { return _useRepeatObstacle; }
    void SetUseRepeatObstacle(int v) { _useRepeatObstacle = v; }
    int AnExceptionObstacle() const { return _anExceptionObstacle; }
    void SetAnExceptionObstacle(int v) { _anExceptionObstacle = v; }
    int DamageObstacle() const { return _damageObstacle; }
    void SetDamageObstacle(int v) { _damageObstacle = v; }
    Engine::Vector2 CountAss() const { return _countAss; }
    void SetCountAss(Engine::Vector2 v) { _countAss = v; }
    Engine::Vector2 SumLenghtSegment() const { return _sumLenghtSegment; }
    void SetSumLenghtSegment(Engine::Vector2 v) { _sumLenghtSegment = v; }
    Engine::Vector2 SumLenghtSegmentUp() const { return _sumLenghtSegmentUp; }
    void SetSumLenghtSegmentUp(Engine::Vector2 v) { _sumLenghtSegmentUp = v; }
    std::vector<StartSegmentInfo>& StartSegment() { return _startSegment; }
    const SegmentRef& FinishConnect() const { return _finishConnect; }
    void SetFinishConnect(SegmentRef v) { _finishConnect = std::move(v); }
    const SegmentRef& SegmentConnect() const { return _segmentConnect; }
    void SetSegmentConnect(SegmentRef v) { _segmentConnect = std::move(v); }
    SegmentList& SegmentsFull() { return _segmentsFull; }
    SegmentList& Segments() { return _segments; }
    SegmentList& SegmentsNew() { return _segmentsNew; }
    SegmentList& SegmentsCash() { return _segmentsCash; }
    std::vector<SegmentLastLevelInfo>& SegmentsLastLevel() { return _segmentsLastLevel; }
    const std::vector<std::vector<SegmentLevelAddressed>>& SegmentConstructors() const {
        return _segmentConstructors;
    }
    void SetSegmentConstructors(std::vector<std::vector<SegmentLevelAddressed>> v) {
        _segmentConstructors = std::move(v);
    }
    std::optional<SegmentTypeCounts>& UseTypeSegment() { return _useTypeSegment; }

    void DeclareFields(Engine::SettingsFields& f);
};
