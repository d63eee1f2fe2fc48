/*
 * Plays a consent platform from a configured profile: an update decides whether consent is
 * required, a form can then be loaded or shown, and an answer stores the resulting consent. Calls
 * are journalled at once, while their callbacks run later through the main thread queue. The
 * status lives both in the shared state and in the platform preferences, so it outlasts Reset.
 * Showing a form and giving an answer may come in either order; the form closes once both are
 * there.
 */
#include "engine/vendor/ConsentPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/storage/PlatformPreferences.h"

namespace Engine::Vendor {

namespace {
struct State {
    ConsentPlatformProfile profile;
    std::vector<ConsentPlatform::Call> journal;
    std::optional<ConsentStatus> status;  // read from the store on first use
    bool formAvailable = false;
    int formsLoaded = 0;
    // Non-empty means a form is on screen, so it must hold a callable even when the caller gave
    // none.
    ConsentPlatform::Callback showing;  // the callback of the form on screen
    // True from posting the close until it runs, so a second Answer in between cannot close the
    // same form twice.
    bool answerPosted = false;
    ConsentAnswer answer = ConsentAnswer::None;
    // Bumped by Reset: answers posted before it are dropped.
    int generation = 0;
};
State& S() {
    static State state;
    return state;
}

void Record(const char* name, std::vector<std::string> args = {}) {
    S().journal.push_back({name, args});
    if (!Trace::Wants("consent")) return;
    Trace::Fields line = {{"event", "sdk"}, {"call", name}};
    if (!args.empty()) line["args"] = args;
    Trace::Write("consent", std::move(line));
}

bool IsOnline() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

// Updates the cached status and the store together. It does not flush; callers do so after writing
// their other keys.
void SetStatus(ConsentStatus status) {
    S().status = status;
    PlatformPreferences::Store().SetInt(ConsentPlatform::STATUS_KEY, int(status));
}

// Runs `action` at the next frame, unless the stand-in was reset meanwhile.
void Later(std::function<void()> action) {
    int generation = S().generation;
    MainThreadQueue::Post([generation, action = std::move(action)] {
        if (S().generation == generation) action();
    });
}

// Called both when a form is shown and when an answer is set; it does nothing until there is a
// form and an answer other than None.
void AnswerShownForm() {
    auto& s = S();
    if (!s.showing || s.answerPosted || s.answer == ConsentAnswer::None) return;
    s.answerPosted = true;
    // Fixed at posting time: an Answer given before the close runs does not alter this form's
    // result, but stays set for the next form.
    ConsentAnswer answer = s.answer;
    Later([answer] {
        auto& s = S();
        // The form is taken down before its callback runs, so the callback finds no form showing
        // and may show another one.
        auto onClosed = std::move(s.showing);
        s.showing = nullptr;
        s.answerPosted = false;
        auto& store = PlatformPreferences::Store();
        // Close leaves the status and the stored strings as they were. Accept and refuse both
        // count as Obtained and differ only in the strings stored.
        if (answer != ConsentAnswer::Close) {
            bool accept = answer == ConsentAnswer::Accept;
            SetStatus(ConsentStatus::Obtained);
            store.SetString(ConsentPlatform::TC_STRING_KEY,
                            accept ? ConsentPlatform::ACCEPT_TC_STRING : ConsentPlatform::REFUSE_TC_STRING);
            store.SetString(ConsentPlatform::ADDITIONAL_CONSENT_KEY,
                            accept ? ConsentPlatform::ACCEPT_ADDITIONAL_CONSENT
                                   : ConsentPlatform::REFUSE_ADDITIONAL_CONSENT);
            store.Flush();
        }
        Record("FormClosed", {ConsentAnswerName(answer)});
        if (onClosed) onClosed(std::nullopt);
    });
}
}  // namespace

// Reads the store once and then answers from the cache. A stored number outside the enum's range,
// such as -1, counts as Unknown rather than being cast.
ConsentStatus ConsentPlatform::Status() {
    auto& s = S();
    if (!s.status) {
        int stored = PlatformPreferences::Store().GetInt(STATUS_KEY, 0);
        s.status = stored >= 0 && stored <= int(ConsentStatus::Obtained) ? ConsentStatus(stored)
                                                                         : ConsentStatus::Unknown;
    }
    return *s.status;
}

void ConsentPlatform::Update(bool tagForUnderAgeOfConsent, Callback onUpdated) {
    Record("Update", {tagForUnderAgeOfConsent ? "underAgeOfConsent" : "adult"});
    // Profile and connection are read when this runs, not when Update is called. Being offline
    // takes precedence over a configured failure, and on either error the status, the store and
    // the form's availability stay unchanged.
    Later([onUpdated = std::move(onUpdated)] {
        auto& s = S();
        std::optional<ConsentFormError> error;
        if (!IsOnline())
            error =
                ConsentFormError{ConsentFormError::Network, "Error making request: no network connection."};
        else if (s.profile.updateFails)
            error = ConsentFormError{ConsentFormError::Internal, "Internal error: the request failed."};
        if (!error) {
            auto& store = PlatformPreferences::Store();
            // An Obtained status survives a further update while consent is required, so the user
            // is not asked again; a profile that does not require consent replaces it with
            // NotRequired.
            if (!s.profile.required)
                SetStatus(ConsentStatus::NotRequired);
            else if (Status() != ConsentStatus::Obtained)
                SetStatus(ConsentStatus::Required);
            store.SetInt(GDPR_APPLIES_KEY, s.profile.required ? 1 : 0);
            store.Flush();
            s.formAvailable = s.profile.required;
        }
        if (onUpdated) onUpdated(error);
    });
}

bool ConsentPlatform::IsConsentFormAvailable() {
    return S().formAvailable;
}

// Needs a successful Update with a requiring profile first, otherwise the callback gets
// InvalidOperation. The callback receives either a form or an error, with the other one empty.
void ConsentPlatform::LoadConsentForm(LoadCallback onLoaded) {
    Record("LoadConsentForm");
    Later([onLoaded = std::move(onLoaded)] {
        auto& s = S();
        std::optional<ConsentFormError> error;
        if (!IsOnline())
            error = ConsentFormError{ConsentFormError::Network, "Error loading form: no network connection."};
        else if (!s.formAvailable)
            error = ConsentFormError{ConsentFormError::InvalidOperation, "No available form can be built."};
        else if (s.profile.formLoadFails)
            error = ConsentFormError{ConsentFormError::Internal, "Internal error: the form failed to load."};
        std::shared_ptr<ConsentForm> form;
        // Forms are numbered from 1, and a failed load uses up no number: a success, a failure and
        // a success give 1 and 2.
        if (!error) form = std::make_shared<ConsentForm>(ConsentForm{++s.formsLoaded});
        if (onLoaded) onLoaded(form, error);
    });
}

void ConsentPlatform::ShowPrivacyOptionsForm(Callback onClosed) {
    Record("ShowPrivacyOptionsForm");
    auto& s = S();
    if (s.showing || !s.formAvailable) {
        // The reason is captured now, because the form on screen may have closed by the time the
        // callback runs.
        Later([onClosed = std::move(onClosed), showing = bool(s.showing)] {
            if (onClosed)
                onClosed(ConsentFormError{ConsentFormError::InvalidOperation,
                                          showing ? "A form is already shown." : "No form is available."});
        });
        return;
    }
    s.showing = onClosed ? std::move(onClosed) : [](std::optional<ConsentFormError>) {};
    // With an answer already set, by the profile or an earlier Answer, the form closes without
    // further input; otherwise it stays until Answer is called.
    AnswerShownForm();
}

void ConsentPlatform::ResetConsentInformation() {
    Record("ResetConsentInformation");
    auto& s = S();
    // Set directly rather than through SetStatus, which would write the key that is deleted below.
    s.status = ConsentStatus::Unknown;
    s.formAvailable = false;
    auto& store = PlatformPreferences::Store();
    for (const char* key : {STATUS_KEY, TC_STRING_KEY, ADDITIONAL_CONSENT_KEY, GDPR_APPLIES_KEY})
        store.DeleteKey(key);
    store.Flush();
}

// The answer stays in force after a form closes, so later forms get it too until it is replaced;
// None leaves them open.
void ConsentPlatform::Answer(ConsentAnswer answer) {
    Record("Answer", {ConsentAnswerName(answer)});
    S().answer = answer;
    AnswerShownForm();
}

bool ConsentPlatform::IsFormShowing() {
    return bool(S().showing);
}

// Replaces the standing answer as well, but does not answer a form already on screen.
void ConsentPlatform::Configure(const ConsentPlatformProfile& profile) {
    S().profile = profile;
    S().answer = profile.answer;
}

const ConsentPlatformProfile& ConsentPlatform::Profile() {
    return S().profile;
}

std::vector<ConsentPlatform::Call> ConsentPlatform::Journal() {
    return S().journal;
}

std::vector<ConsentPlatform::Call> ConsentPlatform::Calls(const std::string& name) {
    std::vector<Call> out;
    for (auto& call : S().journal)
        if (call.name == name) out.push_back(call);
    return out;
}

void ConsentPlatform::Reset() {
    // The counter has to outlive the state it sits in: were it to restart at 0, an action posted
    // under generation 0 would match again and run. A form on screen is dropped without its
    // callback, and the stored preferences are left alone, so the next Status reads them afresh.
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace Engine::Vendor
