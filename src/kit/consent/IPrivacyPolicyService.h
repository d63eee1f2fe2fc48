#pragma once
// The kit's privacy-policy service: opens the privacy policy and terms of use
// pages through the kit's web presenter.
namespace OrvantSDK {

class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
};

}  // namespace OrvantSDK
