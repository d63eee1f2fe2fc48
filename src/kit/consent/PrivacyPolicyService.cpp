/*
 * Keeps the player's acceptances as integers in PlayerPrefs and runs the start-up consent flow as
 * coroutines. InitializeGDPR resolves the consent manager and the observer first, because ShowGdpr
 * and IsTcfGdprNeeded read those members. ShowGdpr gets no direct answer from the popup: it checks
 * the stored flags once a frame, and the two Accept methods end its wait by writing them.
 */
#include "kit/consent/PrivacyPolicyService.h"

#include "engine/scene/Templates.h"
#include "engine/scene/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "kit/consent/PrivacyPolicyConstants.h"
#include "kit/core/IRoutineRunner.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

namespace {
void Accept(const char* key) {
    Engine::PlayerPrefs::SetInt(key, 1);
    Engine::PlayerPrefs::Save();
}
}  // namespace

void PrivacyPolicyService::ResolveDependencies(IServiceLocator& serviceLocator) {
    _privacyPolicySettings = serviceLocator.Resolve<PrivacyPolicySettings>();
}

std::string PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->AndroidPrivacyPolicyLink() : std::string();
}

std::string PrivacyPolicyService::TermsOfUseLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->AndroidTermsLink() : std::string();
}

bool PrivacyPolicyService::IsGdprAccepted() const {
    return Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::GdprKey, 0) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return Engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::TcfGdprKey, 0) != 0;
}

bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    // False until InitializeGDPR has resolved a consent manager. With mutable consent and a stored
    // 0 it is true, and it turns false as soon as AcceptTcfPrivacyPolicy writes 1.
    return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    Accept(PrivacyPolicyConstants::GdprKey);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    Accept(PrivacyPolicyConstants::TcfGdprKey);
}

void PrivacyPolicyService::Open(const std::string& url) {
    // Resolved at each page: a presenter is a component of the kit object and may be gone.
    _webPresenter = Orvant::ServiceLocator().Resolve<IWebPresenter>();
    if (_webPresenter) _webPresenter->Show(url);
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() {
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() {
    Open(TermsOfUseLink());
}

Engine::Routine PrivacyPolicyService::InitializeGDPR() {
    auto& locator = Orvant::ServiceLocator();
    _consentManager = locator.Resolve<IConsentManager>();
    _initObserver = locator.Resolve<IInitObserver>();
    if (!_consentManager) {
        auto gdpr = ShowGdpr();
        co_await std::move(gdpr);
        co_return;
    }
    auto consent = _consentManager;  // kept for the whole flow
    auto initialize = consent->Initialize();
    co_await std::move(initialize);
    // Asked only after the update above has ended. The load goes to the runner instead of being
    // awaited, so the popup can appear while the form is still loading.
    if (consent->IsUserConsentMutable())
        if (auto runner = locator.Resolve<IRoutineRunner>()) runner->Run(consent->LoadConsentForm());
    auto gdpr = ShowGdpr();
    co_await std::move(gdpr);
    auto form = consent->ShowInitialConsentForm();
    co_await std::move(form);
}

Engine::Routine PrivacyPolicyService::ShowGdpr() {
    // Both conditions must hold: a stored GdprKey of 1 with TcfGdprKey 0 and mutable consent is
    // not settled, so a player who accepted earlier sees the popup again.
    auto settled = [this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); };
    if (settled()) co_return;
    if (auto logger = Orvant::Logger()) logger->LogInfo("Request GDPR");
    float start = _initObserver ? _initObserver->CurrentTime() : 0.0f;
    std::string address =
        _privacyPolicySettings ? _privacyPolicySettings->PrivacyPolicyTemplate() : std::string();
    Engine::GameObject* created = Engine::Templates::Has(address) ? Engine::Instantiate(address) : nullptr;
    if (!created) {
        // Waiting for a popup that cannot show would hold the start-up for ever.
        if (auto logger = Orvant::Logger())
            logger->LogError("Privacy popup template '" + address +
                             "' is missing: the popup cannot be shown.");
        // Nothing is stored here, so the acceptance stays open and a later start asks again;
        // InitializeGDPR goes on to the form.
        co_return;
    }
    Engine::Ref<Engine::GameObject> popup(created);
    while (!settled()) co_await Engine::NextFrame();
    // Tested again because the wait spans frames in which the popup may have been destroyed.
    if (popup) Engine::Object::Destroy(popup.Get());
    if (_initObserver)
        _initObserver->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", start, true);
}

}  // namespace OrvantSDK
