// The settings screen as the game builds it: reached from the start panel,
// every text follows the language chosen in its list, and its vibration
// switch stops the runner's haptics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/flow/GameEvents.h"
#include "core/flow/SettingsButton.h"
#include "core/flow/ToggleLocalizationContainer.h"
#include "core/flow/VibroButtonSettings.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/VibrationConfig.h"
#include "core/ui/PanelId.h"
#include "core/ui/UI.h"
#include "engine/core/Trace.h"
#include "engine/device/Haptics.h"
#include "engine/device/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "scenes/PanelStackTest.h"
#include "scenes/Panels.h"
#include "services/EventsAnalytics.h"

using Modules::Saves::Saves;

namespace {

// Both tests reach the screen through OpenSettings, by a click on the start panel's button, so the
// wiring of that button is covered as well.
class SettingsScreenTest : public Jolvo::Scenes::PanelStackTest {
protected:
    // Returns the settings panel's object, looked up first under its clone name and then under the
    // bare one. ASSERT macros need a void function, so failures here are only recorded and the
    // null guards let the steps go on. Callers therefore have to assert on the result before using
    // it.
    Engine::GameObject* OpenSettings() {
        ui->Open(int(Modules::UI::PanelId::StartPanel));
        StepFrames(2);
        auto* start = Engine::GameObject::Find("StartPanel(Clone)");
        if (!start) start = Engine::GameObject::Find("StartPanel");
        EXPECT_NE(start, nullptr);
        auto* button = start ? start->GetComponentInChildren<Jolvo::SettingsButton>() : nullptr;
        EXPECT_NE(button, nullptr);
        if (button) button->_button->OnClick().Invoke();
        StepFrames(2);
        EXPECT_EQ(ui->CurrentPanelId(), int(Modules::UI::PanelId::Settings));
        auto* settings = Engine::GameObject::Find("SettingsPanel(Clone)");
        return settings ? settings : Engine::GameObject::Find("SettingsPanel");
    }
    // The texts keep the order in which the component search yields them. The first test relies on
    // that when it compares the whole list and takes entry 0 as the title.
    static std::vector<std::string> Texts(Engine::GameObject& root) {
        std::vector<std::string> texts;
        for (auto* t : root.GetComponentsInChildren<Engine::Text>(true)) texts.push_back(t->GetText());
        return texts;
    }
};

TEST_F(SettingsScreenTest, ChoosingALanguageRetranslatesEveryTextOfTheScreen) {
    auto* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // The comparison covers count and order too, so a text added to the screen or moved on it has
    // to be reflected here.
    EXPECT_EQ(Texts(*settings),
              (std::vector<std::string>{"Settings", "Vibration", "Language", "English", "Privacy Policy",
                                        "Terms of Use", "Privacy settings"}));
    auto* languages = settings->GetComponentInChildren<Jolvo::ToggleLocalizationContainer>();
    ASSERT_NE(languages, nullptr);
    // -1 is no list index, so it stands for "not raised yet". The handler writes to this local by
    // reference.
    int raised = -1;
    auto heard = GameEvents::OnChangeLanguage.Subscribe([&](int i) { raised = i; });
    languages->_dropDown->SetValue(1);
    StepFrame();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "Russian");
    auto russian = Texts(*settings);
    for (auto& t : russian)
        for (const char* english : {"Settings", "Vibration", "Language", "Privacy Policy", "Terms of Use"})
            EXPECT_NE(t, english);
    // The texts change before the event is raised: one frame after the choice the language is
    // already Russian while the handler has heard nothing. The index 1 arrives only within the
    // next 0.1 seconds.
    EXPECT_EQ(raised, -1);
    StepSeconds(0.1f);
    EXPECT_EQ(raised, 1);

    // The next language wraps to the first.
    languages->NextLanguage();
    StepFrame();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Texts(*settings)[0], "Settings");
}

TEST_F(SettingsScreenTest, TheVibrationSwitchFlipsTheSettingReportsAndStopsHaptics) {
    Engine::GameObject::Create("EventsAnalytics")->AddComponent<EventsAnalytics>();
    auto* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    auto* vibro = settings->GetComponentInChildren<CompleteProjectCoverTemplate::VibroButtonSettings>();
    ASSERT_NE(vibro, nullptr);
    VibrationConfig cue;
    struct Step {
        int stored;
        const char* action;
        bool haptic;
    };
    // Both passes click the same switch, so their order matters: the first click must store 0,
    // which needs the setting to be on at the start, and the second brings it back to 1.
    for (const Step& s : {Step{0, "vibration_off", false}, Step{1, "vibration_on", true}}) {
        // Emptying the list here makes the check at the end of the pass count only haptics played
        // since.
        Engine::Haptics::Clear();
        vibro->GetGameObject().GetComponent<Engine::Button>()->OnClick().Invoke();
        EXPECT_EQ(Saves::VibrationSetting().Value(), s.stored);
        EXPECT_EQ(vibro->_on->ActiveSelf(), s.stored == 1);
        EXPECT_EQ(vibro->_off->ActiveSelf(), s.stored == 0);
        auto reports = Driver().TraceOf("analytics");
        // This has to be an ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back()["params"]["action"], s.action);
        EXPECT_EQ(reports.back()["params"]["screen"], "settings");
        StepSeconds(5.0f);
        cue.Vibrate();
        // With the setting off the list must be empty after the cue, with it on it must not be.
        // The action is printed to tell which pass failed.
        EXPECT_EQ(Engine::Haptics::Played().empty(), !s.haptic) << s.action;
    }
}

}  // namespace
