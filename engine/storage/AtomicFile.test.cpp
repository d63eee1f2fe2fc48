/*
 * Runs the atomic write once for each step at which it can fail and checks what the path holds
 * afterwards. A file system that fails on demand is made the current one before each test, and
 * AtomicFile reaches it that way without being passed it.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/FaultInjectingFileSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"

using namespace Engine;

namespace {
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { FileSystem::SetCurrent(_fs); }
    void TearDown() override { FileSystem::SetCurrent(nullptr); }
    std::string Path() const { return _dir.Path() + "/file.bin"; }

    std::shared_ptr<FaultInjectingFileSystem> _fs = std::make_shared<FaultInjectingFileSystem>();
    Testing::TempDirectory _dir;
};
}  // namespace

// The write steps: open, write, flush the file, close, rename, flush the directory.
TEST_F(AtomicFileTest, AFailureBeforeTheRenameKeepsTheOldFileAndOneAfterItIsAWarning) {
    struct Row {
        // Counted from 1 in the order named above; 0 makes no step fail.
        int failingStep;
        bool succeeds;
        const char* content;  // what the path holds afterwards
    };
    const Row rows[] = {{1, false, "old"}, {2, false, "old"}, {3, false, "old"}, {4, false, "old"},
                        {5, false, "old"}, {6, true, "new"},  {0, true, "new"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.failingStep);
        // Each row starts from the old content, whatever the row before left.
        ASSERT_TRUE(AtomicFile::Write(Path(), "old"));
        Testing::LogCapture log;
        _fs->FailAtStep(row.failingStep);
        std::string error;
        EXPECT_EQ(AtomicFile::Write(Path(), "new", &error), row.succeeds) << error;
        // Failures have to end here, or the read that checks the content could fail too.
        _fs->Revive();
        std::string now;
        ASSERT_TRUE(AtomicFile::Read(Path(), now));
        EXPECT_EQ(now, row.content);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), row.failingStep == 6 ? 1 : 0);
    }
}
