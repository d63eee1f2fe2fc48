/*
 * Tests the debug panels, the draggable button, the log console, the frame-rate label and the
 * assembled overlay against real scene objects. The early tests build small objects by hand and
 * set the components' public fields themselves, while the last one goes through the templates of
 * DebugOverlay. Settings, services, the log, templates and preferences are process-wide, so the
 * fixture resets them around each test and keeps saved data in a temporary directory. Time moves
 * just when a test steps frames, which makes the order of steps and checks significant.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TempDirectory.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "kit/core/AdvertisingSettingsDebugPanel.h"
#include "kit/core/AnalyticsSettingsDebugPanel.h"
#include "kit/core/AppMetricaSettingsDebugPanel.h"
#include "kit/core/AppsFlyerSettingsDebugPanel.h"
#include "kit/core/ConsentManagerDebugPanel.h"
#include "kit/core/DebugInstaller.h"
#include "kit/core/DebugOverlay.h"
#include "kit/core/DebugWidget.h"
#include "kit/core/FacebookSettingsDebugPanel.h"
#include "kit/core/FirebaseSettingsDebugPanel.h"
#include "kit/core/FpsCounter.h"
#include "kit/core/GameAnalyticsSettingsDebugPanel.h"
#include "kit/core/LoggingSettingsDebugPanel.h"
#include "kit/core/OrvantConsole.h"
#include "kit/core/OrvantDebug.h"
#include "kit/core/OrvantDebugPanel.h"
#include "kit/core/PrivacyPolicyDebugPanel.h"
#include "kit/core/SettingsDebugInfo.h"
#include "kit/core/ZeptrixSettingsDebugPanel.h"

using namespace OrvantSDK;

namespace {

class DebugPanelsTest : public Engine::Testing::EngineTest {
protected:
    // The base class sets up first; then the statics left by an earlier test are cleared and the
    // data path is pointed at this test's own directory.
    void SetUp() override {
        EngineTest::SetUp();
        Orvant::ResetStatics();
        OrvantDebugPanel::ResetStatics();
        OrvantDebug::CleanLog();
        Engine::Application::SetPersistentDataPath(_dir.Path());
    }
    void TearDown() override {
        Orvant::ResetStatics();
        Engine::Templates::Clear();
        EngineTest::TearDown();
        Engine::PlayerPrefs::Abandon();
    }
    // The shipped asset with a few keys set from a local keys file.
    void LoadSettingsWithKeys() {
        // The stream is a temporary, so the file is closed at the end of the statement, before
        // Load reads it. The three values share one marker word that the test later searches for
        // in the labels. The asset path is relative, so the tests need a working directory that
        // contains the content folder.
        auto local = (std::filesystem::path(_dir.Path()) / "local-keys.json").string();
        std::ofstream(local)
            << R"({ "_gameAnalyticsSettings": { "_androidGameAnalyticsGameKey": "ga-SECRET" },
            "_facebookSDKSettings": { "_appId": "fb-SECRET" },
            "_appsFlyerSettings": { "_appsFlyerAndroidDevKey": "af-SECRET" } })";
        Settings::SetInstance(Settings::Load("content/resources/Orvant/OrvantSDKSettings.json", local));
    }
    // Registers a minimal template for one panel type: a root with the panel and a child with the
    // text it writes to. The label is assigned before the root is returned, so the panel has it
    // when its rows are shown.
    template <class View>
    static void RegisterView(const std::string& address) {
        Engine::Templates::Register(address, [](Engine::Scene& scene) {
            auto* root = Engine::GameObject::Create("View", &scene);
            auto& view = root->AddComponent<View>();
            view._label =
                &Engine::GameObject::CreateChild("Label", root->GetTransform())->AddComponent<Engine::Text>();
            return root;
        });
    }

    Engine::Testing::TempDirectory _dir;
};

using Rows = std::vector<AbstractDebugSettingsPanel::Row>;

// The settings tab builds every configured view; each lists its module's switches, and keys only as set or
// not.
TEST_F(DebugPanelsTest, TheSettingsTabListsEachModulesStatusAndNeverAKey) {
    LoadSettingsWithKeys();
    // Turned off after loading, so the AppMetrica row has to differ from its neighbours and shows
    // that the view reads the current settings.
    Orvant::Settings().AnalyticsSettings().SetIsAppMetricaEnabled(false);
    struct Case {
        std::string address;
        std::function<void(const std::string&)> registerView;
        Rows rows;
    };
    // Rows are compared as whole vectors, so their order and wording count as well as their
    // values. Just the keys written to the local file may read "set"; for example, the Android
    // game key does while the iOS one does not.
    std::vector<Case> cases{
        {"Debug/Privacy",
         RegisterView<PrivacyPolicyDebugPanel>,
         {{"Privacy policy enabled", "true"}, {"Use AdMob consent form", "true"}}},
        {"Debug/Logging", RegisterView<LoggingSettingsDebugPanel>, {{"Log level", "Warning"}}},
        {"Debug/Analytics",
         RegisterView<AnalyticsSettingsDebugPanel>,
         {{"Use legacy event system", "false"},
          {"Facebook", "true"},
          {"GameAnalytics", "true"},
          {"AppMetrica", "false"},
          {"AppsFlyer", "true"},
          {"Firebase", "true"},
          {"Zeptrix", "true"}}},
        {"Debug/Advertising",
         RegisterView<AdvertisingSettingsDebugPanel>,
         {{"Editor ads", "false"},
          {"IronSource", "false"},
          {"AppLovin", "true"},
          {"Banner", "true"},
          {"Interstitial", "true"},
          {"Rewarded video", "true"}}},
        {"Debug/Zeptrix",
         RegisterView<ZeptrixSettingsDebugPanel>,
         {{"Zeptrix enabled", "true"}, {"Server name", "EU1"}}},
        {"Debug/Firebase",
         RegisterView<FirebaseSettingsDebugPanel>,
         {{"Firebase enabled", "true"}, {"Crashlytics", "false"}, {"Remote Config", "false"}}},
        {"Debug/GameAnalytics",
         RegisterView<GameAnalyticsSettingsDebugPanel>,
         {{"iOS game key", "not set"},
          {"iOS secret key", "not set"},
          {"Android game key", "set"},
          {"Android secret key", "not set"}}},
        {"Debug/Facebook",
         RegisterView<FacebookSettingsDebugPanel>,
         {{"App id", "set"}, {"Client token", "not set"}}},
        {"Debug/AppsFlyer",
         RegisterView<AppsFlyerSettingsDebugPanel>,
         {{"Dev key", "not set"}, {"Android dev key", "set"}}},
        {"Debug/AppMetrica", RegisterView<AppMetricaSettingsDebugPanel>, {{"API key", "not set"}}},
        {"Debug/Consent",
         RegisterView<ConsentManagerDebugPanel>,
         {{"Consent mutable", "false"}, {"Consent form available", "false"}, {"Plugin version", ""}}},
    };
    auto* tab = Engine::GameObject::Create("Settings");
    // The tab is inactive while the component is added and its addresses are filled in, because
    // the views are built on activation; on an active object the list would still be empty at that
    // moment.
    tab->SetActive(false);
    auto& info = tab->AddComponent<SettingsDebugInfo>();
    for (auto& c : cases) {
        c.registerView(c.address);
        info._settingsViews.push_back(c.address);
    }
    // This address is not registered, and the count below must equal the number of cases without
    // it.
    info._settingsViews.push_back("Debug/Missing");
    tab->SetActive(true);
    ASSERT_EQ(info.Views().size(), cases.size()) << "a missing template is skipped";
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].address);
        EXPECT_EQ(info.Views()[i]->Rows(), cases[i].rows);
        EXPECT_EQ(info.Views()[i]->_label->GetText().find("SECRET"), std::string::npos);
    }
    // Index 7 is the Facebook case. Rows are joined as "name: value" with a line break between
    // them and none after the last.
    EXPECT_EQ(info.Views()[7]->_label->GetText(), "App id: set\nClient token: not set");
    tab->SetActive(false);
    // The child objects are expected to be gone after a frame, not necessarily at once, so one is
    // stepped before counting them.
    StepFrame();
    EXPECT_TRUE(info.Views().empty());
    EXPECT_EQ(tab->GetTransform().ChildCount(), 0);
}

// The placement follows the saved level; a reset deletes every preference, the kit's and the game's, then
// quits.
TEST_F(DebugPanelsTest, ThePanelsPlacementViewsAndResetOfSaves) {
    auto* go = Engine::GameObject::Create("DebugPanel");
    auto& panel = go->AddComponent<OrvantDebugPanel>();
    // With no level saved the placement ends in 1. After 7 is stored the same panel reports 7, so
    // the level is read on each call and not kept from creation.
    EXPECT_EQ(panel.Placement(), "debug_panel_1");
    Engine::PlayerPrefs::SetInt("Orvant.Level", 7);
    EXPECT_EQ(panel.Placement(), "debug_panel_7");

    for (int i = 0; i < 3; ++i)
        panel._panels.emplace_back(
            Engine::GameObject::CreateChild("View" + std::to_string(i), go->GetTransform()));
    panel.OpenView(2);
    // There are three views, so 5 is out of range; the call must leave view 2 open instead of
    // hiding everything.
    panel.OpenView(5);
    EXPECT_FALSE(panel._panels[0]->ActiveSelf());
    EXPECT_FALSE(panel._panels[1]->ActiveSelf());
    EXPECT_TRUE(panel._panels[2]->ActiveSelf());

    // The keys mix the kit's own with a plain game key, "Level", and "Orvant.Level" is still set
    // from above. Saving first makes sure the reset has stored values to remove.
    Engine::PlayerPrefs::SetInt("OrvantGDPR", 1);
    Engine::PlayerPrefs::SetInt("Orvant.Cmp.FormNum", 3);
    Engine::PlayerPrefs::SetInt("Level", 12);
    Engine::PlayerPrefs::Save();
    panel.ResetSaves();
    EXPECT_TRUE(Engine::Application::IsQuitting());
    // The store is closed before the checks, so that they look at what was saved and not at values
    // still held in memory.
    Engine::PlayerPrefs::Close();
    for (const char* key : {"OrvantGDPR", "Orvant.Cmp.FormNum", "Level", "Orvant.Level"})
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;

    // The handler turns a forced crash into an exception the test can catch. It is process-wide,
    // so it is removed again at the end to keep it away from later tests.
    Engine::Diagnostics::SetCrashHandler([](Engine::ForcedCrashCategory category) {
        throw std::runtime_error("crash " + std::to_string(int(category)));
    });
    EXPECT_THROW(panel.ForceException(), std::runtime_error);
    Engine::Diagnostics::SetCrashHandler(nullptr);
}

// Availability labels check their ad type for the panel's placement while the process-wide switch is on.
TEST_F(DebugPanelsTest, AvailabilityLabelsFollowTheAutoUpdateSwitch) {
    auto* go = Engine::GameObject::Create("DebugPanel");
    auto& panel = go->AddComponent<OrvantDebugPanel>();
    auto* labelObject = Engine::GameObject::CreateChild("Interstitial", go->GetTransform());
    auto& label = labelObject->AddComponent<AvailabilityLabel>();
    label._text = &labelObject->AddComponent<Engine::Text>();
    panel._availabilityLabelsByType.emplace_back(AdType::Interstitial, &label);
    auto* toggleObject = Engine::GameObject::CreateChild("Toggle", go->GetTransform());
    panel._adsStatusAutoUpdateToggle = &toggleObject->AddComponent<ToggleButton>();
    // One frame lets the panel connect the label to its ad type and bring the toggle in line with
    // the switch, which is on at this point.
    StepFrame();
    EXPECT_TRUE(panel._adsStatusAutoUpdateToggle->IsEnabled());
    // No ad layer here: nothing is available.
    EXPECT_EQ(label.Status(), AvailabilityStatus::NotAvailable);
    EXPECT_EQ(label._text->GetText(), "not available");
    EXPECT_EQ(label._text->GetColor(), Engine::Color(1, 0, 0, 1));
    panel.ToggleAdsStatusAutoUpdate();
    EXPECT_FALSE(OrvantDebugPanel::AutoUpdateAdsStatus());
    // A new check puts the label back to "unknown". It would return true, but with the switch off
    // the next frame must not run it, so the text stays as it is.
    label.Initialize([] { return true; });
    StepFrame();
    EXPECT_EQ(label._text->GetText(), "unknown") << "no update while the switch is off";
    // This turns updating on for the one label while the panel's switch is still off, and the next
    // frame then runs the check and shows the green text.
    label.SetAutoUpdatingEnabled(true);
    StepFrame();
    EXPECT_EQ(label._text->GetText(), "available");
    EXPECT_EQ(label._text->GetColor(), Engine::Color(0, 1, 0, 1));
}

// A drag of the debug button is kept across a restart; a plain tap opens the panel from its template.
TEST_F(DebugPanelsTest, TheDebugButtonKeepsItsDraggedPlaceAndATapOpensThePanel) {
    int opened = 0;
    Engine::Templates::Register("Debug/Panel", [&](Engine::Scene& scene) {
        ++opened;
        return Engine::GameObject::Create("DebugPanel", &scene);
    });
    // Builds the button on a fresh canvas at (50, 60) with a size of 100 by 100. It is called
    // twice so that the second button stands for the one made after a restart.
    auto makeButton = [] {
        auto& canvas = Engine::Testing::MakeCanvas();
        auto& rect = Engine::Testing::MakeRect("DebugButton", canvas, {0, 0}, {0, 0}, {50, 60}, {100, 100});
        auto& widget = rect.GetGameObject().AddComponent<DebugWidget>();
        widget._debugPanelTemplate = "Debug/Panel";
        return &widget;
    };
    DebugWidget* widget = makeButton();
    Engine::PointerEventData event;
    widget->OnPointerDown(event);
    widget->OnPointerUp(event);
    EXPECT_EQ(opened, 1);
    // The pointer goes down and up as in the tap above, but with a drag between. The delta (30,
    // -20) moves the button from (50, 60) to (80, 40), and the release must save that place
    // without raising the opened count to 2.
    widget->OnPointerDown(event);
    event.SetDelta({30, -20});
    widget->OnBeginDrag(event);
    widget->OnDrag(event);
    widget->OnPointerUp(event);
    EXPECT_EQ(opened, 1) << "a drag opens nothing";
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(DebugWidget::PositionXKey), 80.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(DebugWidget::PositionYKey), 40.0f);

    // The root is the canvas, so the first button goes with everything around it. Closing the
    // preferences as well means the second button can find its place just from saved data.
    Engine::Object::DestroyImmediate(&widget->GetGameObject().GetTransform().Root().GetGameObject());
    Engine::PlayerPrefs::Close();
    DebugWidget* again = makeButton();
    EXPECT_EQ(again->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Engine::Vector2(80, 40));
    Engine::PlayerPrefs::DeleteAll();
    // Switching the object off and on makes the widget look up its place again. With the
    // preferences deleted it must return to (50, 60), where it was built, and not stay at (80,
    // 40).
    again->GetGameObject().SetActive(false);
    again->GetGameObject().SetActive(true);
    EXPECT_EQ(again->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Engine::Vector2(50, 60))
        << "no saved place: back where it was built";
}

// In a development build the debug module collects log lines, newest first, within its limit, for the
// console.
TEST_F(DebugPanelsTest, TheLogCollectorFeedsTheConsoleOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        // The second pass needs a fresh locator and an empty log, or bindings and lines from the
        // first would carry over. The build flag is set before the installer is added, because the
        // installer reads it when it installs.
        Orvant::ResetStatics();
        OrvantDebug::CleanLog();
        Engine::Application::SetDevelopmentBuild(development);
        Orvant::ServiceLocator().AddInstaller(std::make_shared<DebugInstaller>());
        auto collector = Orvant::ServiceLocator().Resolve<OrvantDebug>();
        EXPECT_EQ(collector != nullptr, development);
        EXPECT_EQ(OrvantDebug::IsDebug(), development);
        auto* go = Engine::GameObject::Create("Console");
        auto& console = go->AddComponent<OrvantConsole>();
        console._text = &go->AddComponent<Engine::Text>();
        Engine::Log::Warning("first");
        Engine::Log::Warning("second");
        EXPECT_EQ(console._text->GetText(), development ? "second\nfirst\n" : "");
        // Each line is 499 characters, 500 with its line break, so twelve make 6000 and overrun
        // the limit; the log must then be exactly at its maximum. The letters run from a to l, so
        // a log that keeps the newest line in front starts with "lll".
        for (int i = 0; i < 12; ++i) Engine::Log::Warning(std::string(499, char('a' + i)));
        EXPECT_EQ(OrvantDebug::LOG().size(), development ? OrvantDebug::MaxLogLength : 0u);
        if (development) {
            EXPECT_EQ(OrvantDebug::LOG().substr(0, 3), "lll") << "newest first";
        }
        console.CleanConsole();
        EXPECT_EQ(console._text->GetText(), "");
        // Destroyed at once so that this pass's console is gone before the next one logs.
        Engine::Object::DestroyImmediate(go);
    }
}

// The frame-rate label refreshes once per period and keeps its text over a frame of no duration.
TEST_F(DebugPanelsTest, TheFrameRateLabel) {
    auto* go = Engine::GameObject::Create("Fps");
    auto& text = go->AddComponent<Engine::Text>();
    go->AddComponent<FpsCounter>();
    // A frame of 0.02 seconds gives 1 / 0.02 = 50. The following 0.05 frame alone would give 20
    // but falls within the same period, and a second of 0.04 frames gives 25.
    StepFrame(0.02f);
    EXPECT_EQ(text.GetText(), "50");
    StepFrame(0.05f);
    EXPECT_EQ(text.GetText(), "50") << "not yet a second later";
    StepSeconds(1.0f, 0.04f);
    EXPECT_EQ(text.GetText(), "25");
    // Frames of zero length offer nothing to divide by, so the last text has to survive them.
    StepFrames(5, 0.0f);
    EXPECT_EQ(text.GetText(), "25");
}

// The overlay's panel: its tabs open one at a time; the settings tab lists every module's view and the
// info tab the versions. Its button exists only in development builds.
TEST_F(DebugPanelsTest, TheOverlayPanelShowsTheModulesAndVersions) {
    DebugOverlay::RegisterTemplates();
    auto& canvas = Engine::Testing::MakeCanvas();
    auto* root = Engine::Instantiate(DebugOverlay::DebugPanelAddress, &canvas);
    ASSERT_NE(root, nullptr);
    auto& panel = *root->GetComponent<OrvantDebugPanel>();
    StepFrame();
    EXPECT_EQ(panel._availabilityLabelsByType.size(), 3u);
    // Presses a direct child of the panel by name; the tab button is "Settings", its view
    // "SettingsView". A failed ASSERT leaves just this lambda, and the test itself goes on.
    auto press = [&](const char* name) {
        auto* button = root->GetTransform().Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_NE(button->GetGameObject().GetComponent<Engine::Button>(), nullptr) << name;
        button->GetGameObject().GetComponent<Engine::Button>()->Press();
    };
    // No frame is stepped after the press: the views must exist as soon as the tab opens, and must
    // be out of the list as soon as another tab is opened.
    press("Settings");
    auto* settings = panel._panels[2]->GetComponent<SettingsDebugInfo>();
    EXPECT_FALSE(panel._panels[0]->ActiveSelf());
    ASSERT_EQ(settings->Views().size(), DebugOverlay::SettingsViewAddresses().size());
    std::vector<std::string> names;
    for (auto& view : settings->Views()) names.push_back(view->GetGameObject().Name());
    // The names must come in the order of the overlay's own table, so adding or moving a view
    // there means changing this list and the index 2 used below for Logging.
    EXPECT_EQ(names, (std::vector<std::string>{"PrivacyPolicy", "ConsentManager", "Logging", "Analytics",
                                               "Advertising", "Zeptrix", "Firebase", "GameAnalytics",
                                               "Facebook", "AppsFlyer", "AppMetrica"}));
    EXPECT_EQ(settings->Views()[2]->_label->GetText(), "Log level: Warning");
    press("Info");
    EXPECT_TRUE(settings->Views().empty()) << "the views go when the tab closes";
    auto text = [&](const char* path) {
        return panel._panels[3]
            ->GetTransform()
            .Find(path)
            ->GetGameObject()
            .GetComponent<Engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("SdkVersion"), "Orvant SDK\n1.17.10");
    EXPECT_EQ(text("AppVersion"), "Version\n" + Engine::Application::Version());
    EXPECT_EQ(text("EngineVersion"), Engine::Application::EngineVersion());
    press("Close");
    // The panel's removal is checked after a frame, when the canvas should have no children left.
    StepFrame();
    EXPECT_EQ(canvas.ChildCount(), 0);

    for (bool development : {true, false}) {
        Engine::Application::SetDevelopmentBuild(development);
        // The Ref turns false once its object is destroyed, so it can be tested safely after the
        // button has removed itself, which a raw pointer could not. Two frames give the button
        // time to go in a release build.
        Engine::Ref<Engine::GameObject> button(Engine::Instantiate(DebugOverlay::DebugButtonAddress));
        StepFrames(2);
        EXPECT_EQ(bool(button), development);
    }
}

}  // namespace
