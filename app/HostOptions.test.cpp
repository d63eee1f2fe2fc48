/*
 * Tests the command line parser from both sides. The first test reads single fields out of
 * successful parses, and the second runs a table of bad argument lists and looks for a telling
 * part of each error message.
 */
#include "app/HostOptions.h"

#include <gtest/gtest.h>

#include <fstream>

using Jolvo::Host::ParseArguments;

TEST(HostOptions, ParsesPlayOptions) {
    auto r = ParseArguments({"play", "--seconds", "2.5", "--fps", "30", "--seed", "7", "--data-dir", "/tmp/x",
                             "--trace", "/tmp/t.jsonl"});
    // ASSERT leaves the test on a refused command line, because the lines below dereference the
    // optional.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->command, "play");
    EXPECT_DOUBLE_EQ(r.options->seconds, 2.5);
    EXPECT_EQ(r.options->fps, 30);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->scriptFile, "");  // the content's demo
    EXPECT_EQ(ParseArguments({"play", "--script", "none"}).options->scriptFile, "none");
    EXPECT_EQ(ParseArguments({"play", "--remote-config", "r.json"}).options->remoteConfigFile, "r.json");
    // secondsSet tells a length given on the command line from the default one; the window loop
    // ends by time only when it is set.
    EXPECT_TRUE(r.options->secondsSet);
    EXPECT_FALSE(r.options->window);
    EXPECT_EQ(ParseArguments({"--help"}).options->command, "help");
    auto w = ParseArguments({"play", "--window", "--screenshot", "/tmp/shot.png"});
    ASSERT_TRUE(w.options) << w.error;
    EXPECT_TRUE(w.options->window);
    EXPECT_FALSE(w.options->secondsSet);
    EXPECT_EQ(w.options->screenshotFile, "/tmp/shot.png");
}

TEST(HostOptions, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // An empty list stands for a call with no arguments. "12x" begins with a valid number, so it
    // shows that trailing characters are refused too.
    const Case cases[] = {
        {{}, "missing command"},
        {{"fly"}, "unknown command"},
        {{"play", "--bogus"}, "unknown argument"},
        {{"play", "--seconds"}, "needs a value"},
        {{"play", "--seconds", "-1"}, "positive"},
        {{"play", "--seconds", "abc"}, "positive"},
        {{"play", "--fps", "0"}, "1 to 1000"},
        {{"play", "--fps", "12x"}, "1 to 1000"},
        {{"play", "--seed", "-3"}, "non-negative"},
        {{"play", "--script", "/no/such/script.txt"}, "no such file"},
        {{"play", "--content", "/no/such/dir"}, "no such content directory"},
        {{"play", "--screenshot", "/tmp/shot.png"}, "--screenshot needs --window"},
    };
    for (const auto& c : cases) {
        auto r = ParseArguments(c.args);
        EXPECT_FALSE(r.options);
        // Only part of the message is compared, so the wording around it may change.
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}
