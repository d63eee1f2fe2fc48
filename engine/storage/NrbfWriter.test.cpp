// Golden files: each record shape of the save files as the platform's binary
// formatter lays it out, assembled byte by byte here, read by the reader and
// compared byte for byte with what the writer makes of the same record.
//
// How the formatter lays a message out (and so how these are assembled):
// the header names the root as object 1; ids then count up as objects,
// libraries and texts are first met (a text met again takes a number too,
// unless it was the last one met). An object's library record comes before
// it, then the libraries of its members in member order. Objects a record
// refers to (lists, sets, their arrays, records in a list) follow it in the
// order they were referred to; value records (enumerations, vectors) sit in
// place with a negative id. A list's array has the list's capacity (4, then
// doubling) with the unused slots as nulls.
#include "engine/storage/NrbfWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/BinaryFormatter.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NrbfBytes.h"

using namespace Engine;
using Bytes = Testing::NrbfBytes;

namespace {

const std::string LIB = RecordRegistry::LIBRARY_NAME;
const std::string CORE = RecordRegistry::SYSTEM_CORE;
const std::string MSCORLIB = RecordRegistry::MSCORLIB;
// The element type's library is part of the class name itself, so a set carries two libraries:
// MSCORLIB inside the brackets and CORE through a library id. The comparer is written as a system
// class and has only the one in its name.
const std::string SET = "System.Collections.Generic.HashSet`1[[System.String, " + MSCORLIB + "]]";
const std::string COMPARER =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + MSCORLIB + "]]";

// The library is a parameter because it sits inside the brackets of the name: in a file of a
// renamed library the list's own class name changes too.
std::string ListOf(const std::string& element, const std::string& library = LIB) {
    return "System.Collections.Generic.List`1[[" + element + ", " + library + "]]";
}

const DateTime SAVED(2026, 12, 27, 16, 30, 5, 250, DateTimeKind::Local);

// The battle file holds 4 while the field's default is 3, so a value lost in reading shows up in
// the comparison.
enum class SceneName : int32_t { MiniGameFightPalm = 3, MiniGameFightPalmV2 = 4 };

// Registered as a value record, so it sits inside its owner's bytes. The defaulted comparison here
// and in the other records is what ExpectGolden uses to check what was read.
struct LocalizedText {
    std::string Term;
    bool IgnoreRtlFix = false;
    int32_t MaxLineLength = 0;
    bool ConvertNumbers = false;
    bool DontLocalizeParameters = false;
    bool operator==(const LocalizedText&) const = default;
};

struct BattleInfoScene {
    SceneName NameScene = SceneName::MiniGameFightPalm;
    LocalizedText BattleName;
    int32_t CoastBattle = 0, HealthEnemy = 0, DamageEnemy = 0;
    std::string SkinEnemy, NameEnemy;
    bool operator==(const BattleInfoScene&) const = default;
};

// SkinId is optional and stands for a text that can be null: the first hero of the rating file has
// a null record there and reads as nullopt.
struct InfoHeroData {
    std::string NameHero;
    int32_t Point = 0;
    std::optional<std::string> SkinId;
    bool operator==(const InfoHeroData&) const = default;
};

struct ArenaRatingData {
    int32_t LeagueNumber = 0;
    DateTime LastSaveDashboard;
    std::vector<InfoHeroData> InfoHeroDatas;
    bool operator==(const ArenaRatingData&) const = default;
};

struct EntitySaveData {
    int32_t Level = 0, EntityId = 0, Cost = 0;
    bool operator==(const EntitySaveData&) const = default;
};

// The lower-case cost is deliberate in the sense that matters here: the registered name goes into
// the file letter for letter, so it has to equal the name in the golden bytes.
struct LocationSaveData {
    std::string Id;
    std::vector<EntitySaveData> Data;
    int32_t cost = 0;
    bool operator==(const LocationSaveData&) const = default;
};

// A std::set hands out its elements sorted, so the golden file has to list the steps in sorted
// order for the written bytes to match.
struct StepsCompleteData {
    std::set<std::string> Steps;
    bool operator==(const StepsCompleteData&) const = default;
};

struct SVector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const SVector3&) const = default;
};

