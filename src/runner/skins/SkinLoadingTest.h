#pragma once
// The fixture of the skin loading tests: shipped content, rig templates
// registered, errors collected, and a character with a skin controller and its
// rig index; and a listener that records every call it gets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "runner/skins/CharacterSkinController.h"
#include "runner/skins/SelectedSkin.h"
#include "runner/skins/SkinRigTemplates.h"

// Writes every call it gets, tagged with its object's name, to a shared list.
class RecordingListener : public Engine::Component, public ITriggeredBySkinChange {
public:
    explicit RecordingListener(std::vector<std::string>* calls) : _calls(calls) {}
    void RigDestroyed() override { _calls->push_back(Name() + ":RigDestroyed"); }
    void RigChanged(const PlayerCharacterSkinSettings& skin, Engine::Transform&) override {
        _calls->push_back(Name() + ":RigChanged:" + skin.SkinId());
    }
    void AnimatorChanged(const PlayerCharacterSkinSettings&, Engine::Animator& animator) override {
        _calls->push_back(Name() + ":AnimatorChanged:" + (animator.HasController() ? "ok" : "none"));
    }
    void SkinChanged() override { _calls->push_back(Name() + ":SkinChanged"); }

private:
    std::vector<std::string>* _calls;
};

class SkinControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* dir = std::getenv("JOLVO_CONTENT_DIR")) Engine::Application::SetContentPath(dir);
        SelectedSkin::Reset();
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
        ASSERT_GT(SkinRigTemplates::RegisterSkinRigTemplates(), 0);
    }
    void TearDown() override {
        Engine::Log::RemoveSink(_sink);
        EngineTest::TearDown();
    }

    // A character: the controller and the rig index on its object, the rig parent below.
    CharacterSkinController& MakeCharacter(
        std::shared_ptr<const PlayerCharactersAllSkinsSettings> skins = nullptr) {
        character = Engine::GameObject::Create("Character");
        auto& refs = character->AddComponent<CharacterRigBonesReference>();
        rigParent = Engine::GameObject::CreateChild("Model", character->GetTransform());
        auto& controller = character->AddComponent<CharacterSkinController>();
        controller.SetSelectPlayerSkinAutomatically(false);
        controller.SetRigParent(&rigParent->GetTransform());
        controller.SetRigReferences(&refs);
        controller.SetSkins(skins ? skins : PlayerCharactersAllSkinsSettings::Load());
        return controller;
    }
    bool Idle(const CharacterSkinController& c) const { return c.QueueLength() == 0; }
    bool HasError(std::string_view part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    Engine::GameObject* character = nullptr;
    Engine::GameObject* rigParent = nullptr;
    std::vector<std::string> errors;

private:
    int _sink = 0;
};
