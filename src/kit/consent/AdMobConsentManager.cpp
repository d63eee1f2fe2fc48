/*
 * Drives the consent platform through routines that start a request and then wait, frame by frame,
 * until a callback changes a flag. Initialize updates the consent status, LoadConsentForm fetches
 * a form, and the initial and update paths each show one and wait for its close callback. Both
 * close callbacks meet in TrySendCurrentCmpInfo, which completes the current record, advances the
 * saved form number and sends the record or holds it until the analytics module starts. The flags
 * also keep requests from overlapping, so each path that sets one has to clear it.
 */
#include "kit/consent/AdMobConsentManager.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/ads/OrvantAdvertising.h"
#include "kit/core/AppUtility.h"
#include "kit/core/IRoutineRunner.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

using Engine::Vendor::ConsentPlatform;
using Engine::Vendor::ConsentStatus;

namespace {
std::string StatusName() {
    return Engine::Vendor::ConsentStatusName(ConsentPlatform::Status());
}
}  // namespace

// The event is a function-local static: it is built on first use and shared by successive
// managers.
Engine::Event<>& AdMobConsentManager::CmpUpdateFormClosed() {
    static Engine::Event<> event;
    return event;
}

void AdMobConsentManager::Log(const std::string& text) {
    if (auto logger = Orvant::Logger()) logger->LogInfo(text);
}

// This getter and the two below resolve on first use and keep the result. A null result is not
// kept, so a service bound later is still found by the next call.
std::shared_ptr<IAnalyticsManager> AdMobConsentManager::AnalyticsManager() {
    if (!_analyticsManager) _analyticsManager = Orvant::ServiceLocator().Resolve<IAnalyticsManager>();
    return _analyticsManager;
}
std::shared_ptr<IModulesInitializer> AdMobConsentManager::ModulesInitializer() {
    if (!_modulesInitializer) _modulesInitializer = Orvant::ServiceLocator().Resolve<IModulesInitializer>();
    return _modulesInitializer;
}
std::shared_ptr<IInitObserver> AdMobConsentManager::InitObserver() {
    if (!_initObserver) _initObserver = Orvant::ServiceLocator().Resolve<IInitObserver>();
    return _initObserver;
}

bool AdMobConsentManager::IsUserConsentRequired() const {
    return ConsentPlatform::Status() == ConsentStatus::Required;
}

// A choice can be changed once given (Obtained) or while still owed (Required). With the status
// Unknown this is false, which is why UpdateConsentForm refreshes the status before asking.
bool AdMobConsentManager::IsUserConsentMutable() const {
    auto status = ConsentPlatform::Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::Required;
}

// Both halves are needed: the platform's answer alone does not show that this manager's last load
// succeeded.
bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _consentForm && ConsentPlatform::IsConsentFormAvailable();
}

int AdMobConsentManager::FormNumber() const {
    return Engine::PlayerPrefs::GetInt(FormNumberKey, 1);
}

void AdMobConsentManager::SetFormNumber(int value) {
    Engine::PlayerPrefs::SetInt(FormNumberKey, value);
    Engine::PlayerPrefs::Save();
}

