#pragma once
// Test support: the kit started as the host starts it, with the AppLovin MAX
// mediation over the scripted mediation SDK (the test plays the SDK's answers
// with Engine::Vendor::MaxSdkScript), test keys and ad unit ids, and a
// recording ad analytics service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkScript.h"
#include "kit/ads/AdsTestFixture.h"
#include "kit/ads/AdvertisingModuleConfiguration.h"
#include "kit/ads/AppLovinAdvertisingConfiguration.h"
#include "kit/ads/AppLovinAdvertisingServiceImplementor.h"
#include "kit/ads/FacebookAdsAdapterConfiguration.h"
#include "kit/ads/OrvantAdvertising.h"
#include "kit/consent/ConsentManagerStub.h"
#include "kit/core/Orvant.h"
#include "kit/core/SettingsReader.h"

namespace OrvantSDK::Testing {

inline const std::string SDK_KEY = "test-sdk-key";
inline const std::string BANNER_ID = "banner-unit";
inline const std::string INTERSTITIAL_ID = "interstitial-unit";
inline const std::string REWARDED_ID = "rewarded-unit";

class TestConsentManager : public ConsentManagerStub {
public:
    explicit TestConsentManager(bool isMutable) : _isMutable(isMutable) {}
    bool IsUserConsentMutable() const override { return _isMutable; }

private:
    bool _isMutable;
};

class AppLovinKitTest : public Engine::Testing::EngineTest {
public:
    using Sdk = Engine::Vendor::MaxSdk;
    using Script = Engine::Vendor::MaxSdkScript;
    using Format = Engine::Vendor::MaxAdFormat;

    void SetUp() override {
        EngineTest::SetUp();
        Orvant::ResetStatics();
        settings = std::make_shared<Settings>();
        settings->LoggingSettings().SetReleaseBuildLogLevel(LogLevel::Info);
        auto& core = settings->CoreSettings();
        core.SetIsPrivacyPolicyEnabled(false);
        core.SetIsAnalyticsEnabled(false);
        core.SetUseInAppWebPresenter(false);
        settings->AdvertisingSettings().SetIsAppLovinEnabled(true);
        SettingsReader keys("local-keys.json", true);
        settings->AppLovinSdkSettings().ReadSecrets(
            {{"_sdkKey", SDK_KEY},
             {"_adModulesSettings",
              {{{"_adType", 4}, {"_androidModuleId", BANNER_ID}},
               {{"_adType", 2}, {"_androidModuleId", INTERSTITIAL_ID}},
               {{"_adType", 1}, {"_androidModuleId", REWARDED_ID}}}}},
            keys);
        Settings::SetInstance(settings);
    }
    void TearDown() override {
        Orvant::ResetStatics();
        EngineTest::TearDown();
    }

    // What the ad layer's start-up hooks and the first scene do; then frames until the SDK's start is asked.
    void StartKit() {
        Orvant::ServiceLocator().Bind<IAnalyticsAdsService>().FromInstance(analytics);
        AdvertisingModuleConfiguration::Configure();
        AppLovinAdvertisingConfiguration::Configure();
        FacebookAdsAdapterConfiguration::Configure();
        Engine::GameObject::Create("Orvant")->AddComponent<Orvant>();
        StepFrames(3);
    }
    // The SDK reports its start (delivered at the next frame).
    void SdkStarts(bool success = true) {
        Script::SdkInitialized(success, "DE");
        StepFrame();
    }
    // Plays one SDK answer and delivers it.
    template <class F>
    void Answer(F play) {
        play();
        StepFrame();
    }
    static std::shared_ptr<AppLovinAdvertisingServiceImplementor> Service() {
        return Orvant::ServiceLocator().Resolve<AppLovinAdvertisingServiceImplementor>();
    }
    static int Calls(const std::string& name) { return int(Sdk::Calls(name).size()); }
    AdActionCallback Record() {
        return [this](AdActionResultType result) { answers.push_back(result); };
    }

    Engine::Testing::LogCapture log;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<RecordingAdsAnalytics> analytics = std::make_shared<RecordingAdsAnalytics>();
    std::vector<AdActionResultType> answers;
};

}  // namespace OrvantSDK::Testing
