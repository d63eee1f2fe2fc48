#pragma once
// Test support: an analytics back-end that journals every event it is handed as
// "<service>: <event> <properties as JSON>", and the fixture of the analytics
// tests (a data directory, the kit's statics reset, a journal).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/JsonWriter.h"
#include "kit/core/AbstractInitializable.h"
#include "kit/core/Orvant.h"
#include "kit/core/Settings.h"

namespace OrvantSDK::Testing {

class RecordingAnalytics : public AbstractInitializable, public IAnalytics {
public:
    RecordingAnalytics(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    std::string ServiceName() const override { return _name; }
    int Priority() const override { return 0; }
    void SendEvent(const std::string& eventName, const PropertyMap* properties) override {
        _journal.push_back(_name + ": " + eventName + " " + JsonWriter::Write(properties));
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class AnalyticsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(_data.Path());
        Orvant::ResetStatics();
        Settings::SetInstance(std::make_shared<Settings>());
    }
    void TearDown() override {
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }
    std::shared_ptr<IAnalytics> Backend(const char* name) {
        return std::make_shared<RecordingAnalytics>(journal, name);
    }
    // The journal so far, emptied.
    std::vector<std::string> Take() {
        auto taken = std::move(journal);
        journal.clear();
        return taken;
    }

    std::vector<std::string> journal;

private:
    Engine::Testing::TempDirectory _data;
};

}  // namespace OrvantSDK::Testing
