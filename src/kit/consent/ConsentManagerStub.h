#pragma once
// Tests' consent manager: nothing to update, load or show; a test overrides what it asks.
#include "kit/consent/IConsentManager.h"

namespace OrvantSDK::Testing {

class ConsentManagerStub : public IConsentManager {
public:
    Engine::Event<>& OnConsentStatusUpdate() override { return _onConsentStatusUpdate; }
    std::string PluginVersion() const override { return "stub"; }
    bool IsUserConsentRequired() const override { return false; }
    bool IsUserConsentMutable() const override { return false; }
    bool IsConsentFormAvailable() const override { return false; }
    Engine::Routine Initialize() override { co_return; }
    Engine::Routine LoadConsentForm() override { co_return; }
    Engine::Routine ShowInitialConsentForm() override { co_return; }
    void TryShowUpdateConsentForm() override {}
    void ResetConsentStatus() override {}

private:
    Engine::Event<> _onConsentStatusUpdate;
};

}  // namespace OrvantSDK::Testing