struct SQuaternion {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const SQuaternion&) const = default;
};

struct DollarData {
    std::string guid;
    int32_t idTraining = 0;
    SVector3 positionDollar;
    SQuaternion rotationDollar;
    int32_t Cost = 0;
    bool operator==(const DollarData&) const = default;
};

struct SaveDollarsDatas {
    std::vector<DollarData> DollarDataList;
    bool operator==(const SaveDollarsDatas&) const = default;
};

struct FacilityData {
    std::string NameTraining;
    DateTime TimeBusy;
    bool operator==(const FacilityData&) const = default;
};

struct SaveFacilityDatas {
    std::vector<FacilityData> facilityDataList;
    bool operator==(const SaveFacilityDatas&) const = default;
};

struct EnergyInfo {
    int32_t CountEnergy = 0;
    DateTime DateTimeSave;
    bool operator==(const EnergyInfo&) const = default;
};

// The shape of the session, assistant and video-build records: one date.
struct SessionData {
    DateTime TimeEnd;
    bool operator==(const SessionData&) const = default;
};

// The field lists fix the names and the order of the members in the file; the order in the structs
// plays no part. Each record or enumeration used as a field is registered before the record that
// holds it. The names must equal those spelled out in the golden files below.
void Register() {
    RecordType<SceneName>::Register("Jolvo.Test.SceneName");
    RecordType<LocalizedText>::Register(
        "Jolvo.Test.LocalizedText",
        {Field("Term", &LocalizedText::Term), Field("IgnoreRtlFix", &LocalizedText::IgnoreRtlFix),
         Field("MaxLineLength", &LocalizedText::MaxLineLength),
         Field("ConvertNumbers", &LocalizedText::ConvertNumbers),
         Field("DontLocalizeParameters", &LocalizedText::DontLocalizeParameters)},
        {.valueType = true});
    RecordType<BattleInfoScene>::Register(
        "Jolvo.Test.BattleInfoScene",
        {Field("NameScene", &BattleInfoScene::NameScene), Field("BattleName", &BattleInfoScene::BattleName),
         Field("CoastBattle", &BattleInfoScene::CoastBattle),
         Field("HealthEnemy", &BattleInfoScene::HealthEnemy),
         Field("DamageEnemy", &BattleInfoScene::DamageEnemy), Field("SkinEnemy", &BattleInfoScene::SkinEnemy),
         Field("NameEnemy", &BattleInfoScene::NameEnemy)});
    RecordType<InfoHeroData>::Register("Jolvo.Test.InfoHeroData", {Field("NameHero", &InfoHeroData::NameHero),
                                                                   Field("Point", &InfoHeroData::Point),
                                                                   Field("SkinId", &InfoHeroData::SkinId)});
    RecordType<ArenaRatingData>::Register("Jolvo.Test.ArenaRatingData",
                                          {Field("LeagueNumber", &ArenaRatingData::LeagueNumber),
                                           Field("LastSaveDashboard", &ArenaRatingData::LastSaveDashboard),
                                           Field("InfoHeroDatas", &ArenaRatingData::InfoHeroDatas)});
    RecordType<EntitySaveData>::Register(
        "Jolvo.Test.EntitySaveData",
        {Field("Level", &EntitySaveData::Level), Field("EntityId", &EntitySaveData::EntityId),
         Field("Cost", &EntitySaveData::Cost)});
    RecordType<LocationSaveData>::Register(
        "Jolvo.Test.LocationSaveData",
        {Field("Id", &LocationSaveData::Id), Field("Data", &LocationSaveData::Data),
         Field("cost", &LocationSaveData::cost)});
    RecordType<StepsCompleteData>::Register("Jolvo.Test.StepsCompleteData",
                                            {Field("Steps", &StepsCompleteData::Steps)});
    // valueType makes the writer put the record in place with a negative id, where other records
    // are queued and referred to.
    RecordType<SVector3>::Register(
        "Jolvo.Test.SVector3", {Field("x", &SVector3::x), Field("y", &SVector3::y), Field("z", &SVector3::z)},
        {.valueType = true});
    RecordType<SQuaternion>::Register("Jolvo.Test.SQuaternion",
                                      {Field("x", &SQuaternion::x), Field("y", &SQuaternion::y),
                                       Field("z", &SQuaternion::z), Field("w", &SQuaternion::w)},
                                      {.valueType = true});
    RecordType<DollarData>::Register(
        "Jolvo.Test.DollarData",
        {Field("guid", &DollarData::guid), Field("idTraining", &DollarData::idTraining),
         Field("positionDollar", &DollarData::positionDollar),
         Field("rotationDollar", &DollarData::rotationDollar), Field("Cost", &DollarData::Cost)});
    RecordType<SaveDollarsDatas>::Register("Jolvo.Test.SaveDollarsDatas",
                                           {Field("DollarDataList", &SaveDollarsDatas::DollarDataList)});
    RecordType<FacilityData>::Register(
        "Jolvo.Test.FacilityData",
        {Field("NameTraining", &FacilityData::NameTraining), Field("TimeBusy", &FacilityData::TimeBusy)});
    RecordType<SaveFacilityDatas>::Register(
        "Jolvo.Test.SaveFacilityDatas", {Field("facilityDataList", &SaveFacilityDatas::facilityDataList)});
    RecordType<EnergyInfo>::Register(
        "Jolvo.Test.EnergyInfo",
        {Field("CountEnergy", &EnergyInfo::CountEnergy), Field("DateTimeSave", &EnergyInfo::DateTimeSave)});
    RecordType<SessionData>::Register("Jolvo.Test.SessionData", {Field("TimeEnd", &SessionData::TimeEnd)});
}

