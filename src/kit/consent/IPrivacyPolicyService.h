#pragma once
// The kit's privacy-policy service: the popup's acceptance, the consent flow of
// a start, and the privacy policy and terms of use pages (through the kit's web
// presenter).
#include <string>

#include "engine/scene/Routine.h"

namespace OrvantSDK {

class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;
    virtual std::string PrivacyPolicyLink() const = 0;
    virtual std::string TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    // Not accepted, and a consent manager is present and reports consent mutable.
    virtual bool IsTcfGdprNeeded() const = 0;
    // The consent flow of a start: the consent information update, the popup, the consent form.
    virtual Engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

}  // namespace OrvantSDK
