#pragma once
// A test fixture for the runner's components: a fresh preference store, a
// content directory of its own (settings written by the test) and the
// game manager whose PlayerSettings the runner reads, on an inactive object
// so that it does not start a level.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/flow/GameManager.h"
#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempDirectory.h"

namespace Jolvo::Testing {

class RunnerTestScene : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        _previousContent = Engine::Application::ContentPath();
        Engine::Application::SetContentPath(_content.Path());
    }
    void TearDown() override {
        SavesTestStore::TearDown();
        Engine::Application::SetContentPath(_previousContent);
    }
    void WriteAsset(const std::string& address, const std::string& json) {
        auto file = std::filesystem::path(_content.Path()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // An animation controller at <content>/anim/<address>.json.
    void WriteController(const std::string& address, const std::string& json) {
        auto file = std::filesystem::path(_content.Path()) / "anim" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // A game manager holding PlayerSettings written from `json`.
    JolvoManager::GameManager& Manager(const std::string& playerSettingsJson) {
        WriteAsset("Settings/PlayerSettings", playerSettingsJson);
        auto* go = Engine::GameObject::Create("GameManager");
        go->SetActive(false);
        auto& manager = go->AddComponent<JolvoManager::GameManager>();
        manager._playerSettings.SetReference(Engine::AssetReference("Settings/PlayerSettings"));
        return manager;
    }

private:
    Engine::Testing::TempDirectory _content;
    std::string _previousContent;
};

}  // namespace Jolvo::Testing
