/*
 * Checks the search order of ContentDir::Find against a temporary installed tree. SetUp builds the
 * directories anew for every test, and the tests then add or remove some to make one source win.
 * Nothing is ever written at the executable's path, as Find uses it just to derive its parent
 * directory.
 */
#include "app/ContentDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/TempDirectory.h"

using Jolvo::Host::ContentDir;
namespace fs = std::filesystem;

// An installed tree: <root>/bin/jolvo, <root>/share/jolvo/content, and a
// directory given by hand.
class ContentDirTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are initialized from it, in declaration order.
    Engine::Testing::TempDirectory root;
    std::string exe = root.File("bin/jolvo");
    std::string installed = root.File("share/jolvo/content");
    std::string given = root.File("mine");
    void SetUp() override {
        fs::create_directories(root.File("bin"));
        fs::create_directories(installed);
        fs::create_directories(given);
    }
};

TEST_F(ContentDirTest, TheOptionThenTheEnvironmentThenBesideTheExecutable) {
    EXPECT_EQ(ContentDir::Find(given, installed.c_str(), exe).dir, given);
    EXPECT_EQ(ContentDir::Find("", given.c_str(), exe).dir, given);
    // An empty environment value counts as unset, just like the null on the next line.
    EXPECT_EQ(ContentDir::Find("", "", exe).dir, installed);
    EXPECT_EQ(ContentDir::Find("", nullptr, exe).dir, installed);
    // content/ right beside the executable comes before the installed place.
    fs::create_directories(root.File("bin/content"));
    EXPECT_EQ(ContentDir::Find("", nullptr, exe).dir, root.File("bin/content"));
}

TEST_F(ContentDirTest, FallsBackToTheSourceTree) {
    // With share gone and no bin/content, both places derived from the executable fail.
    fs::remove_all(root.File("share"));
    auto found = ContentDir::Find("", nullptr, exe);
    EXPECT_EQ(found.dir, ContentDir::BuiltIn());
    // RunPlay loads this file when no profile is given, so the directory must really hold content.
    EXPECT_TRUE(fs::is_regular_file(fs::path(found.dir) / "device" / "default.json"));
}

// The beside-the-executable content exists here, so an empty dir shows that the search stopped at
// the named place. The message must tell which source named it.
TEST_F(ContentDirTest, AGivenDirectoryThatIsMissingIsAnError) {
    auto byOption = ContentDir::Find(root.File("none"), nullptr, exe);
    EXPECT_TRUE(byOption.dir.empty());
    EXPECT_NE(byOption.error.find("--content"), std::string::npos) << byOption.error;
    auto byEnvironment = ContentDir::Find("", root.File("none").c_str(), exe);
    EXPECT_TRUE(byEnvironment.dir.empty());
    EXPECT_NE(byEnvironment.error.find("JOLVO_CONTENT_DIR"), std::string::npos) << byEnvironment.error;
}