// The golden files. `lib` and `ns` are the game's library and namespace, so
// that the same layout can stand for a file of a renamed library.

// A list's record (id `id`, its array `id + 1`) and the head of its array of `capacity`.
void List(Bytes& b, int32_t id, const std::string& element, int32_t size, int32_t capacity,
          const std::string& lib = LIB) {
    // Record 4 is a system class, so no library id follows its member types; the library shows
    // only in the class name.
    b.B(4).I(id).T(ListOf(element, lib)).I(3).T("_items").T("_size").T("_version");
    // _items is declared as a class of library 2, so every file that calls List must give the
    // game's library that id. The two Int32 members follow, and both the size and the version are
    // written as `size`.
    b.B(4).B(0).B(0).T(element + "[]").I(2).B(8).B(8).Ref(id + 1).I(size).I(size);
    // A single array (0) of rank 1, with `capacity` as its length. The caller must append elements
    // for exactly that many slots, counting a run of nulls by its length.
    b.B(7).I(id + 1).B(0).I(1).I(capacity).B(4).T(element).I(2);
}

// An enumeration and a value record in place (ids -3, -4), texts after them.
std::string BattleFile(const std::string& lib = LIB, const std::string& ns = "Jolvo.Test") {
    Bytes b;
    b.Header().Library(2, lib);
    b.B(5).I(1).T(ns + ".BattleInfoScene").I(7);
    b.T("NameScene").T("BattleName").T("CoastBattle").T("HealthEnemy").T("DamageEnemy");
    b.T("SkinEnemy").T("NameEnemy");
    b.B(4).B(4).B(0).B(0).B(0).B(1).B(1);  // Class, Class, Int32 x3, String x2
    // Only members that need more than their type byte have an entry here, in member order: a name
    // and library id for the two classes, then 8 (Int32) for the three numbers. The two texts add
    // nothing. The library id of the record itself comes last.
    b.T(ns + ".SceneName").I(2).T(ns + ".LocalizedText").I(2).B(8).B(8).B(8);
    b.I(2);
    // NameScene: the enumeration's record with its one member value__
    b.B(5).I(-3).T(ns + ".SceneName").I(1).T("value__").B(0).B(8).I(2).I(4);
    // BattleName: a value record
    b.B(5).I(-4).T(ns + ".LocalizedText").I(5);
    b.T("Term").T("IgnoreRtlFix").T("MaxLineLength").T("ConvertNumbers").T("DontLocalizeParameters");
    // The same number means different things in the two halves. The first five bytes are kinds of
    // member: one text, then four primitives. The next four say which primitive: Boolean, Int32,
    // Boolean, Boolean.
    b.B(1).B(0).B(0).B(0).B(0).B(1).B(8).B(1).B(1).I(2);
    // The text takes 5 because the value records used up 3 and 4 from the same counter.
    b.Str(5, "Battle_2").B(1).I(0).B(0).B(0);
    b.I(5).I(120).I(7).Str(6, "skin_12").Str(7, "Mike");
    return b.End().s;
}

