#include "kit/analytics/Zeptrix.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/device/NativeZeptrixPlugin.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

using namespace ZeptrixSDK;
using Call = Engine::NativeZeptrixPlugin::Call;

namespace {
// GoogleTest builds a new fixture for each case, so _log starts anew with each one, while the
// static state has to be reset by hand.
class ZeptrixTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::AndroidBridge::Reset();
        Zeptrix::ResetInstances();
        // A client logs from its start in development builds; the tests expect that whichever build runs
        // them.
        Engine::Application::SetDevelopmentBuild(true);
    }
    // Clears the same shared state again, so that clients made by a case do not outlive it and
    // reach tests of other suites.
    void TearDown() override {
        Zeptrix::ResetInstances();
        Engine::AndroidBridge::Reset();
        EngineTest::TearDown();
    }
    // Keeps the order of logging and drops other levels, so error lines never mix into the
    // comparisons of trace text.
    std::vector<std::string> DebugLines() const {
        std::vector<std::string> out;
        for (auto& line : _log.Lines())
            if (line.level == Engine::LogLevel::Debug) out.push_back(line.text);
        return out;
    }
    Engine::Testing::LogCapture _log;
};

// An omitted name, an empty one and the literal default name must all lead to one client, compared
// by address.
TEST_F(ZeptrixTest, OneClientPerInstanceNameCreatedOnceFromAnyThread) {
    Zeptrix& byDefault = Zeptrix::Instance();
    EXPECT_EQ(&Zeptrix::GetInstance(), &byDefault);
    EXPECT_EQ(&Zeptrix::GetInstance(""), &byDefault);
    EXPECT_EQ(&Zeptrix::GetInstance("$default_instance"), &byDefault);
    EXPECT_EQ(byDefault.InstanceName(), "$default_instance");

    std::vector<Zeptrix*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot of a vector that is already full size, so the test
    // needs no lock; the joins below make the results visible before they are read.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &Zeptrix::GetInstance("ab"); });
    for (auto& t : threads) t.join();
    // The set removes duplicate addresses: size 1 means all eight threads received the same
    // client.
    EXPECT_EQ(std::set<Zeptrix*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_NE(seen[0], &byDefault);
    EXPECT_EQ(seen[0]->InstanceName(), "ab");

    // Each client hands the library name to the plugin once, at its creation.
    EXPECT_EQ(Engine::NativeZeptrixPlugin::Journal(),
              (std::vector<Call>{{"setLibraryName", {"$default_instance", "zeptrix-cpp"}},
                                 {"setLibraryName", {"ab", "zeptrix-cpp"}}}));
}

// Goes through the operations once on a client named "main", then compares the complete log and
// the complete journal, so an extra, absent or reordered call fails the case.
TEST_F(ZeptrixTest, EachOperationTracesItsLineAndReachesThePluginWithTheInstanceNameFirst) {
    Zeptrix& z = Zeptrix::GetInstance("main");
    z.SetServer("EU1");
    z.Init("secret-key-123", "user-987");
    z.SetTrackingOptions({{"adid", false}, {"city", true}});
    z.SendEvent("a");
    z.SendEvent("b", nullptr);
    // The quotes and the newline in the value check that the JSON escapes them, both in the trace
    // and in the text given to the plugin.
    PropertyMap p{{"level_number", 3}, {"name", "Ann \"A\"\n"}};
    z.SendEvent("c", &p, true);
    z.SetAbProperties("ab_test", nullptr);
    z.RemoveAbProperties();
    z.SetMinTimeBetweenSessionsMillis(1500);
    z.SetPrivacyRestrictionCoppa(true);
    z.SetPrivacyRestrictionCoppa(false);
    z.EnableLog(false);
    // Sent after logging is off: it must be absent from the debug lines yet present as the last
    // journal entry, since logging does not control sending.
    z.SendEvent("unseen");

    // SetAbProperties and the library name set at creation leave no line here, though both appear
    // in the journal.
    EXPECT_EQ(
        DebugLines(),
        (std::vector<std::string>{
            "ZEPTRIX:  SetServer EU1", "ZEPTRIX Package version: 1.8.1",
            "ZEPTRIX Native library version: 3.4.0",
            R"(ZEPTRIX setting tracking options {"adid":false,"city":true})", "ZEPTRIX sendEvent a",
            "ZEPTRIX sendEvent b with properties {}",
            R"(ZEPTRIX sendEvent c with properties {"level_number":3,"name":"Ann \"A\"\n"} and outOfSession True)",
            "ZEPTRIX: Remove Ab Properties", "ZEPTRIX:  minTimeBetweenSessionsMillis 1500",
            "ZEPTRIX: COPPA enabled", "ZEPTRIX: disableCoppaControl"}));
    // The single Init call accounts for three entries: the version query made because logging is
    // on, then "init" and "enableForegroundTracking". The journal shows "set" in place of the key
    // and the user id.
    EXPECT_EQ(Engine::NativeZeptrixPlugin::Journal(),
              (std::vector<Call>{
                  {"setLibraryName", {"main", "zeptrix-cpp"}},
                  {"setServer", {"main", "EU1"}},
                  {"getLibraryVersion", {"main"}},
                  {"init", {"main", "application", "set", "set"}},
                  {"enableForegroundTracking", {"main", "application"}},
                  {"setTrackingOptions", {"main", R"({"adid":false,"city":true})"}},
                  {"logEvent", {"main", "a"}},
                  {"logEvent", {"main", "b", "{}"}},
                  {"logEvent", {"main", "c", R"({"level_number":3,"name":"Ann \"A\"\n"})", "true"}},
                  {"setAbProperties", {"main", "ab_test", "{}"}},
                  {"clearAbProperties", {"main"}},
                  {"setMinTimeBetweenSessionsMillis", {"main", "1500"}},
                  {"enableCoppaControl", {"main"}},
                  {"disableCoppaControl", {"main"}},
                  {"setDebug", {"main", "false"}},
                  {"logEvent", {"main", "unseen"}},
              }));
    // The plugin's state holds the real values that the journal masks, which proves they arrived
    // unchanged.
    auto state = Engine::NativeZeptrixPlugin::State("main");
    EXPECT_TRUE(state.initialized && state.foregroundTracking);
    EXPECT_EQ(state.apiKey, "secret-key-123");
    EXPECT_EQ(state.userId, "user-987");
    // COPPA was switched on and then off, so the last call decides.
    EXPECT_FALSE(state.coppa);

    // The key and the user id reach the plugin only: no log line and no trace line holds them.
    for (auto& line : _log.Lines()) {
        EXPECT_EQ(line.text.find("secret-key-123"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("user-987"), std::string::npos) << line.text;
    }
    // Guards against an empty pass: without an "init" line in the driver's trace, the user id
    // check inside the loop would never run.
    bool tracedInit = false;
    for (auto& line : Driver().TraceLines()) {
        std::string text = line.dump();
        EXPECT_EQ(text.find("secret-key-123"), std::string::npos) << text;
        if (line["kind"] == "zeptrix" && line["method"] == "init") {
            tracedInit = true;
            EXPECT_EQ(text.find("user-987"), std::string::npos) << text;
            EXPECT_EQ(line["instance"], "main");
        }
    }
    EXPECT_TRUE(tracedInit);
}

