#pragma once
// The level generator behind LevelController's AutoGenerate mode. From the
// catalogue of a LevelSegmentsConfig it lays a start segment, then
// food-or-wall segments and obstacles in turn, each obstacle chosen by how far
// the track is from its length target and its body-size total, with budgets
// that keep one level from repeating an obstacle type too often and type-use
// counts (on the config, from level to level) that rest types used in several
// levels running. It may climb to the upper floor and always comes back down;
// it ends with a food segment, the finish connector and the finish (placed by
// the controller). Every laid segment is recorded on the config, so that a
// retry lays the same track again.
//
// One generator makes one level: Generate() runs synchronously and hands
// every segment, in laying order, to the LaySegment callback with the floor it
// lies on. Random numbers come from the Random it is given (the engine's
// shared generator in the game), so the same seed gives the same level.
//
// Content faults never stop it. Entries of the lists that are none are left
// out; with no start entry at or below the roll the first entry is used, and
// with none at all the level begins with its first chosen segment; when no
// segment qualifies on the upper floor any Down segment of the catalogue
// takes the track down, and when there is none (or nothing qualifies on the
// ground) the level ends there with its ending; a missing connector is not
// laid. Each kind of fault is logged once per level, naming the level. A level
// stops after MAX_PASSES chosen segments, whatever the content.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/flow/LevelSegmentsConfig.h"
#include "engine/core/Random.h"

class LevelGenerator {
public:
    static constexpr int MAX_PASSES = 256;
    // Ratios closer than this count as balanced.
    static constexpr float BALANCE = 0.15f;

    using LaySegment = std::function<void(const SegmentLevelAddressed& segment, bool isUp)>;

    LevelGenerator(LevelSegmentsConfig& config, Engine::Random& random, std::string levelName,
                   LaySegment lay);

    // Generates the level (see above) and counts the type use.
    void Generate();
    // The track begins on the upper floor (an Up start segment).
    bool StartsUp() const { return _startsUp; }

    // Food and vertical walls; every other type counts as an obstacle here.
    static bool IsFoodOrWall(SegmentType type) {
        return type == SegmentType::Eats || type == SegmentType::VerticalWall;
    }
    // The entry of `starts` used for a roll of 0..99: the last whose threshold is
    // at most the roll; null when there is none.
    static const StartSegmentInfo* StartEntry(const std::vector<StartSegmentInfo>& starts, int roll);

    // The steps, in the order Generate() runs them (public for tests). Prepare:
    // the length target, the reset of the fresh list, the level's pools and an
    // empty record.
    void Prepare();
    void CheckOnlyEats();
    void InitGenerate();
    void AutoGenerate();
    // One pass of the segment loop; false when the level must end here.
    bool GenerateSegment();
    // The segment chosen from `list` for the next pass; null when none qualifies.
    SegmentRef FindSegmentGenerate(SegmentList list);
    void LastSegmentGenerate();
    void FindTypeUse(const SegmentList& list);

    bool OnCheckNewSegment(const SegmentLevelAddressed& segment);
    bool OnCheckUseSegment(const SegmentLevelAddressed& segment) const;
    void CheckSomeObstacleForDictionary(const SegmentLevelAddressed& segment, SegmentList& pool);
    void DeleteOthersSegments(SegmentList& pool);
    void AddNewSegment(const SegmentRef& segment);
    void AddTypeUseDictionary(const SegmentLevelAddressed& segment);

    // The level's fresh pool: its own copy of the config's fresh list, or the
    // config's pool itself when the config has used no record since its last
    // reset (then the two are one list).
    SegmentList& CashSegmentLevelNew() { return _freshIsPool ? _config._segmentsCash : _cashSegmentLevelNew; }
    // The catalogue without its entries that are none.
    const SegmentList& Catalogue() const { return _catalogue; }

    // The level's running state.
    SegmentTypeCounts _typeLevelDictionary;
    SegmentTypeCounts _useTypeSegment;
    std::vector<SegmentType> _segmentDeleteTypes;
    SegmentList _cashDictionaryRepeatUse;
    std::vector<SegmentType> _segmentNew;
    int _segmentCount = 0;
    int _segmentCountUp = 0;
    int _healthEat = 0;
    int _segmentFullLenght = 0;
    float _percentLenghtSegment = 0.0f;
    float _percentEatAss = 0.0f;
    int _lastSegmentNew = 0;
    int _lenghtUpSegments = 0;
    int _countdamageObstacle = 0;
    SegmentType _lastType = SegmentType::Nothing;
    SegmentType _lastTypeObstacle = SegmentType::Nothing;
    SegmentEntrance _lastEntrance = SegmentEntrance::None;
    bool _isSecondLevel = false;

private:
    // Lays a segment and records it for a rebuild.
    void Lay(const SegmentLevelAddressed& segment, bool isUp);
    void Advance(const SegmentLevelAddressed& segment);
    int RollUpStretch();
    SegmentRef Pick(const SegmentList& candidates);
    // Logs a content fault once per kind and level.
    void Fault(const std::string& kind, const std::string& text);

    LevelSegmentsConfig& _config;
    Engine::Random& _random;
    std::string _levelName;
    LaySegment _lay;
    SegmentList _catalogue;
    SegmentList _cashSegmentLevelNew;
    bool _freshIsPool = false;
    bool _startsUp = false;
    std::set<std::string> _faults;
};