BattleInfoScene BattleRecord() {
    return {
        SceneName::MiniGameFightPalmV2, {"Battle_2", true, 0, false, false}, 5, 120, 7, "skin_12", "Mike"};
}

// A list of 5 with capacity 8 (3 nulls in one run), a null text, shared texts.
std::string RatingFile(const std::string& lib = LIB, const std::string& ns = "Jolvo.Test") {
    const std::string list = ListOf(ns + ".InfoHeroData", lib);
    Bytes b;
    b.Header().Library(2, lib);
    b.B(5).I(1).T(ns + ".ArenaRatingData").I(3).T("LeagueNumber").T("LastSaveDashboard").T("InfoHeroDatas");
    // The list is a system class (3), so its entry is the name alone. The 8 and 13 before it are
    // the types of the number and the date, and the closing 2 is the library of the root.
    b.B(0).B(0).B(3).B(8).B(13).T(list).I(2);
    b.I(0).D(SAVED).Ref(3);
    List(b, 3, ns + ".InfoHeroData", 5, 8, lib);  // 3: the list, 4: its array
    // All five heroes get their ids here, before any of them is written, which is why their first
    // text is number 10. The last two bytes are one null-multiple record for the 3 unused slots,
    // making 8 in all.
    b.Ref(5).Ref(6).Ref(7).Ref(8).Ref(9).B(13).B(3);
    // 5..9: the heroes
    b.B(5).I(5).T(ns + ".InfoHeroData").I(3).T("NameHero").T("Point").T("SkinId").B(1).B(0).B(1).B(8).I(2);
    b.Str(10, "Player").I(120).Null();
    // Record 1 is a class with id: 6 is the hero's own id, and 5 names the object whose member
    // list it shares. The values follow directly.
    b.B(1).I(6).I(5).Str(11, "Rex").I(300).Str(12, "skin_03");
    b.B(1).I(7).I(5).Str(13, "Mia").I(250).Str(14, "skin_05");
    b.B(1).I(8).I(5).Str(15, "Bo").I(90).Ref(12);  // id 16 taken by the text met again
    b.B(1).I(9).I(5).Str(17, "Kai").I(10).Ref(14);
    return b.End().s;
}

ArenaRatingData RatingRecord() {
    return {0,
            SAVED,
            {{"Player", 120, std::nullopt},
             {"Rex", 300, "skin_03"},
             {"Mia", 250, "skin_05"},
             {"Bo", 90, "skin_03"},
             {"Kai", 10, "skin_05"}}};
}

// An empty list: its array has no element.
std::string LocationFile(const std::string& lib = LIB, const std::string& ns = "Jolvo.Test") {
    const std::string list = ListOf(ns + ".EntitySaveData", lib);
    Bytes b;
    b.Header().Library(2, lib);
    // The member kinds are text, system class and primitive. The text has no further entry, so the
    // list's name comes first and then 8 for the Int32.
    b.B(5).I(1).T(ns + ".LocationSaveData").I(3).T("Id").T("Data").T("cost").B(1).B(3).B(0).T(list).B(8).I(2);
    // Id comes before Data, so the text takes 3 and the list 4. The list is only referred to here;
    // its record follows once the root is complete.
    b.Str(3, "Location_02").Ref(4).I(0);
    List(b, 4, ns + ".EntitySaveData", 0, 0, lib);
    return b.End().s;
}

