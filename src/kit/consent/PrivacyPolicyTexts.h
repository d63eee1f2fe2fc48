#pragma once
// The texts of the kit's privacy popup, in the constructor's order: header,
// default description, TCF description, privacy policy link text, terms of
// use link text, accept button, default-to-TCF description.
#include <string>

namespace OrvantSDK {

class PrivacyPolicyTexts {
public:
    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                       std::string acceptButton, std::string defaultToTcfDescription)
        : Header(std::move(header)),
          DefaultDescription(std::move(defaultDescription)),
          TcfDescription(std::move(tcfDescription)),
          PrivacyPolicyLinkText(std::move(privacyPolicyLinkText)),
          TermsOfUseLinkText(std::move(termsOfUseLinkText)),
          AcceptButton(std::move(acceptButton)),
          DefaultToTcfDescription(std::move(defaultToTcfDescription)) {}

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;
    std::string DefaultToTcfDescription;
};

}  // namespace OrvantSDK
