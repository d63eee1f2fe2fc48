/*
 * Keeps the one set of ad events that the program shares: one for the start-up and a group of
 * eight for each ad format. Subscribers and the code that raises the answers reach the same
 * objects through the accessors, so they need no other link to each other.
 */
#include "engine/vendor/MaxSdkCallbacks.h"

namespace Engine::Vendor {

namespace {
struct Callbacks {
    Event<const MaxSdkConfiguration&> initialized;
    MaxSdkCallbacks::Format banner, interstitial, rewarded;
};
// Built at the first call, so a subscriber that runs during static initialisation still finds it
// constructed.
Callbacks& S() {
    static Callbacks callbacks;
    return callbacks;
}
}  // namespace

void MaxSdkCallbacks::Format::Clear() {
    OnAdLoadedEvent.Clear();
    OnAdLoadFailedEvent.Clear();
    OnAdDisplayedEvent.Clear();
    OnAdDisplayFailedEvent.Clear();
    OnAdClickedEvent.Clear();
    OnAdHiddenEvent.Clear();
    OnAdReceivedRewardEvent.Clear();
    OnAdRevenuePaidEvent.Clear();
}

Event<const MaxSdkConfiguration&>& MaxSdkCallbacks::OnSdkInitializedEvent() {
    return S().initialized;
}
MaxSdkCallbacks::Format& MaxSdkCallbacks::Banner() {
    return S().banner;
}
MaxSdkCallbacks::Format& MaxSdkCallbacks::Interstitial() {
    return S().interstitial;
}
MaxSdkCallbacks::Format& MaxSdkCallbacks::Rewarded() {
    return S().rewarded;
}
MaxSdkCallbacks::Format& MaxSdkCallbacks::Of(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Banner:
            return Banner();
        case MaxAdFormat::Interstitial:
            return Interstitial();
        case MaxAdFormat::Rewarded:
            break;
    }
    return Rewarded();
}

// Empties the events but keeps the objects, so a Format reference taken earlier still points at
// the live group.
void MaxSdkCallbacks::Clear() {
    S().initialized.Clear();
    S().banner.Clear();
    S().interstitial.Clear();
    S().rewarded.Clear();
}

}  // namespace Engine::Vendor