// The root of a tutorial-steps file: its set in the library System.Core (3).
Bytes StepsRoot() {
    Bytes b;
    b.Header().Library(2).Library(3, CORE);
    // The set is declared as a class of library 3, while the closing 2 is the library of the root.
    // Both libraries therefore have to be named before this record.
    b.B(5).I(1).T("Jolvo.Test.StepsCompleteData").I(1).T("Steps").B(4).T(SET).I(3).I(2);
    return b;
}

// The set's record, then its comparer and its elements.
std::string StepsFile() {
    Bytes b = StepsRoot();
    b.Ref(4);
    b.B(5).I(4).T(SET).I(4).T("Version").T("Comparer").T("Capacity").T("Elements");
    // Four kinds but only three entries: the text array (6) needs none. The comparer, a system
    // class, gives only its name, and the 3 at the end is the library of the set.
    b.B(0).B(3).B(0).B(6).B(8).T(COMPARER).B(8).I(3);
    // Version and Capacity are both 2. The comparer and the array are referred to in member order,
    // so they take 5 and 6 and follow in that order.
    b.I(2).Ref(5).I(2).Ref(6);
    // The comparer has no members, so its record ends right after the count of 0.
    b.B(4).I(5).T(COMPARER).I(0);
    b.B(17).I(6).I(2).Str(7, "step0_go_to_gym").Str(8, "step1_gym_enter");
    return b.End().s;
}

// A set that never held an element: no Elements, capacity 0.
std::string EmptyStepsFile() {
    Bytes b = StepsRoot();
    b.Ref(4);
    // Three members instead of four: Elements is missing from the metadata altogether, not written
    // as null.
    b.B(5).I(4).T(SET).I(3).T("Version").T("Comparer").T("Capacity");
    b.B(0).B(3).B(0).B(8).T(COMPARER).B(8).I(3);
    b.I(0).Ref(5).I(0);
    b.B(4).I(5).T(COMPARER).I(0);
    return b.End().s;
}

// A null set: the member's library is still named before the record.
std::string NullStepsFile() {
    // The root's member types refer to library 3 even though no set follows, so the file could not
    // be read without that library record.
    return StepsRoot().Null().End().s;
}

// Records in a list with value records in place; the second of each class by ClassWithId.
std::string DollarsFile() {
    const std::string list = ListOf("Jolvo.Test.DollarData");
    Bytes b;
    b.Header().Library(2);
    b.B(5).I(1).T("Jolvo.Test.SaveDollarsDatas").I(1).T("DollarDataList").B(3).T(list).I(2).Ref(3);
    List(b, 3, "Jolvo.Test.DollarData", 2, 4);
    b.Ref(5).Ref(6).B(13).B(2);
    b.B(5).I(5).T("Jolvo.Test.DollarData").I(5);
    b.T("guid").T("idTraining").T("positionDollar").T("rotationDollar").T("Cost");
    // The entries follow the member order and skip the text guid: Int32, the two value classes
    // with their library, Int32. The last 2 is the library of DollarData.
    b.B(1).B(0).B(4).B(4).B(0).B(8).T("Jolvo.Test.SVector3").I(2).T("Jolvo.Test.SQuaternion").I(2).B(8).I(2);
    b.Str(7, "g1").I(3);
    // The vector stands where the member's value belongs, in the middle of the dollar's record. It
    // takes 8 from the counter after the text g1 took 7, and the rotation takes 9.
    b.B(5).I(-8).T("Jolvo.Test.SVector3").I(3).T("x").T("y").T("z").B(0).B(0).B(0).B(11).B(11).B(11).I(2);
    b.F(1.5f).F(0.1f).F(-2.0f);
    b.B(5).I(-9).T("Jolvo.Test.SQuaternion").I(4).T("x").T("y").T("z").T("w");
    b.B(0).B(0).B(0).B(0).B(11).B(11).B(11).B(11).I(2);
    // The four floats end the rotation; the 25 after them is already the Cost of the dollar around
    // it.
    b.F(0.0f).F(0.7071f).F(0.0f).F(0.7071f).I(25);
    b.B(1).I(6).I(5).Str(10, "g2").I(4);
    // A value record can share metadata as well: -11 is its own id, and -8 is the first vector,
    // whose member list applies. The text g2 took 10 in between.
    b.B(1).I(-11).I(-8).F(-1.0f).F(0.1f).F(3.25f);
    b.B(1).I(-12).I(-9).F(0.0f).F(0.0f).F(0.0f).F(1.0f).I(30);
    return b.End().s;
}

