/*
 * Checks preference storage at two levels. The first fixture drives PreferenceStore directly over
 * a file system that counts steps and can fail at a chosen one, which covers round trips, skipped
 * writes, interrupted flushes and damaged files. The second goes through the static PlayerPrefs
 * and PlatformPreferences, whose stores outlive a single test and therefore have to be abandoned
 * in TearDown. Reopening a store on the same path is the usual way to prove what reached the disk.
 */
#include "engine/storage/PreferenceStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"

using namespace Engine;

namespace {

// Binary mode keeps the bytes unchanged, so the result can be compared with what was written.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Gives each test its own directory, step counter and log capture. The file system is installed
// before the test body runs because a store uses the current one as soon as it is constructed.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { FileSystem::SetCurrent(_fs); }
    void TearDown() override { FileSystem::SetCurrent(nullptr); }
    std::string PrefsPath() const { return _dir.File("prefs.json"); }

    Testing::TempDirectory _dir;
    std::shared_ptr<FaultInjectingFileSystem> _fs = std::make_shared<FaultInjectingFileSystem>();
    Testing::LogCapture _log;
};

// The first store goes out of scope before the second opens, so the values checked below come from
// the file. Leaving the scope saves nothing by itself; the explicit Flush does.
TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossAFlushAndGivesDefaultsOtherwise) {
    {
        PreferenceStore store(PrefsPath());
        store.SetInt("Level", 3);
        store.SetFloat("Volume", 0.1f);
        store.SetString("SelectedStoreItem", "skin_07");
        store.SetString("Empty", "");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(PrefsPath());
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetString("SelectedStoreItem"), "skin_07");
    // An empty text is a stored value, distinct from a missing key.
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_FALSE(store.HasKey("Gone"));
    // Missing keys and keys of another type give the default.
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    // "Volume" holds a float, so the integer read gives -1 rather than a converted 0.
    EXPECT_EQ(store.GetInt("Volume", -1), -1);
    EXPECT_EQ(store.GetString("Level", "x"), "x");
    EXPECT_EQ(store.GetFloat("SelectedStoreItem", 2.5f), 2.5f);
    // The file is readable JSON with typed entries.
    auto text = ReadText(PrefsPath());
    // Pins the layout as well: two spaces per level and "type" before "value".
    EXPECT_NE(text.find("\"Level\": {\n    \"type\": \"int\",\n    \"value\": 3"), std::string::npos) << text;
    // The newline right after 0.1 proves that no further digits were written.
    EXPECT_NE(text.find("\"value\": 0.1\n"), std::string::npos) << text;

    store.DeleteAll();
    // An emptied store is still a change and is written as an empty object, not left as the old
    // file.
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(PreferenceStore(PrefsPath()).AllEntries().empty());
}

// Besides NaN and the infinities, the table holds the edges of the float range: negative zero, the
// largest value, the smallest normal one and the smallest denormal.
TEST_F(PreferenceStoreTest, FloatsJsonCannotHoldSurviveAsTexts) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            -0.0f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1e-45f};
    {
        PreferenceStore store(PrefsPath());
        for (size_t i = 0; i < std::size(values); ++i) store.SetFloat(fmt::format("f{}", i), values[i]);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(PrefsPath());
    for (size_t i = 0; i < std::size(values); ++i) {
        // The default 123 is not in the table, so a lost or refused entry shows up as a mismatch.
        float got = store.GetFloat(fmt::format("f{}", i), 123.0f);
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            // -0.0f == 0.0f is true, so only the sign bit reveals a lost minus.
            EXPECT_EQ(std::signbit(got), std::signbit(values[i])) << i;
            EXPECT_EQ(got, values[i]) << i;
        }
    }
}

