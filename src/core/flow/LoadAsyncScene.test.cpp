/*
 * Checks the loader in both modes, with the start-up gate and without it. A counter in the
 * registered game scene's builder shows how often the scene was built, and the tests raise the
 * kit's initialized event by hand to open the gate.
 */
#include "core/flow/LoadAsyncScene.h"

#include <gtest/gtest.h>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/core/Orvant.h"

using Modules::Saves::Saves;
using MyUtilites::LoadAsyncScene;

namespace {

class LoadAsyncSceneTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // The kit's event is static, so it is reset before and after each test to keep subscribers
        // from carrying over.
        OrvantSDK::Orvant::ResetStatics();
        Engine::SceneManager::Register(1, "Game", [this](Engine::Scene&) { ++_gameBuilds; });
    }
    void TearDown() override {
        OrvantSDK::Orvant::ResetStatics();
        SavesTestStore::TearDown();
    }
    LoadAsyncScene& CreateLoader(bool autoInit) {
        // Awake reads _isAutoInit, which is true by default, so the component is built inside a
        // construction block that lets the flag be set first.
        Engine::Runtime::BeginConstruction();
        auto& l = Engine::GameObject::Create("Loader")->AddComponent<LoadAsyncScene>();
        l._isAutoInit = autoInit;
        Engine::Runtime::EndConstruction();
        return l;
    }
    int _gameBuilds = 0;
};

TEST_F(LoadAsyncSceneTest, TheStartUpLoaderCountsTheLaunchAndLoadsTheGameSceneOnce) {
    Saves::PrivacyPolicy().SetValue(1);
    CreateLoader(true);
    EXPECT_EQ(Saves::GameLaunchedNumber().Value(), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("OrvantGDPR"), 1);
    StepFrames(3);
    EXPECT_EQ(_gameBuilds, 0);  // waits for the kit
    EXPECT_EQ(Engine::QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    OrvantSDK::Orvant::OnInitialized().Invoke();
    StepFrames(3);
    ASSERT_EQ(_gameBuilds, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->BuildIndex(), 1);
    // A second raise must not load the scene again, because the first one cleared _isAutoInit.
    OrvantSDK::Orvant::OnInitialized().Invoke();
    StepFrames(3);
    EXPECT_EQ(_gameBuilds, 1);
}

TEST_F(LoadAsyncSceneTest, APlainLoaderCountsNothingAndWaitsForNoKit) {
    auto& loader = CreateLoader(false);
    EXPECT_EQ(Saves::GameLaunchedNumber().Value(), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("OrvantGDPR"));
    // A plain loader returns from Awake before subscribing, so the kit's event has no effect on
    // it.
    OrvantSDK::Orvant::OnInitialized().Invoke();
    StepFrames(3);
    EXPECT_EQ(_gameBuilds, 0);
    // An additive load keeps the loader's scene, so the active scene checked below depends on the
    // loader's own completion handler.
    loader._mode = Engine::LoadSceneMode::Additive;
    loader.LoadSceneGame();
    StepFrames(3);
    EXPECT_EQ(_gameBuilds, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->BuildIndex(), 1);
}

TEST_F(LoadAsyncSceneTest, WithoutPrivacyAcceptanceTheKitKeyIsNotWritten) {
    // The privacy value is not set to 1 here, so Awake skips the consent key while still counting
    // the launch.
    CreateLoader(true);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("OrvantGDPR"));
}

}  // namespace
