#pragma once
// For the gym's tests: a fixture with its own content folder holding the gym
// settings asset "Settings/MetaConfig" (the given JSON), and the guest
// template "Test/Guest" (a root tagged "Guest" with a Guest).
#include <filesystem>
#include <fstream>
#include <string>

#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/TempDirectory.h"
#include "gym/Guest.h"

class GymTestContent : public Modules::Saves::SavesTestStore {
protected:
    static constexpr const char* GUEST = "Test/Guest";

    void SetUpGym(const std::string& metaConfigJson) {
        SavesTestStore::SetUp();
        auto file = std::filesystem::path(_content.Path()) / "assets" / "Settings" / "MetaConfig.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << metaConfigJson;
        Engine::Application::SetContentPath(_content.Path());
        Engine::Templates::Register(GUEST, [](Engine::Scene& scene) {
            auto* root = Engine::GameObject::Create("Guest", &scene);
            root->SetTag(Guest::TAG);
            root->AddComponent<Guest>();
            return root;
        });
    }
    void TearDown() override {
        Engine::Templates::Unregister(GUEST);
        SavesTestStore::TearDown();
    }

    Engine::Testing::TempDirectory _content;
};