// The build flag has to change before the first Instance call, because a client reads it only when
// it is created.
TEST_F(ZeptrixTest, AReleaseBuildTracesNothingUntilLoggingIsSwitchedOn) {
    Engine::Application::SetDevelopmentBuild(false);
    Zeptrix& z = Zeptrix::Instance();
    z.Init("k", "");
    z.SendEvent("quiet", nullptr);
    EXPECT_TRUE(DebugLines().empty());
    z.EnableLog(true);
    z.SendEvent("loud", nullptr);
    // The first Init and event leave nothing behind, so the list begins with the line EnableLog
    // writes about itself.
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"ZEPTRIX: EnableLog True",
                                                      "ZEPTRIX sendEvent loud with properties {}"}));
    // Index 0 is "setLibraryName". "init" follows at index 1 because no version is queried while
    // logging is off.
    EXPECT_EQ(Engine::NativeZeptrixPlugin::Journal()[1],
              (Call{"init", {"$default_instance", "application", "set", ""}}));
}

// Calls the plugin directly for the bad arguments, since the client's typed methods could not
// produce them, then uses the client to see a refusal logged.
TEST_F(ZeptrixTest, ThePluginRefusesBadArgumentsAndTheClientLogsARefusal) {
    Engine::AndroidJavaClass plugin(Engine::NativeZeptrixPlugin::CLASS_NAME);
    // The three refusals are a string in place of the application object, a missing flag, and an
    // int where the client passes a bool.
    EXPECT_THROW(plugin.CallStatic("init", std::string("x"), std::string("not an app"), std::string("k"),
                                   std::string("u")),
                 Engine::AndroidJavaException);
    EXPECT_THROW(plugin.CallStatic("setDebug", std::string("x")), Engine::AndroidJavaException);
    EXPECT_THROW(plugin.CallStatic("logEvent", std::string("x"), std::string("e"), std::string("{}"), 1),
                 Engine::AndroidJavaException);
    // A refused call is not journalled, so the journal lists accepted calls only.
    EXPECT_TRUE(Engine::NativeZeptrixPlugin::Journal().empty());

    // A device without the plugin: the client goes on and says why.
    Engine::AndroidBridge::RegisterClass(Engine::NativeZeptrixPlugin::CLASS_NAME, {});
    // This call also creates the client, whose constructor fails to set the library name first.
    // That gives two errors, in that order, and neither reaches the test as an exception.
    Zeptrix::Instance().SendEvent("lost", nullptr);
    std::vector<std::string> errors;
    // Each error is cut at " java", so the comparison does not depend on the exception's wording;
    // a line without that text would be kept whole.
    for (auto& line : _log.Lines())
        if (line.level == Engine::LogLevel::Error)
            errors.push_back(line.text.substr(0, line.text.find(" java")));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"ZEPTRIX: SetLibraryName failed:", "ZEPTRIX: SendEvent failed:"}));
}
}  // namespace