Engine::Routine AdMobConsentManager::Initialize() {
    if (_isInitialized) co_return;
    // Set before the first wait, so a second call returns at once, even while the first is still
    // waiting for the platform.
    _isInitialized = true;
    auto observer = InitObserver();
    float start = observer ? observer->CurrentTime() : 0.0f;
    Log("Start initializing AdMobConsentManager");
    // Subscribed before the update starts, so that the analytics module cannot finish unnoticed
    // during the wait.
    if (auto modules = ModulesInitializer())
        _moduleInitialized = modules->OnModuleInitialized().Subscribe(
            [this](ModuleType module) { OnModuleInitialized(module); });
    // The platform stand-in always answers on the main thread: nothing to switch on.
    auto update = UpdateConsentStatus();
    co_await std::move(update);
    if (observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_init_time", start, false);
}

// A caller that arrives during a running update starts no second one; it waits on the same flag
// and ends with the first.
Engine::Routine AdMobConsentManager::UpdateConsentStatus() {
    if (!_isConsentInfoLoading) {
        _isConsentInfoLoading = true;
        // The platform's answer may come after the manager is gone. The weak pointer neither keeps
        // the manager alive nor lets the callback touch a dead one; a late answer is simply
        // dropped.
        std::weak_ptr<AdMobConsentManager> weak = weak_from_this();
        ConsentPlatform::Update(false, [weak](Error error) {
            if (auto self = weak.lock()) self->OnInitializeConsentInfo(error);
        });
    }
    while (_isConsentInfoLoading) co_await Engine::NextFrame();
}

void AdMobConsentManager::OnInitializeConsentInfo(const Error& error) {
    // Cleared on failure as well as success, otherwise UpdateConsentStatus would wait forever.
    _isConsentInfoLoading = false;
    if (error)
        Log(std::string("AdMobConsentManager: OnInitializeConsentInfo: Failed with") +
            fmt::format("ErrorCode: {} and Message: {}", error->ErrorCode, error->Message));
    else
        Log("AdMobConsentManager: OnInitializeConsentInfo: " +
            fmt::format("Success with Status: {}", StatusName()));
    // A choice already obtained, for instance in an earlier run, counts as the initial form having
    // passed. Any other status sets the flag back to false.
    _isInitialConsentFormPassed = ConsentPlatform::Status() == ConsentStatus::Obtained;
}

Engine::Routine AdMobConsentManager::LoadConsentForm() {
    // Holds a value only in the call that starts the first load, so later loads and callers that
    // join a running one record no load time.
    std::optional<float> start;
    if (!_isConsentFormLoading) {
        if (_isFirstFormLoading) {
            _isFirstFormLoading = false;
            if (auto observer = InitObserver()) start = observer->CurrentTime();
        }
        Log("AdMobConsentManager: Start loading consent form");
        _isConsentFormLoading = true;
        std::weak_ptr<AdMobConsentManager> weak = weak_from_this();
        ConsentPlatform::LoadConsentForm(
            [weak](std::shared_ptr<Engine::Vendor::ConsentForm> form, Error error) {
                if (auto self = weak.lock()) self->OnConsentFormLoaded(std::move(form), error);
            });
    }
    while (_isConsentFormLoading) co_await Engine::NextFrame();
    if (start)
        if (auto observer = InitObserver())
            observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_form_load_time", *start,
                                            false);
}

void AdMobConsentManager::OnConsentFormLoaded(std::shared_ptr<Engine::Vendor::ConsentForm> form,
                                              const Error& error) {
    // A failed load also drops the form held from an earlier load, so IsConsentFormAvailable then
    // reports false.
    _consentForm = error ? nullptr : std::move(form);
    _isConsentFormLoading = false;
    if (error)
        Log("AdMobConsentManager: OnConsentFormLoaded: Form failed to load: " +
            fmt::format("Code: {} ", error->ErrorCode) + "Message: " + error->Message + " " +
            fmt::format("ConsentStatus: {}", StatusName()));
    else
        Log("AdMobConsentManager: OnConsentFormLoaded: " +
            fmt::format("Success with ConsentStatus: {}", StatusName()));
}

Engine::Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (ConsentPlatform::Status() != ConsentStatus::Required || _isInitialConsentFormPassed) co_return;
    // A form already loaded in the background is used as it is. If that load is still running,
    // LoadConsentForm joins it.
    if (!IsConsentFormAvailable()) {
        auto load = LoadConsentForm();
        co_await std::move(load);
    }
    // Checked again because the load may have failed; returning here lets start-up go on without a
    // form.
    if (!IsConsentFormAvailable()) co_return;
    auto observer = InitObserver();
    float start = observer ? observer->CurrentTime() : 0.0f;
    // The record takes its number and its start time here, right before the form is shown, so the
    // time measured later covers the showing and not the load.
    _currentCmpFormInfo = CmpInfo(FormNumber());
    std::weak_ptr<AdMobConsentManager> weak = weak_from_this();
    ConsentPlatform::ShowPrivacyOptionsForm([weak](Error error) {
        if (auto self = weak.lock()) self->OnCloseInitialConsentForm(error);
    });
    while (!_isInitialConsentFormPassed) co_await Engine::NextFrame();
    // The wait for the player passes true as its last argument, where the platform's own steps
    // pass false.
    if (observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_consent_time", start, true);
}

bool AdMobConsentManager::LogFormClosed(const std::string& callback, const char* beforeStatus,
                                        const Error& error) {
    std::string head = "AdMobConsentManager: " + callback + ":";
    if (error) {
        Log(head + " " + fmt::format("Code: {} ", error->ErrorCode) + "Message: " + error->Message +
            fmt::format("ConsentStatus: {}", StatusName()));
        return false;
    }
    // With " " the text reads "OnCloseInitialConsentForm: ConsentStatus: ..."; with "" the status
    // follows the colon directly.
    Log(head + beforeStatus + fmt::format("ConsentStatus: {}", StatusName()));
    return true;
}

void AdMobConsentManager::OnCloseInitialConsentForm(const Error& error) {
    // Set before the error is looked at: ShowInitialConsentForm waits on this flag, and a form
    // that fails must end the wait too.
    _isInitialConsentFormPassed = true;
    if (LogFormClosed("OnCloseInitialConsentForm", " ", error)) TrySendCurrentCmpInfo();
}

