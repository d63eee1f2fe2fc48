#pragma once
// The privacy popup's object template (ADDRESS, the shipped settings'
// `_privacyPolicyTemplate`): a canvas on top of everything with the
// PrivacyPolicyController, its safe-area rectangle "SafeArea", and under it the
// two windows "PortraitWindow" and "LandscapeWindow", each a dialog box "Popup"
// with "Icon", "Header", "Description", the link buttons "PrivacyPolicyLink" and
// "TermsOfUseLink" and the button "AcceptButton" (a script taps
// "PrivacyPolicyPopup/SafeArea/PortraitWindow/Popup/AcceptButton").
namespace OrvantSDK {

class PrivacyPolicyTemplate {
public:
    static constexpr const char* ADDRESS = "Orvant/PrivacyPolicyPopup";
    static void Register();
};

}  // namespace OrvantSDK
