#pragma once
// The consent manager over the consent platform (IConsentManager). At start-up
// the privacy module has it update the consent information, load the form in
// the background and, after the kit's own popup, show the initial form when the
// platform says consent is required. Later the game opens the update form
// (the platform's privacy options) from its settings screen; the banner is
// locked with AdLock while that form is shown. Every form closed without error
// is reported to the analytics user service as a consent choice (at once when
// the analytics module has started, else when it has), and counted in
// FormNumberKey (flushed when written).
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"
#include "engine/vendor/ConsentFormError.h"
#include "engine/vendor/ConsentPlatform.h"
#include "kit/analytics/IAnalyticsManager.h"
#include "kit/consent/CmpInfo.h"
#include "kit/consent/IConsentManager.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/IModulesInitializer.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class AdMobConsentManager : public IConsentManager, public std::enable_shared_from_this<AdMobConsentManager> {
public:
    using ServiceBases = ServiceBaseList<IConsentManager>;
    static constexpr const char* FormNumberKey = "Orvant.Cmp.FormNum";
    static constexpr const char* AdLock = "cmp lock";

    // Raised (process-wide) when an update form closes.
    static Engine::Event<>& CmpUpdateFormClosed();

    Engine::Event<>& OnConsentStatusUpdate() override { return _onConsentStatusUpdate; }
    std::string PluginVersion() const override { return Engine::Vendor::ConsentPlatform::Version; }
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;
    Engine::Routine Initialize() override;
    Engine::Routine LoadConsentForm() override;
    Engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;

    // The saved count of forms closed without error, plus one (1 when never saved).
    int FormNumber() const;
    void SetFormNumber(int value);

private:
    using Error = std::optional<Engine::Vendor::ConsentFormError>;
    Engine::Routine UpdateConsentStatus();
    Engine::Routine UpdateConsentForm();
    void OnInitializeConsentInfo(const Error& error);
    void OnConsentFormLoaded(std::shared_ptr<Engine::Vendor::ConsentForm> form, const Error& error);
    void OnCloseInitialConsentForm(const Error& error);
    void OnCloseUpdateConsentForm(const Error& error);
    // Logs a closed form ("AdMobConsentManager: <callback>:" and its error, or `beforeStatus` and the
    // status); true when it closed without error.
    bool LogFormClosed(const std::string& callback, const char* beforeStatus, const Error& error);
    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType module);
    void Log(const std::string& text);
    std::shared_ptr<IAnalyticsManager> AnalyticsManager();
    std::shared_ptr<IModulesInitializer> ModulesInitializer();
    std::shared_ptr<IInitObserver> InitObserver();

    Engine::Event<> _onConsentStatusUpdate;
    std::shared_ptr<Engine::Vendor::ConsentForm> _consentForm;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isInitialConsentFormPassed = false;
    bool _isFirstFormLoading = true;
    bool _isUpdateConsentFormShowing = false;
    CmpInfo _currentCmpFormInfo;
    std::optional<CmpInfo> _cachedCmpFormInfo;
    bool _isInitialized = false;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IModulesInitializer> _modulesInitializer;
    std::shared_ptr<IInitObserver> _initObserver;
    Engine::Subscription _moduleInitialized;
};

}  // namespace OrvantSDK
