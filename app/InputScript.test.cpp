/*
 * Tests the script parser on text alone, without running a game. One test reads a script that uses
 * each action and checks the resulting fields, and another feeds single bad lines and checks both
 * message and line number. The rest cover a byte order mark, an empty script and a file that
 * cannot be opened.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

using Jolvo::Host::InputScript;
using Jolvo::Host::ScriptAction;

TEST(InputScript, ParsesEveryActionWithCommentsAndBlankLines) {
    // The text mixes in the layouts the parser must tolerate: a comment line, a blank line, a
    // trailing comment, leading spaces, a CRLF line end and a path with a space.
    auto r = InputScript::Parse(
        "# a whole-line comment\n"
        "\n"
        "0 down 10 20\n"
        "0.5 move 30.5 40   # trailing comment\n"
        "1 up\n"
        "  2 tap 540 960\r\n"
        "3 drag 100 200 900 200 0.5\n"
        "4 click Canvas/Start Panel/Play\n"
        "5 key space down\n"
        "5.5 key F1 up\n"
        "6 consent refuse\n");
    ASSERT_TRUE(r.script) << r.error;
    const auto& a = r.script->Actions();
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].kind, ScriptAction::Kind::Down);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[0].from, Engine::Vector2(10, 20));
    EXPECT_EQ(a[1].kind, ScriptAction::Kind::Move);
    EXPECT_DOUBLE_EQ(a[1].time, 0.5);
    EXPECT_EQ(a[1].from, Engine::Vector2(30.5f, 40));
    EXPECT_EQ(a[2].kind, ScriptAction::Kind::Up);
    EXPECT_EQ(a[3].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(a[4].kind, ScriptAction::Kind::Drag);
    EXPECT_EQ(a[4].to, Engine::Vector2(900, 200));
    EXPECT_DOUBLE_EQ(a[4].duration, 0.5);
    EXPECT_EQ(a[5].kind, ScriptAction::Kind::Click);
    // The space inside "Start Panel" survives because the path is taken from the line and not from
    // the split tokens.
    EXPECT_EQ(a[5].path, "Canvas/Start Panel/Play");
    EXPECT_EQ(a[6].key, Engine::KeyCode::Space);
    EXPECT_TRUE(a[6].keyDown);
    EXPECT_EQ(a[7].key, Engine::KeyCode::F1);
    EXPECT_FALSE(a[7].keyDown);
    EXPECT_EQ(a[8].kind, ScriptAction::Kind::Consent);
    EXPECT_EQ(a[8].consent, Engine::Vendor::ConsentAnswer::Refuse);
}

TEST(InputScript, RejectsMalformedLinesWithTheirNumber) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Some cases differ only in the reason for refusal. "nan" and "inf" are read as numbers but
    // are not finite, while "4e76" is a finite double that lies beyond the float range. "DOWN"
    // shows that action names are case-sensitive.
    const Case cases[] = {
        {"tap 1 2", "the time must be a number"},
        {"-1 tap 1 2", "the time must be a number"},
        {"nan tap 1 2", "the time must be a number"},
        {"1", "an action is missing"},
        {"1 jump 1 2", "unknown action 'jump'"},
        {"1 tap 1", "'tap' takes 2 numbers, got 1"},
        {"1 down 1 2 3", "'down' takes 2 numbers, got 3"},
        {"1 move x 2", "'x' is not a number"},
        {"1 tap 1 inf", "'inf' is not a number"},
        {"1 move 30 4e76", "'4e76' is out of range"},
        {"1 up 5", "'up' takes no arguments"},
        {"1 drag 1 2 3 4", "'drag' takes 5 numbers, got 4"},
        {"1 drag 1 2 3 4 -1", "duration must not be negative"},
        {"1 click", "needs the path"},
        {"1 click   # only a comment", "needs the path"},
        {"1 key Space", "'key' takes a key name"},
        {"1 key Spacebar down", "unknown key 'Spacebar'"},
        {"1 key Space pressed", "'down' or 'up', not 'pressed'"},
        {"1 DOWN 1 2", "unknown action 'DOWN'"},
        {"1 consent", "'consent' takes one answer"},
        {"1 consent yes", "'consent' takes one answer"},
        {"1 consent accept now", "'consent' takes one answer"},
    };
    for (const Case& c : cases) {
        // Adds the script line to a failure's output, as the checks are the same for each case.
        SCOPED_TRACE(c.line);
        auto r = InputScript::Parse(std::string("0 up\n# fine\n") + c.line + "\n5 up\n");
        ASSERT_FALSE(r.script);
        // rfind with position 0 can only match at the start, so this checks a prefix.
        EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}

TEST(InputScript, AcceptsAByteOrderMarkAndAnEmptyScript) {
    // The literal is split because a hex escape takes in as many hex digits as follow: joined, the
    // 1 would become part of \xBF.
    auto r = InputScript::Parse(
        "\xEF\xBB\xBF"
        "1 up\n");
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->Actions().size(), 1u);
    // Empty text is a valid script with no actions, not an error.
    auto empty = InputScript::Parse("");
    ASSERT_TRUE(empty.script) << empty.error;
    EXPECT_TRUE(empty.script->Actions().empty());
}

TEST(InputScript, LoadReportsAnUnreadableFile) {
    auto r = InputScript::Load("/nonexistent/dir/script.txt");
    EXPECT_FALSE(r.script);
    EXPECT_NE(r.error.find("cannot read"), std::string::npos);
}