TEST_F(PreferenceStoreTest, WritingTheStoredValueOrFlushingTwiceWritesNothing) {
    PreferenceStore store(PrefsPath());
    store.SetInt("Level", 1);
    store.SetString("Name", "");
    store.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Flush());
    // Counting starts after the first save, so the steps checked below belong to the repeated
    // writes alone.
    _fs->ResetCount();

    store.SetInt("Level", 1);
    store.SetString("Name", "");
    store.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    store.DeleteKey("NeverThere");
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(_fs->Steps(), 0);
    // The count stays at 1 because a Flush with nothing to write returns true before reaching the
    // counter.
    EXPECT_EQ(store.FlushCount(), 1);

    // A change of type is a change.
    store.SetFloat("Level", 1.0f);
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsTheChangesForTheNextFlush) {
    PreferenceStore store(PrefsPath());
    store.SetInt("Level", 5);
    // Makes the very first file step fail, so Flush reports false, logs one error and stays dirty.
    _fs->FailAtStep(1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(_log.CountAtLeast(LogLevel::Error), 1);
    _fs->Revive();
    EXPECT_TRUE(store.Flush());
    // A separate store reads the file, which shows that the retry wrote the change without SetInt
    // being called again.
    EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Level"), 5);
}

// A kill at any write step of a flush leaves the old or the new content, and
// the next start reads it without calling it damaged.
TEST_F(PreferenceStoreTest, AKillAtEveryStepOfAFlushLeavesOldOrNewContent) {
    // All 50 keys and the text length depend on v (100 characters for 1, 200 for 2), so a file
    // mixing both states would be noticed.
    auto fill = [](PreferenceStore& s, int v) {
        for (int k = 0; k < 50; ++k) s.SetInt("key" + std::to_string(k), v);
        s.SetString("text", std::string(size_t(v) * 100, 'x'));
    };
    {
        PreferenceStore store(PrefsPath());
        fill(store, 1);
        ASSERT_TRUE(store.Flush());
    }
    // An undisturbed run from content 1 to content 2 is measured first; its step count sets the
    // range of the loop.
    _fs->ResetCount();
    {
        PreferenceStore store(PrefsPath());
        fill(store, 2);
        ASSERT_TRUE(store.Flush());
    }
    int steps = _fs->Steps();
    // Guards the loop itself: with too few steps counted, it would pass while testing little.
    ASSERT_GE(steps, 5);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        {
            // Each round starts with a working file system and content 1, whichever content the
            // previous round left.
            _fs->Revive();
            PreferenceStore store(PrefsPath());
            fill(store, 1);
            ASSERT_TRUE(store.Flush());
        }
        _fs->FailAtStep(step);
        {
            PreferenceStore store(PrefsPath());
            fill(store, 2);
            // The result is ignored on purpose: the flush may fail or succeed depending on the
            // step, and only the file left behind matters.
            store.Flush();
        }
        _fs->Revive();
        // Drops the error logged by the interrupted flush, so the check below sees only what the
        // reopening logs.
        _log.Clear();
        PreferenceStore after(PrefsPath());
        EXPECT_EQ(_log.CountAtLeast(LogLevel::Error), 0);
        // The first key decides which state was found; the other keys and the text must then agree
        // with it.
        int v = after.GetInt("key0");
        EXPECT_TRUE(v == 1 || v == 2) << v;
        for (int k = 0; k < 50; ++k) EXPECT_EQ(after.GetInt("key" + std::to_string(k)), v);
        EXPECT_EQ(after.GetString("text").size(), size_t(v) * 100);
    }
}