void AdMobConsentManager::TrySendCurrentCmpInfo() {
    if (auto utility = Orvant::ServiceLocator().Resolve<AppUtility>()) {
        // Read after the form has closed, so the strings are those in force after the player's
        // answer. Without the utility the record keeps its empty strings.
        _currentCmpFormInfo.SetTcfString(utility->GetCachedStringValue(ConsentPlatform::TC_STRING_KEY));
        _currentCmpFormInfo.SetAdditionalConsents(
            utility->GetCachedStringValue(ConsentPlatform::ADDITIONAL_CONSENT_KEY));
    }
    // Seconds between the record's creation and now: made at 12.5 and closed at 20.0 gives 7.5.
    _currentCmpFormInfo.SetTime(float(Engine::Time::RealtimeSinceStartup()) -
                                _currentCmpFormInfo.RealtimeSinceStartup());
    // The record already holds its own number, so it is not affected: the first form is reported
    // as 1 and leaves 2 saved for the next.
    SetFormNumber(FormNumber() + 1);
    auto modules = ModulesInitializer();
    if (modules && modules->IsModuleInitialized(ModuleType::Analytics)) {
        if (auto manager = AnalyticsManager())
            if (auto users = manager->AnalyticsUserService()) users->SendCmpClosed(_currentCmpFormInfo);
    } else {
        // Kept for OnModuleInitialized, which sends it when the analytics module reports its
        // start.
        _cachedCmpFormInfo = _currentCmpFormInfo;
    }
}

void AdMobConsentManager::OnModuleInitialized(ModuleType module) {
    if (module != ModuleType::Analytics) return;
    // One start of the analytics module is all that is awaited; from then on TrySendCurrentCmpInfo
    // finds the module initialized and sends directly.
    _moduleInitialized.Unsubscribe();
    if (!_cachedCmpFormInfo) return;
    auto manager = AnalyticsManager();
    auto users = manager ? manager->AnalyticsUserService() : nullptr;
    if (!users) return;
    // Copied and cleared before sending, so the held record is already gone while the receivers
    // run and cannot be sent twice.
    CmpInfo info = *_cachedCmpFormInfo;
    _cachedCmpFormInfo.reset();
    users->SendCmpClosed(info);
}

// Returns without waiting for the form. Without a routine runner the request has no effect.
void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (auto runner = Orvant::ServiceLocator().Resolve<IRoutineRunner>()) runner->Run(UpdateConsentForm());
}

Engine::Routine AdMobConsentManager::UpdateConsentForm() {
    if (_isUpdateConsentFormShowing) co_return;
    // Claimed before the first wait, so a second request made while this one is loading or showing
    // ends at the check above.
    _isUpdateConsentFormShowing = true;
    if (ConsentPlatform::Status() == ConsentStatus::Unknown) {
        auto update = UpdateConsentStatus();
        co_await std::move(update);
    }
    if (!IsUserConsentMutable()) {
        // Each early exit has to release the flag; left set, it would turn away every later
        // request.
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    // Loads anew even when a form is already held, and the result replaces the held one.
    auto load = LoadConsentForm();
    co_await std::move(load);
    if (!IsConsentFormAvailable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    // Sent only once a form is ready, with the same number that the record below carries, so the
    // try and the resulting choice can be matched.
    if (auto manager = AnalyticsManager())
        if (auto users = manager->AnalyticsUserService()) users->SendTryShowUpdateCmp(FormNumber());
    _currentCmpFormInfo = CmpInfo(FormNumber());
    // Taken after the last early exit, so each lock is matched by the unlock at the end of the
    // routine.
    OrvantAdvertising::LockAd(AdType::Banner, AdLock);
    std::weak_ptr<AdMobConsentManager> weak = weak_from_this();
    ConsentPlatform::ShowPrivacyOptionsForm([weak](Error error) {
        if (auto self = weak.lock()) self->OnCloseUpdateConsentForm(error);
    });
    while (_isUpdateConsentFormShowing) co_await Engine::NextFrame();
    OrvantAdvertising::UnlockAd(AdType::Banner, AdLock);
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const Error& error) {
    // Ends the wait in UpdateConsentForm, with or without an error. Both events are raised in
    // either case too, while only a close without error is counted and reported. The banner is
    // still locked when the handlers run, because the routine unlocks it only after this callback.
    _isUpdateConsentFormShowing = false;
    _onConsentStatusUpdate.Invoke();
    CmpUpdateFormClosed().Invoke();
    // No blank before the status here: the kit's text.
    if (LogFormClosed("OnCloseUpdateConsentForm", "", error)) TrySendCurrentCmpInfo();
}

void AdMobConsentManager::ResetConsentStatus() {
    // Resets the platform's information only: the held form, the flags here and the saved form
    // number stay as they are.
    ConsentPlatform::ResetConsentInformation();
}

}  // namespace OrvantSDK
