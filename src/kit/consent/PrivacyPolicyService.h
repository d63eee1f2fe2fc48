#pragma once
// The privacy-policy service (IPrivacyPolicyService, bound by the privacy
// module). InitializeGDPR is a start's consent flow: without a consent manager
// only the popup; with one, the consent information update, the form's load in
// the background (when consent is mutable), the popup, then the initial form.
// The popup shows while "OrvantGDPR" is not accepted or the TCF wording is
// needed, and closes once both are settled. Acceptances are flushed when written.
#include <memory>

#include "engine/scene/Ref.h"
#include "kit/consent/IConsentManager.h"
#include "kit/consent/IPrivacyPolicyService.h"
#include "kit/core/IInitObserver.h"
#include "kit/core/IResolvable.h"
#include "kit/core/PrivacyPolicySettings.h"
#include "kit/core/ServiceBases.h"
#include "kit/web/IWebPresenter.h"

namespace OrvantSDK {

class PrivacyPolicyService : public IPrivacyPolicyService, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IPrivacyPolicyService, IResolvable>;

    void ResolveDependencies(IServiceLocator& serviceLocator) override;

    std::string PrivacyPolicyLink() const override;
    std::string TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    Engine::Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;
    void AcceptTcfPrivacyPolicy() override;

private:
    Engine::Routine ShowGdpr();
    void Open(const std::string& url);

    std::shared_ptr<PrivacyPolicySettings> _privacyPolicySettings;
    std::shared_ptr<IConsentManager> _consentManager;
    std::shared_ptr<IWebPresenter> _webPresenter;
    std::shared_ptr<IInitObserver> _initObserver;
};

}  // namespace OrvantSDK
