#pragma once
// The stand-in of the consent platform (the user-messaging platform that asks
// for advertising consent): the consent information update, the consent form's
// load, the privacy-options form and the reset, as the kit calls them.
//
// - State: the consent status is kept in the phone's platform preferences
//   (Engine::PlatformPreferences, key STATUS_KEY), so an obtained consent
//   survives a restart; a new process reads it back (Unknown when none is kept).
// - Update: the status becomes NotRequired outside the consent region, else it
//   stays Obtained when it was, or becomes Required. A failing update (the
//   profile's updateFails, or no network) keeps the stored status.
// - A form is available after a successful update in the consent region; its
//   load fails without one, with the profile's formLoadFails, or offline.
// - Show: the form stays up until the player answers (the profile's answer, or
//   Answer from the input script or a test). Accept and refuse obtain the
//   consent and write the TCF strings into the platform preferences (flushed);
//   close leaves everything as it was.
// - Every answer reaches its callback on a later frame (through the main-thread
//   queue), never inside the call.
//
// Every call is kept in the journal and written to the trace as kind "consent"
// with event "sdk".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/vendor/ConsentFormError.h"
#include "engine/vendor/ConsentPlatformProfile.h"
#include "engine/vendor/ConsentStatus.h"

namespace Engine::Vendor {

// A loaded consent form.
struct ConsentForm {
    int Number = 0;
};

class ConsentPlatform {
public:
    static constexpr const char* Version = "2.1.0";
    static constexpr const char* STATUS_KEY = "ConsentPlatform.ConsentStatus";
    static constexpr const char* TC_STRING_KEY = "IABTCF_TCString";
    static constexpr const char* ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent";
    static constexpr const char* GDPR_APPLIES_KEY = "IABTCF_gdprApplies";
    // The TCF strings an accept and a refuse write.
    static constexpr const char* ACCEPT_TC_STRING =
        "CQJOLVOAQJOLVOAAAAENBJFgAP_gAAAAAAAAIkMB4AFQAOABAAC0AIgAXAA";
    static constexpr const char* ACCEPT_ADDITIONAL_CONSENT = "2~70.89.93.108.122.149.196.259.311~dv.";
    static constexpr const char* REFUSE_TC_STRING = "CQJOLVOAQJOLVOAAAAENBJFgAAAAAAAAAAAAAAAAAAAA";
    static constexpr const char* REFUSE_ADDITIONAL_CONSENT = "2~~dv.";

    using Callback = std::function<void(std::optional<ConsentFormError>)>;
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentFormError>)>;

    struct Call {
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    // The platform as the kit calls it.
    static void Update(bool tagForUnderAgeOfConsent, Callback onUpdated);
    static ConsentStatus Status();
    static bool IsConsentFormAvailable();
    static void LoadConsentForm(LoadCallback onLoaded);
    static void ShowPrivacyOptionsForm(Callback onClosed);
    // Forgets the stored consent: the next start asks again.
    static void ResetConsentInformation();

    // The player's side: how every form shown from now on is answered (None: it waits); a form on
    // screen is answered at once (at the next frame).
    static void Answer(ConsentAnswer answer);
    static bool IsFormShowing();

    // The stand-in's own side.
    static void Configure(const ConsentPlatformProfile& profile);
    static const ConsentPlatformProfile& Profile();
    static std::vector<Call> Journal();
    static std::vector<Call> Calls(const std::string& name);
    // The defaults of ConsentPlatformProfile, nothing read or shown, an empty journal (the stored
    // status is read again on next use).
    static void Reset();
};

}  // namespace Engine::Vendor
