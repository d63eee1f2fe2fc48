#pragma once
// A test fixture with the game's scenes and templates registered over the
// shipped content and a test store; afterwards the gym's walk area and the
// game's process-wide state are forgotten.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/nav/NavMesh.h"
#include "scenes/Scenes.h"

namespace Jolvo::Scenes {

class ShippedScenesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        RegisterAll();
    }
    void TearDown() override {
        Engine::NavMesh::Reset();
        ResetStatics();
        SavesTestStore::TearDown();
    }
};

}  // namespace Jolvo::Scenes
