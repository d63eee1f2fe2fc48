#pragma once
// The texts of the kit's privacy popup, in the constructor's order: header,
// default description, TCF description, privacy policy link text, terms of
// use link text, accept button, default-to-TCF description. Each of the first
// six that is empty or blank is logged as an error naming the argument and kept
// as given; a blank default-to-TCF description becomes the TCF description.
// Defaults() gives the kit's own English texts.
#include <string>

namespace OrvantSDK {

class PrivacyPolicyTexts {
public:
    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                       std::string acceptButton, std::string defaultToTcfDescription);

    static PrivacyPolicyTexts Defaults();
    // Not empty and not only blanks.
    static bool IsTextValid(const std::string& text);

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;
    std::string DefaultToTcfDescription;
};

}  // namespace OrvantSDK
