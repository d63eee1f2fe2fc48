#pragma once
// A test fixture with the game scene's panel stack as the game builds it (the
// panel templates registered, the shipped content in use) and a test store.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/saves/SavesTestStore.h"
#include "core/ui/UI.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "scenes/Panels.h"

namespace Jolvo::Scenes {

class PanelStackTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        RegisterPanelTemplates();
        BuildPanelStack(*Engine::SceneManager::GetActiveScene());
        StepFrame();
        ui = Modules::UI::UI::Instance();
        ASSERT_NE(ui, nullptr);
    }

    Modules::UI::UI* ui = nullptr;
};

}  // namespace Jolvo::Scenes