SaveDollarsDatas DollarsRecord() {
    return {{{"g1", 3, {1.5f, 0.1f, -2.0f}, {0.0f, 0.7071f, 0.0f, 0.7071f}, 25},
             {"g2", 4, {-1.0f, 0.1f, 3.25f}, {0.0f, 0.0f, 0.0f, 1.0f}, 30}}};
}

// One record in a list of capacity 4 (a run of 3 nulls).
std::string FacilitiesFile() {
    const std::string list = ListOf("Jolvo.Test.FacilityData");
    Bytes b;
    b.Header().Library(2);
    b.B(5).I(1).T("Jolvo.Test.SaveFacilityDatas").I(1).T("facilityDataList").B(3).T(list).I(2).Ref(3);
    List(b, 3, "Jolvo.Test.FacilityData", 1, 4);
    // One reference and a run of three nulls fill the 4 slots.
    b.Ref(5).B(13).B(3);
    b.B(5).I(5).T("Jolvo.Test.FacilityData").I(2).T("NameTraining").T("TimeBusy").B(1).B(0).B(13).I(2);
    b.Str(6, "Bench_01").D(SAVED);
    return b.End().s;
}

// Nothing here is queued and there is no text, so the message is the library and one record. The
// stale-tail test relies on this file being shorter than the rating file.
std::string EnergyFile() {
    Bytes b;
    b.Header().Library(2);
    b.B(5).I(1).T("Jolvo.Test.EnergyInfo").I(2).T("CountEnergy").T("DateTimeSave").B(0).B(0).B(8).B(13).I(2);
    b.I(17).D(SAVED);
    return b.End().s;
}

// A Utc date, where SAVED is Local, so both kinds go through the reader and the writer.
const DateTime SESSION_END(2026, 5, 1, 8, 30, 0, 0, DateTimeKind::Utc);

std::string SessionFile() {
    Bytes b;
    b.Header().Library(2);
    b.B(5).I(1).T("Jolvo.Test.SessionData").I(1).T("TimeEnd").B(0).B(13).I(2).D(SESSION_END);
    return b.End().s;
}

// Where two messages first differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Stops at the end of the shorter message. For abc and abcd it reports byte 3 of 3 and 4, so
    // equal beginnings with different lengths still show as a difference.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "equal";
    return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " +
           std::to_string(b.size());
}

class NrbfLayoutTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, since no test here registers the record types
    // itself.
    static void SetUpTestSuite() { Register(); }

    // Checks the two directions apart: the golden bytes must read as `record`, and `record`
    // itself, not what was read, must be written as the golden bytes. A mistake in reading can
    // thus not cancel one in writing. ASSERT_TRUE leaves only this helper, so the later shapes in
    // the same test still run. Comparing the bytes inside EXPECT_TRUE keeps binary text out of the
    // failure message, which gives the position instead.
    template <class T>
    static void ExpectGolden(const std::string& golden, const T& record) {
        std::string error;
        auto read = BinaryFormatter::Deserialize<T>(golden, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_TRUE(*read == record);
        std::string written = BinaryFormatter::Serialize(record);
        EXPECT_TRUE(written == golden) << FirstDifference(written, golden);
    }
};

