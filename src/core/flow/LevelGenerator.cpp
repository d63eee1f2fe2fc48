/*
 * Builds one level as a random walk over the segment records held in the config. Prepare() refills
 * the unused records when they run out or are all food, and copies unused and used ones into
 * working pools; InitGenerate() then takes resting types out of those pools. AutoGenerate() lays a
 * start and repeats GenerateSegment(), which gets a record from FindSegmentGenerate(), charges it
 * to the budgets, moves it from unused to used and updates the ratios that steer the next choice.
 * LastSegmentGenerate() closes the track, and FindTypeUse() writes the type counts that the next
 * level reads.
 */
#include "core/flow/LevelGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/util/Console.h"
#include "engine/core/Log.h"

namespace {

using Jolvek::Utils::Console;

// The integer part of a content value, kept in a range where a count cannot overflow.
int IntegerPart(float v) {
    // Casting NaN or an infinity to int is undefined, so they count as 0. The cast drops the
    // fraction toward zero: 3.9 gives 3, -2.7 gives -2.
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(v, -1.0e6f, 1.0e6f));
}

int AddClamped(int a, int b) {
    return int(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

// a / b in float, as IEEE division gives it, without dividing by zero.
float Ratio(float a, float b) {
    if (b != 0.0f) return a / b;
    // 0/0 gives NaN, on which the comparisons in FindSegmentGenerate() are false; 10/0 gives
    // infinity, which counts there as a ratio above 1.
    if (a == 0.0f || std::isnan(a)) return std::numeric_limits<float>::quiet_NaN();
    return (a > 0.0f) == !std::signbit(b) ? std::numeric_limits<float>::infinity()
                                          : -std::numeric_limits<float>::infinity();
}

// Copies the matching entries in order. The entries are dereferenced, as in RemoveWhere(), so a
// list must hold no null ones; Prepare() strips them from the config's lists.
template <class Predicate>
SegmentList Where(const SegmentList& list, Predicate&& keep) {
    SegmentList out;
    out.reserve(list.size());
    for (const SegmentRef& s : list)
        if (keep(*s)) out.push_back(s);
    return out;
}

template <class Predicate>
void RemoveWhere(SegmentList& list, Predicate&& remove) {
    std::erase_if(list, [&](const SegmentRef& s) { return remove(*s); });
}

void RemoveType(SegmentList& list, SegmentType type) {
    RemoveWhere(list, [type](const SegmentLevelAddressed& s) { return s.SegmentType() == type; });
}

void RemoveOnce(SegmentList& list, const SegmentRef& segment) {
    auto it = std::find(list.begin(), list.end(), segment);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<SegmentType>& types, SegmentType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// Config and random are kept by reference and must outlive the generator; lay may be empty.
LevelGenerator::LevelGenerator(LevelSegmentsConfig& config, Engine::Random& random, std::string levelName,
                               LaySegment lay)
    : _config(config), _random(random), _levelName(std::move(levelName)), _lay(std::move(lay)) {}

// List order decides, not threshold size: with thresholds 0 and 70 a roll of 70 takes the second
// entry, and with 70 then 0 a roll of 80 takes the 0 entry. The pointer aims into the list.
const StartSegmentInfo* LevelGenerator::StartEntry(const std::vector<StartSegmentInfo>& starts, int roll) {
    const StartSegmentInfo* entry = nullptr;
    for (const StartSegmentInfo& s : starts)
        if (s.percentSegment <= roll) entry = &s;
    return entry;
}

// The kind is the key, not the text: two different messages of kind "candidate" in one level log
// just the first.
void LevelGenerator::Fault(const std::string& kind, const std::string& text) {
    if (_faults.insert(kind).second) Engine::Log::Errorf("Level '{}': {}", _levelName, text);
}

void LevelGenerator::Generate() {
    Console::Print(fmt::format(
        "Count Obstacle: {}\nSame Obstacle: {}\nNew Obstacle: {}\nUse Repeat Obs: {}\nAn Exception Obs: {}\n",
        _config._countObstacle, _config._sameObstacle, _config._newObstacle, _config._useRepeatObstacle,
        _config._anExceptionObstacle));
    Prepare();
    InitGenerate();
    AutoGenerate();
    LastSegmentGenerate();
    // Counted last, because OnCheckNewSegment() reads these same counts during the loop: counting
    // earlier would make a type stop being new partway through the level.
    FindTypeUse(_cashDictionaryRepeatUse);
    Console::Print(fmt::format("{}ASS HEALTH", _healthEat));
}

// The type budget, the new-type list and several counters are not reset here. They rely on their
// member initializers, so a second level needs a new generator.
void LevelGenerator::Prepare() {
    for (SegmentList* list :
         {&_config._segmentsFull, &_config._segments, &_config._segmentsNew, &_config._segmentsCash})
        if (std::erase(*list, nullptr) > 0)
            Fault("none", "a segment list holds entries that are none: left out");
    _catalogue = _config._segmentsFull;

    _segmentFullLenght =
        _random.Range(IntegerPart(_config._sumLenghtSegment.x), IntegerPart(_config._sumLenghtSegment.y) + 1);
    // Must come before _freshIsPool is set, since a refill empties _segments and so merges the two
    // pools.
    CheckOnlyEats();
    // With no record used since the reset, the pool and the fresh pool are one list.
    _freshIsPool = _config._segments.empty();
    _cashSegmentLevelNew = _freshIsPool ? SegmentList() : _config._segmentsNew;
    // Once records have been used, the pool holds the used ones and the fresh pool a copy of the
    // unused ones.
    _config._segmentsCash = _freshIsPool ? _config._segmentsNew : _config._segments;
    _config._segmentsLastLevel.clear();
    _lastType = SegmentType::Nothing;
    _lastTypeObstacle = SegmentType::Nothing;
    _lastEntrance = SegmentEntrance::None;
}

// Unused records that are all food or walls could supply no obstacle, so the whole catalogue
// becomes unused again. The used list is cleared with it, or records would stand in both lists.
void LevelGenerator::CheckOnlyEats() {
    const SegmentList& fresh = _config._segmentsNew;
    bool onlyFood = std::all_of(fresh.begin(), fresh.end(),
                                [](const SegmentRef& s) { return IsFoodOrWall(s->SegmentType()); });
    if (fresh.empty() || onlyFood) {
        _config._segmentsNew = _config._segmentsFull;
        _config._segments.clear();
    }
}

// Keeps a type out while its count is at or above _useRepeatObstacle, adding one per level, until
// the count reaches the release value and is erased. With both settings at 3, a count of 3 becomes
// 4, 5 and 6 over three levels; the fourth level erases it but still leaves the type out, and the
// fifth offers it again. _useTypeSegment keeps the counts from before this step.
void LevelGenerator::InitGenerate() {
    if (!_config._useTypeSegment) _config._useTypeSegment.emplace();
    SegmentTypeCounts& counts = *_config._useTypeSegment;
    _useTypeSegment = counts;
    const int64_t rest = _config._useRepeatObstacle;
    const int64_t release = rest + _config._anExceptionObstacle;
    // Types are gathered first, because erasing from counts inside the loop over it would
    // invalidate the iteration.
    std::vector<SegmentType> resting, released;
    for (const auto& [type, count] : counts) {
        if (count < rest) continue;
        (count < release ? resting : released).push_back(type);
    }
    for (SegmentType type : resting) {
        counts[type] = AddClamped(counts[type], 1);
        RemoveType(_config._segmentsCash, type);
        RemoveType(CashSegmentLevelNew(), type);
    }
    for (SegmentType type : released) {
        counts.erase(type);
        RemoveType(_config._segmentsCash, type);
        RemoveType(CashSegmentLevelNew(), type);
    }
}

int LevelGenerator::RollUpStretch() {
    return _random.Range(IntegerPart(_config._sumLenghtSegmentUp.x),
                         IntegerPart(_config._sumLenghtSegmentUp.y) + 1);
}

// An empty list draws no random number, so the candidates found also shape the later rolls of a
// seed.
SegmentRef LevelGenerator::Pick(const SegmentList& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[size_t(_random.Range(0, int(candidates.size())))];
}

void LevelGenerator::Lay(const SegmentLevelAddressed& segment, bool isUp) {
    if (_lay) _lay(segment, isUp);
    _config._segmentsLastLevel.emplace_back(segment, isUp);
}

void LevelGenerator::Advance(const SegmentLevelAddressed& segment) {
    _segmentCount = AddClamped(_segmentCount, segment.LenghtSegment());
    _healthEat = AddClamped(_healthEat, segment.AssHealthSegment());
}

void LevelGenerator::AutoGenerate() {
    const auto& starts = _config._startSegment;
    int roll = _random.Range(0, 100);
    const StartSegmentInfo* entry = StartEntry(starts, roll);
    if (!entry && !starts.empty()) {
        Fault("start", fmt::format("no start segment has a threshold at or below the roll {}: the first "
                                   "is used",
                                   roll));
        entry = &starts.front();
    }
    SegmentRef start = entry ? entry->SegmentLevelStart : nullptr;
    if (!start) {
        Fault("no start", "has no start segment: the track begins with its first chosen segment");
    } else {
        if (start->SegmentType() == SegmentType::Up) {
            _isSecondLevel = true;
            _startsUp = true;
            _lenghtUpSegments = RollUpStretch();
            RemoveType(_config._segmentsCash, SegmentType::Up);
        }
        // The start does not set _lastType, which stays Nothing and so counts as an obstacle: the
        // first pass looks for food, unless a descent is already due.
        Lay(*start, _isSecondLevel);
        _segmentCount = start->LenghtSegment();
        _healthEat = start->AssHealthSegment();
    }
    _lastSegmentNew = 0;
    _countdamageObstacle = 0;
    for (int pass = 1; GenerateSegment(); ++pass) {
        if (pass >= MAX_PASSES) {
            Fault("passes", fmt::format("still unfinished after {} segments: it ends here", MAX_PASSES));
            break;
        }
    }
}

bool LevelGenerator::GenerateSegment() {
    SegmentList& pool = _config._segmentsCash;
    // Tries unused records, then the pool, then the whole catalogue, which ignores budgets and
    // resting types. The lists are passed by value, so the filtering inside leaves the pools
    // intact.
    SegmentRef s = FindSegmentGenerate(CashSegmentLevelNew());
    if (!s) s = FindSegmentGenerate(pool);
    if (!s) s = FindSegmentGenerate(_catalogue);
    if (!s && _isSecondLevel) {
        s = Pick(Where(_catalogue,
                       [](const SegmentLevelAddressed& c) { return c.SegmentType() == SegmentType::Down; }));
        if (!s) {
            Fault("down", "has no Down segment to leave the upper floor: the level ends there");
            return false;
        }
        Fault("candidate", "no segment qualifies on the upper floor: a Down segment takes the track down");
    }
    if (!s) {
        Fault("candidate", "no segment qualifies: the level ends here");
        return false;
    }
    const SegmentType type = s->SegmentType();

    // Keeps one record per type, so that FindTypeUse() raises a type's count once per level
    // however often it was laid.
    if (std::none_of(_cashDictionaryRepeatUse.begin(), _cashDictionaryRepeatUse.end(),
                     [type](const SegmentRef& c) { return c->SegmentType() == type; }))
        _cashDictionaryRepeatUse.push_back(s);
    if (!IsFoodOrWall(type)) {
        CheckSomeObstacleForDictionary(*s, pool);
        DeleteOthersSegments(pool);
    }
    // _segments and _segmentsNew outlive the level, so a laid record stays used for later levels.
    // A record that came from the catalogue may be in none of these lists, and the removals then
    // do nothing.
    AddNewSegment(s);
    RemoveOnce(pool, s);
    RemoveOnce(_config._segmentsNew, s);
    RemoveOnce(CashSegmentLevelNew(), s);

    // Taken before the floor changes below: an Up segment chosen on the ground is recorded as
    // ground, the ones after it as upper, and Down as ground again.
    const bool up = _isSecondLevel && type != SegmentType::Down;
    Lay(*s, up);
    Advance(*s);
    if (s->AssHealthSegment() < 0) {
        ++_countdamageObstacle;
        if (_countdamageObstacle >= _config._damageObstacle)
            RemoveWhere(pool, [](const SegmentLevelAddressed& c) { return c.AssHealthSegment() < 0; });
    }

    _lastType = type;
    _lastEntrance = s->EndEntrance();
    if (IsFoodOrWall(type)) {
        if (_isSecondLevel) _segmentCountUp = AddClamped(_segmentCountUp, s->LenghtSegment());
    } else if (type == SegmentType::Up) {
        _lastTypeObstacle = SegmentType::Up;
        _isSecondLevel = true;
        _lenghtUpSegments = RollUpStretch();
        RemoveType(pool, SegmentType::Up);
    } else if (type == SegmentType::Down) {
        _lastTypeObstacle = SegmentType::Down;
        _isSecondLevel = false;
        _lenghtUpSegments = 0;
    } else {
        _lastTypeObstacle = type;
        if (_isSecondLevel) _segmentCountUp = AddClamped(_segmentCountUp, s->LenghtSegment());
    }

    // Both are target over total, so they fall as the track grows: a length target of 100 with 40
    // laid gives 2.5, and a _countAss.y of 10 with a total of 8 gives 1.25. A connector laid below
    // enters them on the next pass.
    _percentLenghtSegment = Ratio(float(_segmentFullLenght), float(_segmentCount));
    _percentEatAss = Ratio(_config._countAss.y, float(_healthEat));

    // The floor is already updated here, so a connector after an Up segment lies on the upper
    // floor. It changes the totals but not _lastType, the last entrance or the upper stretch.
    if (s->IsAfterSegmentConnect()) {
        if (const SegmentRef& connect = _config._segmentConnect) {
            Lay(*connect, _isSecondLevel && connect->SegmentType() != SegmentType::Down);
            Advance(*connect);
        } else {
            Fault("connect", "has no connector segment: none is laid");
        }
    }
    // The length target does not end the loop; it acts through the ratio alone. On the upper floor
    // the loop goes on even with the body-size target met or the pool empty, so that a Down
    // segment can still be laid.
    return (_config._countAss.y > float(_healthEat) && !pool.empty()) || _isSecondLevel;
}

SegmentRef LevelGenerator::FindSegmentGenerate(SegmentList c) {
    if (c.empty()) return nullptr;
    if (_isSecondLevel)
        RemoveWhere(c, [](const SegmentLevelAddressed& s) {
            return s.SegmentType() == SegmentType::Trampoline || s.SegmentType() == SegmentType::Up;
        });
    else
        RemoveType(c, SegmentType::Down);
    if (c.empty()) return nullptr;

    auto isType = [](SegmentType type) {
        return [type](const SegmentLevelAddressed& s) { return s.SegmentType() == type; };
    };
    auto foodOrWall = [](const SegmentLevelAddressed& s) { return IsFoodOrWall(s.SegmentType()); };
    auto entrance = [this](const SegmentLevelAddressed& s) {
        return s.StartEntrance() == SegmentEntrance::None || s.StartEntrance() != _lastEntrance;
    };
    auto entranceAndNotLastObstacle = [&](const SegmentLevelAddressed& s) {
        return entrance(s) && s.SegmentType() != _lastTypeObstacle;
    };
    auto notLastType = [this](const SegmentLevelAddressed& s) { return s.SegmentType() != _lastType; };

    // Tested before the food rule, so a descent may directly follow an obstacle. With a stretch of
    // 4, an upper length of 3 goes on and 4 goes down.
    if (_isSecondLevel && _segmentCountUp >= _lenghtUpSegments) {
        SegmentList downs = Where(c, isType(SegmentType::Down));
        return Pick(downs.empty() ? Where(_catalogue, isType(SegmentType::Down)) : downs);
    }
    if (!IsFoodOrWall(_lastType)) {
        SegmentList food = Where(c, foodOrWall);
        if (food.empty()) return Pick(Where(_catalogue, foodOrWall));
        SegmentList passing = Where(food, entrance);
        return Pick(passing.empty() ? food : passing);
    }

    // Types new to the config's counts come first. Without one, the types whose count at the
    // level's start was below the resting limit are used.
    SegmentList b = Where(c, [this](const SegmentLevelAddressed& s) { return OnCheckNewSegment(s); });
    if (b.empty()) b = Where(c, [this](const SegmentLevelAddressed& s) { return !OnCheckUseSegment(s); });
    const float l = _percentLenghtSegment, h = _percentEatAss;

    // Each branch prefers records that also fit the entrance and differ from the last obstacle,
    // and widens step by step to c, so a non-empty c yields a segment.
    if (std::fabs(l - h) < BALANCE) {
        SegmentList b1 = Where(b, notLastType);
        SegmentList s = Where(b1, entranceAndNotLastObstacle);
        if (s.empty()) s = std::move(b1);
        return Pick(s.empty() ? c : s);
    }
    // l 1.5 with h 0.8 looks for positive body-size values, l 1.5 with h 1.2 for negative ones. l
    // 0.6 with h 0.8 matches neither and takes the last branch, as does a NaN h.
    const bool wantFood = l > h && h < 1.0f;
    if (wantFood || h > 1.0f) {
        SegmentList b1 = Where(b, notLastType);
        if (b1.empty()) b1 = c;
        SegmentList f = Where(b1, [&](const SegmentLevelAddressed& s) {
            bool sign = wantFood ? s.AssHealthSegment() > 0 : s.AssHealthSegment() < 0;
            return sign && s.SegmentType() != _lastType && s.SegmentType() != _lastTypeObstacle;
        });
        const SegmentList& from = f.empty() ? b1 : f;
        SegmentList s = Where(from, entranceAndNotLastObstacle);
        return Pick(s.empty() ? from : s);
    }
    SegmentList b1 = Where(b, [&](const SegmentLevelAddressed& s) {
        return s.SegmentType() != _lastType && s.SegmentType() != _lastTypeObstacle;
    });
    SegmentList s = Where(b1, entrance);
    if (s.empty()) s = std::move(b1);
    return Pick(s.empty() ? c : s);
}

// A passing call changes state: it notes the type and spends one of the _newObstacle places, even
// if the record is not picked later. A second record of the same type therefore fails, and list
// order decides which types get the places.
bool LevelGenerator::OnCheckNewSegment(const SegmentLevelAddressed& segment) {
    const SegmentType type = segment.SegmentType();
    if (_lastSegmentNew >= _config._newObstacle) return false;
    if (Contains(_segmentNew, type)) return false;
    if (_config._useTypeSegment && _config._useTypeSegment->count(type)) return false;
    _segmentNew.push_back(type);
    ++_lastSegmentNew;
    return true;
}

bool LevelGenerator::OnCheckUseSegment(const SegmentLevelAddressed& segment) const {
    auto it = _useTypeSegment.find(segment.SegmentType());
    return it != _useTypeSegment.end() && it->second >= _config._useRepeatObstacle;
}

// The first use is compared with a limit of exactly 1, later ones with at least the limit; with a
// limit of 0 the type therefore leaves on its second use.
void LevelGenerator::CheckSomeObstacleForDictionary(const SegmentLevelAddressed& segment, SegmentList& pool) {
    const SegmentType type = segment.SegmentType();
    auto it = _typeLevelDictionary.find(type);
    if (it != _typeLevelDictionary.end()) {
        it->second = AddClamped(it->second, 1);
        if (it->second >= _config._sameObstacle) RemoveType(pool, type);
    } else {
        _typeLevelDictionary[type] = 1;
        if (_config._sameObstacle == 1) RemoveType(pool, type);
    }
}

// Once enough distinct obstacle types are in use, every other type leaves the pool, food included.
// FindSegmentGenerate() then takes food from the catalogue.
void LevelGenerator::DeleteOthersSegments(SegmentList& pool) {
    if (int64_t(_typeLevelDictionary.size()) < int64_t(_config._countObstacle)) return;
    for (const SegmentRef& s : pool)
        if (!_typeLevelDictionary.count(s->SegmentType()) && !Contains(_segmentDeleteTypes, s->SegmentType()))
            _segmentDeleteTypes.push_back(s->SegmentType());
    RemoveWhere(pool, [this](const SegmentLevelAddressed& s) {
        return Contains(_segmentDeleteTypes, s.SegmentType());
    });
}

void LevelGenerator::AddNewSegment(const SegmentRef& segment) {
    auto& used = _config._segments;
    if (std::find(used.begin(), used.end(), segment) == used.end()) used.push_back(segment);
}

// After an obstacle, closing food is drawn from the used records; if they hold no Eats segment,
// none is laid. The finish connector is recorded on the ground whatever the floor was.
void LevelGenerator::LastSegmentGenerate() {
    if (!IsFoodOrWall(_lastType)) {
        SegmentRef food = Pick(Where(_config._segments, [](const SegmentLevelAddressed& s) {
            return s.SegmentType() == SegmentType::Eats;
        }));
        if (food) {
            Lay(*food, false);
            Advance(*food);
        }
    }
    if (const SegmentRef& finishConnect = _config._finishConnect) {
        Lay(*finishConnect, false);
        Advance(*finishConnect);
    } else {
        Fault("finish connect", "has no finish connector: none is laid");
    }
}

// An Up segment chosen in the loop is counted, but an Up start is not, since AutoGenerate() does
// not add it to the list.
void LevelGenerator::FindTypeUse(const SegmentList& list) {
    for (const SegmentRef& s : list) {
        SegmentType type = s->SegmentType();
        if (type == SegmentType::Eats || type == SegmentType::VerticalWall || type == SegmentType::Down)
            continue;
        AddTypeUseDictionary(*s);
    }
}

void LevelGenerator::AddTypeUseDictionary(const SegmentLevelAddressed& segment) {
    if (!_config._useTypeSegment) _config._useTypeSegment.emplace();
    int& count = (*_config._useTypeSegment)[segment.SegmentType()];
    count = AddClamped(count, 1);
}
