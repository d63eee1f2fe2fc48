/*
 * Declares a small tree of records and describes it to the save-file format. Record holds Entry
 * values, and Entry holds a Vector and a SceneName, so one Record exercises nesting, lists, a set
 * and optional members together. Register pairs a stored field name with a pointer to each member;
 * the save-file fuzz target runs it once, before its first read.
 */
#pragma once
// Record types shaped like the game's save files (every member kind the
// format supports), registered for the save-file fuzz target and its seeds.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/RecordType.h"

namespace FuzzRecords {

// Neither enumerator is 0, so a zeroed SceneName would match no name; Entry starts at
// MiniGameFightPalm for that reason.
enum class SceneName : int32_t { MiniGameFightPalm = 3, MiniGameFightPalmV2 = 4 };

struct Vector {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector&) const = default;
};

struct Entry {
    std::string guid;
    int32_t idTraining = 0;
    Vector positionDollar;
    Engine::DateTime TimeBusy;
    std::optional<std::string> SkinId;
    SceneName NameScene = SceneName::MiniGameFightPalm;
    bool operator==(const Entry&) const = default;
};

struct Record {
    std::string Id;
    std::vector<Entry> Data;
    std::optional<Entry> Current;
    std::vector<int32_t> Numbers;
    std::vector<std::string> Steps;
    std::set<std::string> CompleteSteps;
    int64_t Long = 0;
    double Double = 0;
    bool Flag = false;
    // Compares member by member, so a NaN in Double makes a record unequal to its own copy.
    bool operator==(const Record&) const = default;
};

// Registers from the inside out: SceneName and Vector before Entry, Entry before Record. A new
// member needs a Field here as well as its declaration.
inline void Register() {
    using Engine::Field;
    Engine::RecordType<SceneName>::Register("Jolvo.SceneName");
    Engine::RecordType<Vector>::Register(
        "Jolvo.SVector3", {Field("x", &Vector::x), Field("y", &Vector::y), Field("z", &Vector::z)},
        {.valueType = true});
    Engine::RecordType<Entry>::Register(
        "Jolvo.DollarData",
        {Field("guid", &Entry::guid), Field("idTraining", &Entry::idTraining),
         Field("positionDollar", &Entry::positionDollar), Field("TimeBusy", &Entry::TimeBusy),
         Field("SkinId", &Entry::SkinId), Field("NameScene", &Entry::NameScene)});
    Engine::RecordType<Record>::Register(
        "Jolvo.FuzzRecord",
        {Field("Id", &Record::Id), Field("Data", &Record::Data), Field("Current", &Record::Current),
         Field("Numbers", &Record::Numbers), Field("Steps", &Record::Steps),
         Field("CompleteSteps", &Record::CompleteSteps), Field("Long", &Record::Long),
         Field("Double", &Record::Double), Field("Flag", &Record::Flag)});
}

}  // namespace FuzzRecords