TEST_F(NrbfLayoutTest, EveryRecordShapeReadsFromAndWritesAsItsGoldenFile) {
    {
        // Each trace lives only as long as its block, so a failure names just the shape it belongs
        // to.
        SCOPED_TRACE("enumeration and value record");
        ExpectGolden(BattleFile(), BattleRecord());
    }
    {
        SCOPED_TRACE("list with spare capacity, null text, shared texts");
        ExpectGolden(RatingFile(), RatingRecord());
    }
    {
        SCOPED_TRACE("empty list");
        ExpectGolden(LocationFile(), LocationSaveData{"Location_02", {}, 0});
    }
    {
        SCOPED_TRACE("set with elements");
        // The steps are given in reverse on purpose of the check: the set sorts them, and the file
        // has step0 first.
        ExpectGolden(StepsFile(), StepsCompleteData{{"step1_gym_enter", "step0_go_to_gym"}});
    }
    {
        SCOPED_TRACE("empty set");
        ExpectGolden(EmptyStepsFile(), StepsCompleteData{});
    }
    {
        SCOPED_TRACE("value records in a list");
        ExpectGolden(DollarsFile(), DollarsRecord());
    }
    {
        SCOPED_TRACE("one record in a list");
        ExpectGolden(FacilitiesFile(), SaveFacilityDatas{{{"Bench_01", SAVED}}});
    }
    {
        SCOPED_TRACE("number and date");
        ExpectGolden(EnergyFile(), EnergyInfo{17, SAVED});
    }
    {
        SCOPED_TRACE("one date");
        ExpectGolden(SessionFile(), SessionData{SESSION_END});
    }
}

// A std::set has no null state, so this file does not come back as it was: the null becomes an
// empty set, which is written with its comparer and a capacity of 0.
TEST_F(NrbfLayoutTest, ANullSetReadsEmptyAndIsWrittenAsAnEmptySet) {
    std::string error;
    auto read = BinaryFormatter::Deserialize<StepsCompleteData>(NullStepsFile(), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->Steps.empty());
    EXPECT_EQ(BinaryFormatter::Serialize(*read), EmptyStepsFile());
}

