#pragma once
// The consent tests' kit: a fresh data directory, the kit's settings with the
// privacy popup and the consent form switched on (analytics, ads and the in-app
// presenter off), the popup's template, and a start of the kit object with the
// privacy hooks the host runs. Restart() forgets the process (the kit's statics
// and the consent platform's memory) and keeps the data directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/vendor/ConsentPlatform.h"
#include "kit/consent/AdMobConfiguration.h"
#include "kit/consent/PrivacyPolicyController.h"
#include "kit/consent/PrivacyPolicyModuleConfiguration.h"
#include "kit/consent/PrivacyPolicyTemplate.h"
#include "kit/core/Orvant.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK::Testing {

class ConsentTestScene : public Engine::Testing::EngineTest {
protected:
    using Platform = Engine::Vendor::ConsentPlatform;
    using Answer = Engine::Vendor::ConsentAnswer;
    using Status = Engine::Vendor::ConsentStatus;
    static constexpr const char* ACCEPT_BUTTON =
        "PrivacyPolicyPopup/SafeArea/PortraitWindow/Popup/AcceptButton";

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(dir.Path());
        Orvant::ResetStatics();
        settings = std::make_shared<Settings>();
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        core.SetIsAnalyticsEnabled(false);
        core.SetIsAdvertisingEnabled(false);
        core.SetUseInAppWebPresenter(false);
        SettingsReader reader("test settings");
        settings->PrivacyPolicySettings().Read({{"_privacyPolicyTemplate", PrivacyPolicyTemplate::ADDRESS},
                                                {"_androidPrivacyPolicyLink", "https://example.com/privacy"},
                                                {"_androidTermsLink", "https://example.com/terms"},
                                                {"_useAdMobConsentForn", true}},
                                               reader);
        Settings::SetInstance(settings);
        PrivacyPolicyTemplate::Register();
    }
    void TearDown() override {
        _initialized = {};
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }

    // The first scene's kit object and the hooks after it; the start-up routine runs from the next frame.
    void Start() {
        Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
        PrivacyPolicyModuleConfiguration::Configure();
        AdMobConfiguration::Configure();
        _initialized = Orvant::OnInitialized().Subscribe([this] { initialized = true; });
    }
    // A new process on the same data directory.
    void Restart() {
        for (const char* name : {"Orvant", "PrivacyPolicyPopup"})
            if (auto* go = Engine::GameObject::Find(name)) Engine::Object::DestroyImmediate(go);
        _logMark = log.Lines().size();
        _initialized = {};
        initialized = false;
        Orvant::ResetStatics();
        Platform::Reset();
        Settings::SetInstance(settings);
        Engine::PlayerPrefs::Close();
        Engine::PlatformPreferences::Close();
    }

    Engine::GameObject* Popup() { return Engine::GameObject::Find("PrivacyPolicyPopup"); }
    void TapContinue() {
        auto* go = Engine::GameObject::Find(ACCEPT_BUTTON);
        ASSERT_NE(go, nullptr) << "no popup";
        go->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // The kit's log lines that contain `what`.
    std::vector<std::string> KitLines(const std::string& what) const {
        std::vector<std::string> out;
        for (size_t i = _logMark; i < log.Lines().size(); ++i)
            if (const auto& line = log.Lines()[i];
                (line.text.find("Orvant:") != std::string::npos && line.text.find(what) != std::string::npos))
                out.push_back(line.text);
        return out;
    }
    static int Shows() { return int(Platform::Calls("ShowPrivacyOptionsForm").size()); }
    static std::string PlatformText(const char* key) {
        return Engine::PlatformPreferences::Store().GetString(key);
    }

    Engine::Testing::TempDirectory dir;
    Engine::Testing::LogCapture log;
    std::shared_ptr<Settings> settings;
    bool initialized = false;

private:
    Engine::Subscription _initialized;
    size_t _logMark = 0;
};

}  // namespace OrvantSDK::Testing
