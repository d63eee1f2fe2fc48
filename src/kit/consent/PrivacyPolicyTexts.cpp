/*
 * Builds and checks the set of texts for the privacy popup. The constructor passes the first six
 * texts through Checked, which reports a blank one but does not replace it, while the last text
 * has a fallback of its own. Defaults joins shared paragraphs into a complete set through the same
 * constructor.
 */
#include "kit/consent/PrivacyPolicyTexts.h"

#include <cctype>

#include "kit/core/Orvant.h"

namespace OrvantSDK {

namespace {
// Returns the very reference it was given, so it can sit inside the initialiser list; without a
// logger a blank text passes unreported.
const std::string& Checked(const std::string& text, const char* argument) {
    if (!PrivacyPolicyTexts::IsTextValid(text))
        if (auto logger = Orvant::Logger())
            logger->LogError(std::string("Invalid text! Argument: ") + argument);
    return text;
}

constexpr const char* READ_TERMS =
    "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, "
    "which "
    "explains what information of yours we process, how we process your information, the privacy rights "
    "available to you, and instructions on exercising such privacy rights.\n\n";
constexpr const char* SELECT_CHOICES =
    "Tap the \u201c"
    "Continue\u201d button to select your privacy choices before you start the game. You can change your "
    "selection later in the Privacy Settings section in the game settings menu.\n\n"
    "By tapping the \u201c"
    "Continue\u201d button and setting up your privacy choices, you confirm that you acknowledge and accept "
    "our Terms of Use and Privacy Policy.";
}  // namespace

// TcfDescription must stay declared before DefaultToTcfDescription in the class: members are
// initialised in declaration order, and the fallback copies the finished TcfDescription member.
PrivacyPolicyTexts::PrivacyPolicyTexts(std::string header, std::string defaultDescription,
                                       std::string tcfDescription, std::string privacyPolicyLinkText,
                                       std::string termsOfUseLinkText, std::string acceptButton,
                                       std::string defaultToTcfDescription)
    : Header(Checked(header, "header")),
      DefaultDescription(Checked(defaultDescription, "defaultDescription")),
      TcfDescription(Checked(tcfDescription, "tcfDescription")),
      PrivacyPolicyLinkText(Checked(privacyPolicyLinkText, "privacyPolicyLinkText")),
      TermsOfUseLinkText(Checked(termsOfUseLinkText, "termsOfUseLinkText")),
      AcceptButton(Checked(acceptButton, "acceptButton")),
      DefaultToTcfDescription(IsTextValid(defaultToTcfDescription) ? std::move(defaultToTcfDescription)
                                                                   : TcfDescription) {}

// Stops at the first byte that is not white space: " \t" is invalid, " a" is valid. The bytes are
// read as unsigned because std::isspace is undefined for negative values, which UTF-8 bytes can
// give as plain char.
bool PrivacyPolicyTexts::IsTextValid(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return true;
    return false;
}

PrivacyPolicyTexts PrivacyPolicyTexts::Defaults() {
    // The shared paragraphs are plain character pointers, so one side of each join is made a
    // std::string first.
    return PrivacyPolicyTexts(
        "Thanks for choosing this game",
        std::string(READ_TERMS) +
            "By tapping the \u201c"
            "Continue\u201d button, you confirm that you acknowledge and accept our Terms of Use and Privacy "
            "Policy.",
        std::string(READ_TERMS) + SELECT_CHOICES, "Privacy Policy", "Terms of Use", "Continue",
        std::string(
            "To be consistent with data protection laws in the EU, we are asking you to take a moment to "
            "review our Terms of Use, which sets out the terms of use of this game, and our Privacy "
            "Policy, which explains what information of yours we process, how we process your "
            "information, the privacy rights available to you, and instructions on exercising such "
            "privacy rights.\n\n") +
            SELECT_CHOICES);
}

}  // namespace OrvantSDK