// Each text breaks a different rule of Parse. The value 4294967296 is 2^32, which would become 0
// if it were cut to 32 bits before the range check.
TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndLoggedAndTheStoreStartsEmpty) {
    const char* damaged[] = {
        "",
        "{\"Level\": {\"type\": \"int\", \"value\": 3}",            // cut short
        "[1, 2]",                                                   // not an object
        "{\"Level\": 3}",                                           // untyped
        "{\"Level\": {\"type\": \"int\", \"value\": 1.5}}",         // not an integer
        "{\"Level\": {\"type\": \"int\", \"value\": 4294967296}}",  // out of range
        "{\"Level\": {\"type\": \"float\", \"value\": 1e300}}",     // out of float range
        "{\"Level\": {\"type\": \"bool\", \"value\": true}}",       // unknown type
        "{\"Level\": {\"type\": \"string\", \"value\": 3}}",
        "{\"Level\": {\"type\": \"int\", \"value\": 3, \"extra\": 1}}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Starts from an empty directory, so copies from the previous case cannot affect this one.
        std::filesystem::remove_all(_dir.Path());
        std::filesystem::create_directories(_dir.Path());
        WriteText(PrefsPath(), text);
        _log.Clear();

        PreferenceStore store(PrefsPath());
        EXPECT_TRUE(store.AllEntries().empty());
        EXPECT_EQ(_log.CountAtLeast(LogLevel::Error), 1);
        ASSERT_FALSE(store.DamagedCopyPath().empty());
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; the time stamp after it varies.
        EXPECT_EQ(store.DamagedCopyPath().rfind(PrefsPath() + ".damaged-", 0), 0u);
        EXPECT_EQ(ReadText(store.DamagedCopyPath()), text);
        EXPECT_FALSE(std::filesystem::exists(PrefsPath()));

        // The game goes on from defaults and saves a fresh file; the copy stays.
        store.SetInt("Level", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(ReadText(store.DamagedCopyPath()), text);
        EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Level"), 1);
    }
}

// Both files are usually damaged within the same second, so their stamps are equal and only the
// numeric suffix keeps the copies apart.
TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    WriteText(PrefsPath(), "first");
    // The temporary store does its loading and moving in the constructor; the path is copied out
    // before it is destroyed.
    std::string first = PreferenceStore(PrefsPath()).DamagedCopyPath();
    WriteText(PrefsPath(), "second");
    std::string second = PreferenceStore(PrefsPath()).DamagedCopyPath();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadText(first), "first");
    EXPECT_EQ(ReadText(second), "second");
}

// Points the persistent data path at a temporary directory, so the static stores work on files of
// this test.
class PlayerPrefsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(_dir.Path());
    }
    void TearDown() override {
        // Abandoned before the path changes, because a path change flushes the open store and
        // would write out what the test left unsaved.
        PlayerPrefs::Abandon();
        PlatformPreferences::Abandon();
        Application::SetPersistentDataPath(".");
        EngineTest::TearDown();
    }
    Testing::TempDirectory _dir;
};

// Each round writes a new number, triggers one kind of save or none, then abandons the store so
// that the next read has to come from the file.
TEST_F(PlayerPrefsTest, UnflushedWritesReachTheDiskOnSavePauseAndQuitButNotOnAKill) {
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::Abandon();  // killed before any flush
    // This call reopens the store; the key is missing because the write had only reached memory.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));

    PlayerPrefs::SetInt("Level", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Abandon();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);

    PlayerPrefs::SetInt("Level", 4);
    // Pausing has to flush by itself, as no Save is called in this round.
    Application::SetPause(true);
    PlayerPrefs::Abandon();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);

    PlayerPrefs::SetInt("Level", 5);
    Application::Quit();
    PlayerPrefs::Abandon();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
}

// The change of path alone must save 7 to the old directory; the next PlayerPrefs call then opens
// a store in the new one, where the key is unknown.
TEST_F(PlayerPrefsTest, ANewDataDirectoryFlushesTheOldStoreAndOpensItsOwn) {
    PlayerPrefs::SetInt("Level", 7);
    Testing::TempDirectory other;
    Application::SetPersistentDataPath(other.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    // Read through a separate store, since PlayerPrefs now points to the other directory.
    EXPECT_EQ(PreferenceStore(_dir.File(PlayerPrefs::FILE_NAME)).GetInt("Level"), 7);
    // Drops the store while the directory it belongs to is still in scope.
    PlayerPrefs::Abandon();
}

// The same key gets a different value in each store, so a shared file would show one value
// overwriting the other. Close flushes both, and the reads that follow reopen them from disk.
TEST_F(PlayerPrefsTest, PlatformPreferencesAreASeparateFile) {
    PlayerPrefs::SetString("IABTCF_TCString", "game");
    PlatformPreferences::Store().SetString("IABTCF_TCString", "platform");
    PlayerPrefs::Close();
    PlatformPreferences::Close();
    EXPECT_EQ(PlayerPrefs::GetString("IABTCF_TCString"), "game");
    EXPECT_EQ(PlatformPreferences::Store().GetString("IABTCF_TCString"), "platform");
    EXPECT_TRUE(std::filesystem::exists(_dir.File(PlayerPrefs::FILE_NAME)));
    EXPECT_TRUE(std::filesystem::exists(_dir.File(PlatformPreferences::FILE_NAME)));
}

}  // namespace