// A smaller record saved over a larger one without truncation leaves the old tail.
TEST_F(NrbfLayoutTest, BytesAfterTheMessageEndAreIgnoredWithADebugLine) {
    // Has to exist before Deserialize is called, or the debug line would be missed.
    Testing::LogCapture log;
    // Builds what such a save leaves behind: the whole short message, then the longer one from
    // that same offset on. substr would throw if the rating file were the shorter of the two.
    std::string stale = EnergyFile() + RatingFile().substr(EnergyFile().size());
    std::string error;
    auto read = BinaryFormatter::Deserialize<EnergyInfo>(stale, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, (EnergyInfo{17, SAVED}));
    // Exactly one line, at debug level: a tail is no error and gives no warning.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Debug);
    EXPECT_NE(log.Lines()[0].text.find("after the message end"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(NrbfLayoutTest, FilesOfAnAcceptedLibraryNameAndNamespaceReadAsTheRegisteredClasses) {
    const std::string old = "Jolvek.Game, Version=0.9.0.0, Culture=neutral, PublicKeyToken=null";
    std::string error;
    // The refusal has to be checked first. Nothing in this test takes the accepted name back, so
    // after AcceptLibrary the same bytes read well.
    EXPECT_FALSE(BinaryFormatter::Deserialize<LocationSaveData>(LocationFile(old, "Jolvek.Saves"), &error));
    EXPECT_NE(error.find("unknown library Jolvek.Game"), std::string::npos) << error;

    // Maps the library and the namespace of the file to the registered ones. Both are needed,
    // because the class names in the file start with the namespace.
    RecordRegistry::AcceptLibrary(old, LIB, "Jolvek.Saves", "Jolvo.Test");
    auto location = BinaryFormatter::Deserialize<LocationSaveData>(LocationFile(old, "Jolvek.Saves"), &error);
    ASSERT_TRUE(location) << error;
    EXPECT_EQ(*location, (LocationSaveData{"Location_02", {}, 0}));
    // Besides the record's own class, the list's name has the old library and namespace inside its
    // brackets, so these must be mapped there too. The battle file below does the same for an
    // enumeration and a value record in place.
    auto rating = BinaryFormatter::Deserialize<ArenaRatingData>(RatingFile(old, "Jolvek.Saves"), &error);
    ASSERT_TRUE(rating) << error;
    EXPECT_EQ(*rating, RatingRecord());
    auto battle = BinaryFormatter::Deserialize<BattleInfoScene>(BattleFile(old, "Jolvek.Saves"), &error);
    ASSERT_TRUE(battle) << error;
    EXPECT_EQ(*battle, BattleRecord());
    // Written back under the registered names.
    EXPECT_EQ(BinaryFormatter::Serialize(*rating), RatingFile());
}

// Hides the record type behind one plain signature, so that cases for different records can sit in
// one table as function pointers.
template <class T>
bool Reads(const std::string& bytes, std::string* error) {
    return BinaryFormatter::Deserialize<T>(bytes, error).has_value();
}

// Changes only the first match, so `from` must be long enough to hit the right place. A pattern
// that is not found fails the test instead of quietly leaving the file whole. The new piece can
// have another length, as no field of the message counts the bytes of its records.
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
    size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

TEST_F(NrbfLayoutTest, DamagedSetsEnumerationsListsAndValueRecordsAreRefusedWithAReason) {
    const std::string ns = "Jolvo.Test";
    // The enumeration written as a bare number, as older files of this game have it.
    std::string bareEnum =
        Replace(BattleFile(), Bytes().B(4).B(4).B(0).B(0).B(0).B(1).B(1).T(ns + ".SceneName").I(2).s,
                Bytes().B(0).B(4).B(0).B(0).B(0).B(1).B(1).B(8).s);
    // The first replacement changed the declared type from a class to an Int32 and dropped the
    // class name and library; this one puts the bare 4 where the record stood. Both are needed for
    // a file that is consistent in itself, so that the refusal comes from the registered type.
    bareEnum =
        Replace(bareEnum, Bytes().B(5).I(-3).T(ns + ".SceneName").I(1).T("value__").B(0).B(8).I(2).I(4).s,
                Bytes().I(4).s);
    // `reason` is a part of the expected message, so a case passes only if the file is refused for
    // the damage it was given.
    struct Case {
        const char* name;
        std::string bytes;
        bool (*read)(const std::string&, std::string*);
        const char* reason;
    };
    // Each case changes one thing in a golden file. The comparer's pattern starts at its record
    // byte, so the type declared in the set stays and only the object is of another class. The
    // number array has one Int32 where texts belong. The text in the enumeration has id 40, which
    // that file does not use otherwise. The list without its array claims size 1 with no items
    // behind it. The last case puts a null where the second dollar's vector was, and a value
    // record cannot be null.
    const Case cases[] = {
        {"set without its library", Replace(StepsFile(), Bytes().Library(3, CORE).s, ""),
         &Reads<StepsCompleteData>, "unknown library id 3"},
        {"another comparer",
         Replace(StepsFile(), Bytes().B(4).I(5).T(COMPARER).s, Bytes().B(4).I(5).T("System.X").s),
         &Reads<StepsCompleteData>, "unregistered class System.X"},
        {"set elements of numbers",
         Replace(StepsFile(), Bytes().B(17).I(6).I(2).Str(7, "step0_go_to_gym").Str(8, "step1_gym_enter").s,
                 Bytes().B(15).I(6).I(1).B(8).I(7).s),
         &Reads<StepsCompleteData>, "set elements expected"},
        {"enumeration as a bare number", bareEnum, &Reads<BattleInfoScene>,
         "member NameScene does not match"},
        {"enumeration holding a text",
         Replace(BattleFile(), Bytes().T("value__").B(0).B(8).I(2).I(4).s,
                 Bytes().T("value__").B(1).I(2).Str(40, "x").s),
         &Reads<BattleInfoScene>, "member value__ does not match"},
        {"list without its array",
         Replace(LocationFile(), Bytes().Ref(5).I(0).I(0).s, Bytes().Null().I(1).I(1).s),
         &Reads<LocationSaveData>, "list size past its items"},
        {"null value record",
         Replace(DollarsFile(), Bytes().B(1).I(-11).I(-8).F(-1.0f).F(0.1f).F(3.25f).s, Bytes().Null().s),
         &Reads<SaveDollarsDatas>, "Jolvo.Test.SVector3 expected, found null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh message for each case, so that none can pass on the reason of the one before.
        std::string error;
        EXPECT_FALSE(c.read(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
