/*
 * Starts ConfigGame on devices either side of the API-level limit, and once after the first start
 * has been used up, and checks the haptics setting each time.
 */
#include "core/flow/ConfigGame.h"

#include <gtest/gtest.h>

#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/device/DeviceProfile.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

namespace {

class ConfigGameTest : public Modules::Saves::SavesTestStore {
protected:
    void TearDown() override {
        // The current profile is global, so the default is put back for later tests.
        Engine::DeviceProfile::SetCurrent(Engine::DeviceProfile());
        SavesTestStore::TearDown();
    }
};

TEST_F(ConfigGameTest, TheFirstStartOnAnOldPhoneSwitchesHapticsOff) {
    struct Case {
        int apiLevel;
        bool firstStart;
        int vibration;
    } cases[] = {{25, true, 0}, {19, true, 0}, {26, true, 1}, {33, true, 1}, {25, false, 1}};
    for (auto c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        // Deleting the preferences is not enough, as Saves keeps a cache of its own.
        Saves::ResetCache();
        // Asking once uses up the first start, so ConfigGame then leaves even an API level 25
        // phone alone.
        if (!c.firstStart) Saves::IsFirstVibrationInit();
        // Starts at 1, so a 0 afterwards comes from ConfigGame.
        Saves::VibrationSetting().SetValue(1);
        Engine::DeviceProfile profile;
        profile.SetApiLevel(c.apiLevel);
        Engine::DeviceProfile::SetCurrent(profile);
        auto* go = Engine::GameObject::Create("Config");
        go->AddComponent<ConfigGame>();
        StepFrame();
        EXPECT_EQ(Saves::VibrationSetting().Value(), c.vibration) << c.apiLevel << " " << c.firstStart;
        EXPECT_TRUE(Engine::PlayerPrefs::HasKey("FirstVibrationInit"));
        Engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
