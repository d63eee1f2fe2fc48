/*
 * Runs Serializer against real files in a temporary directory, through a file system that can be
 * told to fail at a chosen step, with the log captured so that tests can check results and log
 * lines together. Record types are registered once for the suite, while each test gets its own
 * directory, file system and capture as fixture members. Serializer finds its directory and file
 * system through global state, so SetUp must install them before a test saves or loads, and
 * TearDown takes them out again.
 */
#include "core/saves/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"

using Modules::Saves::Serializer;
using namespace Engine;

namespace {

// Used as the element type of Location::Data, so the round trips cover a list of nested records.
// The defaulted equality compares every member, which lets a test compare whole records.
struct Entity {
    int32_t Level = 0;
    int32_t EntityId = 0;
    int32_t Cost = 0;
    bool operator==(const Entity&) const = default;
};

struct Location {
    std::string Id;
    std::vector<Entity> Data;
    int32_t cost = 0;
    bool operator==(const Location&) const = default;
};

struct Session {
    DateTime TimeEnd;
    bool operator==(const Session&) const = default;
};

// Left out of SetUpTestSuite on purpose for the test of unregistered types.
struct NotRegistered {
    int32_t Value = 0;
};

// Binary mode keeps the bytes as they are on disk, with no line-end translation. A file that can't
// be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the next Load opens it.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// MakeLocation(2) holds the entries {1, 100, 0} and {2, 101, 0}. Different counts give unequal
// records, which is how the tests tell an old save from a new one.
Location MakeLocation(int entries) {
    Location l{"Location_02", {}, 0};
    for (int i = 0; i < entries; ++i) l.Data.push_back({i + 1, 100 + i, 0});
    return l;
}

class SerializerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RecordType<Entity>::Register("Jolvo.Test.EntitySaveData",
                                     {Field("Level", &Entity::Level), Field("EntityId", &Entity::EntityId),
                                      Field("Cost", &Entity::Cost)});
        RecordType<Location>::Register(
            "Jolvo.Test.LocationSaveData",
            {Field("Id", &Location::Id), Field("Data", &Location::Data), Field("cost", &Location::cost)});
        RecordType<Session>::Register("Jolvo.Test.SessionData", {Field("TimeEnd", &Session::TimeEnd)});
    }
    void SetUp() override {
        Application::SetPersistentDataPath(_dir.Path());
        FileSystem::SetCurrent(_fs);
    }
    void TearDown() override {
        // The global must not keep this test's file system, with its fault settings, for whatever
        // runs next.
        FileSystem::SetCurrent(nullptr);
        Application::SetPersistentDataPath(".");
    }
    // Counts the lines captured since the last Clear, or since the fixture was built.
    int LogLines() const { return int(_log.Lines().size()); }

    Testing::TempDirectory _dir;
    std::shared_ptr<FaultInjectingFileSystem> _fs = std::make_shared<FaultInjectingFileSystem>();
    Testing::LogCapture _log;
};

TEST_F(SerializerTest, LoadBeforeAnySaveGivesNothingQuietly) {
    EXPECT_EQ(Serializer::Load<Location>("Location_02"), nullptr);
    EXPECT_FALSE(Serializer::IsFileExist("Location_02"));
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(SerializerTest, SaveThenLoadGivesAnEqualRecordInTheNamedFile) {
    Location saved = MakeLocation(5);
    ASSERT_TRUE(Serializer::Save("Location_02", saved));
    EXPECT_TRUE(std::filesystem::exists(_dir.File("Location_02.dat")));
    EXPECT_TRUE(Serializer::IsFileExist("Location_02"));
    auto loaded = Serializer::Load<Location>("Location_02");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, saved);

    Session session{DateTime(2026, 5, 1, 8, 30, 0, 0, DateTimeKind::Local)};
    ASSERT_TRUE(Serializer::Save("DataSsessionEnd", session));
    auto back = Serializer::Load<Session>("DataSsessionEnd");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, session);
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(SerializerTest, AFileOfAnotherRecordClassGivesNothingWithOneLogLineAndStays) {
    ASSERT_TRUE(Serializer::Save("DataSsessionEnd", Session{}));
    // The bytes are compared again after the failed Load, to show that it neither rewrites nor
    // removes a file it can't use.
    std::string before = ReadBytes(_dir.File("DataSsessionEnd.dat"));
    EXPECT_EQ(Serializer::Load<Location>("DataSsessionEnd"), nullptr);
    EXPECT_EQ(LogLines(), 1);
    EXPECT_EQ(ReadBytes(_dir.File("DataSsessionEnd.dat")), before);
}

TEST_F(SerializerTest, AnEmptyTruncatedOrGarbledFileGivesNothingWithOneLogLine) {
    ASSERT_TRUE(Serializer::Save("Location_02", MakeLocation(10)));
    std::string good = ReadBytes(_dir.File("Location_02.dat"));
    std::string flipped = good;
    flipped[0] = char(0x7F);  // no stream header
    // The cases are no bytes, one byte, half the file, all but the last byte, a wrong first byte
    // and 64 zero bytes. In each the file exists and can be read, so the failure has to come from
    // Deserialize.
    const std::string damaged[] = {
        "",      good.substr(0, 1),    good.substr(0, good.size() / 2), good.substr(0, good.size() - 1),
        flipped, std::string(64, '\0')};
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        WriteBytes(_dir.File("Location_02.dat"), bytes);
        // Without this the lines of earlier cases would add up and the count of one would fail on
        // the second pass.
        _log.Clear();
        EXPECT_EQ(Serializer::Load<Location>("Location_02"), nullptr);
        EXPECT_EQ(LogLines(), 1);
        EXPECT_EQ(ReadBytes(_dir.File("Location_02.dat")), bytes);  // left in place
    }
}

