/*
 * Runs the behaviour through simulated frames of a chosen length and checks the stored average,
 * the shadow setting and whether it disabled itself. The game-start event is invoked by hand,
 * after a frame has been stepped. Preferences go to a temporary directory that belongs to the
 * fixture.
 */
#include "core/flow/AdaptiveQualitySettingFPS.h"

#include <gtest/gtest.h>

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"

using Jolvek::Utils::AdaptiveQualitySettingFPS;

namespace {
class AdaptiveQualityTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(dir.Path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::PlayerPrefs::Abandon();
    }
    AdaptiveQualitySettingFPS& Make(bool withManager = true) {
        if (withManager) Engine::GameObject::Create("GameManager")->AddComponent<JolvoManager::GameManager>();
        return Engine::GameObject::Create("Quality")->AddComponent<AdaptiveQualitySettingFPS>();
    }
    Engine::Testing::TempDirectory dir;
};
}  // namespace

TEST_F(AdaptiveQualityTest, MeasuresOnceAndSetsShadowsByTheAverage) {
    struct Case {
        float fps;
        int shadows;
        float low, high;
    };
    // At 60 fps the average climbs from 25 by 0.5 a frame and hovers near 60, above the target, so
    // shadows are 1. At 20 fps it falls and hovers near 20, so they are 0.
    for (const Case& c : {Case{60.0f, 1, 55.0f, 61.0f}, Case{20.0f, 0, 19.0f, 21.5f}}) {
        Engine::PlayerPrefs::DeleteAll();
        auto& q = Make();
        StepFrame(1.0f / c.fps);
        GameEvents::OnGameStart.Invoke();
        // Five seconds outlast the four of the measurement.
        StepSeconds(5.0f, 1.0f / c.fps);
        ASSERT_TRUE(Engine::PlayerPrefs::HasKey(AdaptiveQualitySettingFPS::KEY)) << c.fps;
        float stored = Engine::PlayerPrefs::GetFloat(AdaptiveQualitySettingFPS::KEY);
        EXPECT_GT(stored, c.low) << c.fps;
        EXPECT_LT(stored, c.high) << c.fps;
        EXPECT_EQ(Engine::QualitySettings::Shadows(), c.shadows) << c.fps;
        EXPECT_FALSE(q.Enabled());
        Engine::Object::Destroy(&q.GetGameObject());
        StepFrame();
    }
}

TEST_F(AdaptiveQualityTest, StoredAverageSetsShadowsAtOnceAndNoManagerDoesNothing) {
    auto& idle = Make(false);
    StepFrame();
    GameEvents::OnGameStart.Invoke();
    StepSeconds(5.0f);
    EXPECT_TRUE(idle.Enabled());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdaptiveQualitySettingFPS::KEY));

    Engine::PlayerPrefs::SetFloat(AdaptiveQualitySettingFPS::KEY, 30.0f);
    // ApplyShadows sets 1 or 0, so starting from 2 shows that the stored 30 was really applied.
    Engine::QualitySettings::SetShadows(2);
    auto& q = Make();
    StepFrame();
    // The idle behaviour is still enabled and answers this event too, now that a manager exists;
    // it reads the same 30.
    GameEvents::OnGameStart.Invoke();
    EXPECT_EQ(Engine::QualitySettings::Shadows(), 1);
    EXPECT_FALSE(q.Enabled());
}
