/*
 * Prepares what the flow code loads by address: settings files on disk and templates in the
 * registry. SetUp writes the game and store settings and registers the player and the generated
 * level, but no level list, so a test that needs one calls WriteLevelList. The Create methods then
 * build the managers with references to those same addresses, so files and templates should be in
 * place before they run.
 */
#pragma once
// A test fixture for the game flow: a fresh data directory and a content
// directory of its own, into which tests write level lists and other settings
// files, plus helpers that register level templates and build the managers of
// the game scene as its builder does.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/flow/GameAssets.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameSettingsManager.h"
#include "core/flow/LevelManager.h"
#include "core/saves/SavesTestStore.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "runner/CameraController.h"
#include "runner/PlayerHandler.h"
#include "runner/PlayerSystem.h"
#include "runner/TouchInput.h"

namespace Jolvo::Testing {

class FlowTestScene : public Modules::Saves::SavesTestStore {
protected:
    static constexpr const char* PLAYER = "Test/Player";
    static constexpr const char* GENERATED = "Test/LevelAutoGenerate";

    void SetUp() override {
        SavesTestStore::SetUp();
        Engine::Application::SetContentPath(_content.Path());
        // The level manager's statics outlive a scene, so they are reset both before and after a
        // test.
        LevelManager::ResetStatics();
        WriteAsset("Settings/GameSettings", "{}");
        // Player_1 is the unlocked item and the one CreateGameManager selects; Player_2 gives
        // tests a locked one.
        WriteAsset("Settings/StorePageSettings",
                   R"({"_storePages": [{"_items": [{"_id": "Player_1", "_isLocked": false},
                                                   {"_id": "Player_2", "_isLocked": true}]}]})");
        // The player is a root with the handler and a child that carries the animator.
        Engine::Templates::Register(PLAYER, [](Engine::Scene& s) {
            auto* root = Engine::GameObject::Create("Player", &s);
            root->AddComponent<PlayerHandler>();
            Engine::GameObject::CreateChild("Skin", root->GetTransform())->AddComponent<Engine::Animator>();
            return root;
        });
        RegisterLevel(GENERATED, true);
    }
    void TearDown() override {
        LevelManager::ResetStatics();
        SavesTestStore::TearDown();
    }

    void WriteAsset(const std::string& address, const std::string& json) {
        // The address "Settings/GameSettings" becomes assets/Settings/GameSettings.json under the
        // content directory. An existing file is replaced, so a test can override what SetUp
        // wrote.
        auto file = std::filesystem::path(_content.Path()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the method returns.
        std::ofstream(file) << json;
    }
    // A level list "Settings/LevelSettings" of `count` templates "Levels/L<i>" (named "L<i>").
    void WriteLevelList(int count, const std::string& address = "Settings/LevelSettings") {
        std::string json = R"({"levels": [)";
        for (int i = 0; i < count; ++i) {
            std::string level = "Levels/L" + std::to_string(i);
            // Leaves a level alone if the test registered it earlier, for instance without a
            // respawn point.
            if (!Engine::Templates::Has(level)) RegisterLevel(level, true);
            // The comma goes before each item but the first: a count of 2 gives "Levels/L0",
            // "Levels/L1", and a count of 0 an empty list.
            json += (i ? ", \"" : "\"") + level + "\"";
        }
        WriteAsset(address, json + "]}");
    }
    // A level template whose root is named after the address's last part.
    static void RegisterLevel(const std::string& address, bool withRespawn,
                              Engine::Vector3 respawn = Engine::Vector3(0.0f, 0.0f, 3.0f)) {
        // "Levels/L0" gives "L0". Without a slash, rfind returns npos, and adding 1 wraps to 0, so
        // the whole address is the name.
        std::string name = address.substr(address.rfind('/') + 1);
        // Captures by value, because the builder runs after this call's arguments are gone.
        Engine::Templates::Register(address, [name, withRespawn, respawn](Engine::Scene& s) {
            auto* root = Engine::GameObject::Create(name, &s);
            if (withRespawn) {
                auto* spawn = Engine::GameObject::CreateChild("Respawn", root->GetTransform());
                spawn->SetTag("Respawn");
                // The position is relative to the level's root, by default 3 along z.
                spawn->GetTransform().SetLocalPosition(respawn);
            }
            return root;
        });
    }

    // The game scene's settings manager and level manager, as the builder sets them.
    JolvoManager::GameSettingsManager& CreateSettingsManager() {
        // The references are set before EndConstruction, so the manager is fully wired when
        // construction closes.
        Engine::Runtime::BeginConstruction();
        auto& m = Engine::GameObject::Create("GameSettingsManager")
                      ->AddComponent<JolvoManager::GameSettingsManager>();
        m._gameSettings.SetReference(Engine::AssetReference("Settings/GameSettings"));
        m._storePageSettings.SetReference(Engine::AssetReference("Settings/StorePageSettings"));
        m._levelSettings.SetReference(Engine::AssetReference("Settings/LevelSettings"));
        // SetUp writes no file for this list; a test that needs it passes this address to
        // WriteLevelList.
        m._levelSettingsEasier.SetReference(Engine::AssetReference("Settings/LevelSettingsEasier"));
        Engine::Runtime::EndConstruction();
        return m;
    }
    LevelManager& CreateLevelManager(int loop = 0) {
        Engine::Runtime::BeginConstruction();
        auto& m = Engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // Points at the template that SetUp registered, which has a respawn point.
        m._levelAutoGenerat = Engine::AssetReference(GENERATED);
        m._numberlevelLoop = loop;
        Engine::Runtime::EndConstruction();
        return m;
    }
    // The game manager with its player system, touch input and camera controller.
    JolvoManager::GameManager& CreateGameManager() {
        Engine::Runtime::BeginConstruction();
        auto& assets = Engine::GameObject::Create("GameAssets")->AddComponent<GameAssets>();
        // The player is given as an address, so it comes from the template that SetUp registered.
        assets.PfPlayerTransform = Engine::AssetReference(PLAYER);
        auto& m = Engine::GameObject::Create("GameManager")->AddComponent<JolvoManager::GameManager>();
        m._playerSystem = &Engine::GameObject::Create("PlayerSystem")->AddComponent<PlayerSystem>();
        m._touchInput = &Engine::GameObject::Create("TouchInput")->AddComponent<TouchInput>();
        m.cameraFollow = &Engine::GameObject::Create("CameraController")->AddComponent<CameraController>();
        m._selectedPlayerAndroid = "Player_1";
        Engine::Runtime::EndConstruction();
        return m;
    }

    // Trace lines of one kind.
    std::vector<Engine::Trace::Fields> TraceOf(const std::string& kind) {
        std::vector<Engine::Trace::Fields> out;
        // A line without a kind counts as an empty one and is left out, unless the empty kind is
        // asked for.
        for (const auto& line : Driver().TraceLines())
            if (line.value("kind", "") == kind) out.push_back(line);
        return out;
    }

    Engine::Testing::LogCapture _log;

private:
    // Lives as long as the fixture, so the content path stays valid through TearDown.
    Engine::Testing::TempDirectory _content;
};

}  // namespace Jolvo::Testing
