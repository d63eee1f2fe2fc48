#pragma once
// A test fixture for code that reads saved values: a fresh data directory
// (so a fresh preference store), a fresh Saves cache and a running engine.
#include "core/saves/Saves.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"

namespace Modules::Saves {

class SavesTestStore : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(_dir.Path());
        Saves::ResetCache();
    }
    void TearDown() override {
        Saves::ResetCache();
        EngineTest::TearDown();
        Engine::PlayerPrefs::Abandon();
    }
    int FlushCount() { return Engine::PlayerPrefs::Store().FlushCount(); }
    Engine::ManualClock& Clock() { return Driver().Clock(); }
    const std::string& DataDir() const { return _dir.Path(); }

private:
    Engine::Testing::TempDirectory _dir;
};

}  // namespace Modules::Saves