TEST_F(SerializerTest, DeleteOfANameNeverSavedIsQuiet) {
    Serializer::Delete("WATCH_ADS");
    EXPECT_FALSE(Serializer::IsFileExist("WATCH_ADS"));
    EXPECT_EQ(LogLines(), 0);

    // The second half deletes a file that does exist, after which Load must behave as for a name
    // never saved.
    ASSERT_TRUE(Serializer::Save("WATCH_ADS", Session{}));
    Serializer::Delete("WATCH_ADS");
    EXPECT_FALSE(Serializer::IsFileExist("WATCH_ADS"));
    EXPECT_EQ(Serializer::Load<Session>("WATCH_ADS"), nullptr);
}

TEST_F(SerializerTest, ASmallerRecordSavedOverALargerOneReadsBackSmaller) {
    // The first file is much longer than the second, so bytes left over from it would show up as
    // damage or as extra entries.
    ASSERT_TRUE(Serializer::Save("Location_02", MakeLocation(50)));
    Location small = MakeLocation(1);
    ASSERT_TRUE(Serializer::Save("Location_02", small));
    auto loaded = Serializer::Load<Location>("Location_02");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, small);
}

TEST_F(SerializerTest, AKillAtEveryStepOfASaveLeavesTheOldOrTheNewRecord) {
    const Location oldRecord = MakeLocation(40), newRecord = MakeLocation(3);
    _fs->ResetCount();
    // This save runs without a fault to count the file system steps of one Save; the loop below
    // then makes each of those steps fail in turn.
    ASSERT_TRUE(Serializer::Save("Location_02", newRecord));
    int steps = _fs->Steps();
    // Guards the test itself: with too few steps counted, the loop would pass while testing next
    // to nothing.
    ASSERT_GE(steps, 5);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        // The fault of the previous pass must be lifted before the old record is written, so that
        // each pass starts from a complete old file.
        _fs->Revive();
        ASSERT_TRUE(Serializer::Save("Location_02", oldRecord));
        _fs->FailAtStep(step);
        bool saved = Serializer::Save("Location_02", newRecord);
        // Load uses the same file system, so it has to work again before reading. Clearing the log
        // drops what the failed save wrote, and the zero lines expected below then speak for Load
        // alone.
        _fs->Revive();
        _log.Clear();
        auto loaded = Serializer::Load<Location>("Location_02");
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(*loaded == oldRecord || *loaded == newRecord);
        // A true result promises the new record. A false one doesn't promise the old record at the
        // last step, where the check above accepts either.
        if (saved) {
            EXPECT_EQ(*loaded, newRecord);
        } else if (step < steps) {
            EXPECT_EQ(*loaded, oldRecord);  // only the last step (the directory flush) comes after the rename
        }
        EXPECT_EQ(LogLines(), 0);
    }
}

TEST_F(SerializerTest, NamesOutsideTheAllowedCharactersAreRefusedWithALogLine) {
    // With "sub" in place, "sub/Location_02" names a path that could be written, so its refusal
    // must come from the name check and not from a missing directory.
    std::filesystem::create_directories(_dir.File("sub"));
    const char* refused[] = {"",     "..",          "../Location_02", "sub/Location_02", "/tmp/x",
                             "a..b", "Location 02", "Location\n",     "C:\\x",           "Lokaci\xC3\xB3n"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        _log.Clear();
        EXPECT_FALSE(Serializer::Save(name, Session{}));
        EXPECT_EQ(Serializer::Load<Session>(name), nullptr);
        EXPECT_FALSE(Serializer::IsFileExist(name));
        Serializer::Delete(name);
        // Save, Load, IsFileExist and Delete each log one error through CheckName, which makes
        // four for each name.
        EXPECT_EQ(_log.CountAtLeast(LogLevel::Error), 4);
    }
    // Nothing was written anywhere.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(_dir.Path()), {}), 1);
    // The parent directory is where "../Location_02" would have landed; the single entry counted
    // above is "sub".
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(_dir.Path()).parent_path() / "Location_02.dat"));

    // Single dots and hyphens are fine: "a-b.c" is stored as "a-b.c.dat", as the extension is
    // added and replaces nothing.
    for (const char* name : {"Location_02", "DataSsessionEnd", "a-b.c", "MetaTutorialCompleteSteps"}) {
        EXPECT_TRUE(Serializer::IsValidFileName(name)) << name;
        EXPECT_TRUE(Serializer::Save(name, Session{})) << name;
    }
}

TEST_F(SerializerTest, AnUnregisteredRecordTypeIsNeitherSavedNorLoaded) {
    EXPECT_FALSE(Serializer::Save("Unknown", NotRegistered{}));
    EXPECT_FALSE(Serializer::IsFileExist("Unknown"));
    // A readable file is put under the name so that Load gets past its missing-file exit and fails
    // on the record type instead.
    ASSERT_TRUE(Serializer::Save("Unknown", Session{}));
    EXPECT_EQ(Serializer::Load<NotRegistered>("Unknown"), nullptr);
    // One line comes from the refused Save and one from the refused Load.
    EXPECT_EQ(LogLines(), 2);
}

}  // namespace
