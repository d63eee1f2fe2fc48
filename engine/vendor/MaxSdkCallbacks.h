#pragma once
// The ad mediation SDK's callbacks: the start-up, and per ad format its loads,
// shows, clicks, closes, rewards and revenue. Each ad callback carries the ad
// unit id. The stand-in raises them on the main thread, from the main-thread
// queue, except a banner's revenue, which comes from a worker thread of its
// own (as on the phone).
#include <string>

#include "engine/core/Event.h"
#include "engine/vendor/MaxAdFormat.h"
#include "engine/vendor/MaxAdInfo.h"
#include "engine/vendor/MaxErrorInfo.h"
#include "engine/vendor/MaxSdkConfiguration.h"

namespace Engine::Vendor {

class MaxSdkCallbacks {
public:
    using AdInfoEvent = Event<const std::string&, const MaxAdInfo&>;
    using ErrorEvent = Event<const std::string&, const MaxErrorInfo&>;
    using DisplayErrorEvent = Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&>;

    struct Format {
        AdInfoEvent OnAdLoadedEvent;
        ErrorEvent OnAdLoadFailedEvent;
        AdInfoEvent OnAdDisplayedEvent;
        DisplayErrorEvent OnAdDisplayFailedEvent;
        AdInfoEvent OnAdClickedEvent;
        AdInfoEvent OnAdHiddenEvent;
        AdInfoEvent OnAdReceivedRewardEvent;  // rewarded only
        AdInfoEvent OnAdRevenuePaidEvent;

        void Clear();
    };

    static Event<const MaxSdkConfiguration&>& OnSdkInitializedEvent();
    static Format& Banner();
    static Format& Interstitial();
    static Format& Rewarded();
    static Format& Of(MaxAdFormat format);
    // Drops every handler (MaxSdk::Reset calls it).
    static void Clear();
};

}  // namespace Engine::Vendor
