/*
 * Turns each answer of the ad SDK into a callback. The info is completed at the call and copied
 * into a task; when the main-thread queue runs it, the state in MaxSdk changes first and the event
 * is raised second, so a handler that asks MaxSdk sees the new state. Banner revenue skips the
 * queue, so it can overtake answers posted before it.
 */
#include "engine/vendor/MaxSdkScript.h"

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/vendor/MaxSdk.h"
#include "engine/vendor/MaxSdkCallbacks.h"

namespace Engine::Vendor {

// Fills only the empty fields, so what the caller set wins: the simulation's network name stays,
// while the unit id and format it leaves blank are filled in here.
MaxAdInfo MaxSdkScript::Info(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    if (info.AdUnitIdentifier.empty()) info.AdUnitIdentifier = adUnitId;
    if (info.AdFormat.empty()) info.AdFormat = MaxAdFormatName(format);
    if (info.NetworkName.empty()) info.NetworkName = "TestNetwork";
    return info;
}

void MaxSdkScript::SdkInitialized(bool success, const std::string& countryCode) {
    MainThreadQueue::Post([success, countryCode] {
        MaxSdkConfiguration configuration{success, countryCode};
        MaxSdk::SetInitialized(configuration);
        MaxSdkCallbacks::OnSdkInitializedEvent().Invoke(configuration);
    });
}

void MaxSdkScript::Loaded(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    MainThreadQueue::Post([format, adUnitId, info = Info(format, adUnitId, std::move(info))] {
        MaxSdk::SetReady(format, adUnitId, true);
        MaxSdkCallbacks::Of(format).OnAdLoadedEvent.Invoke(adUnitId, info);
    });
}

void MaxSdkScript::LoadFailed(MaxAdFormat format, const std::string& adUnitId, MaxErrorInfo error) {
    MainThreadQueue::Post([format, adUnitId, error = std::move(error)] {
        // A failed refresh does not take away the banner loaded before it: the unit stays as ready
        // as it was.
        if (format != MaxAdFormat::Banner) MaxSdk::SetReady(format, adUnitId, false);
        MaxSdkCallbacks::Of(format).OnAdLoadFailedEvent.Invoke(adUnitId, error);
    });
}

void MaxSdkScript::Displayed(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    // The ready mark is left alone here, since MaxSdk takes it off when the show is asked for.
    MainThreadQueue::Post([format, adUnitId, info = Info(format, adUnitId, std::move(info))] {
        MaxSdkCallbacks::Of(format).OnAdDisplayedEvent.Invoke(adUnitId, info);
    });
}

void MaxSdkScript::DisplayFailed(MaxAdFormat format, const std::string& adUnitId, MaxErrorInfo error,
                                 MaxAdInfo info) {
    MainThreadQueue::Post(
        [format, adUnitId, error = std::move(error), info = Info(format, adUnitId, std::move(info))] {
            MaxSdk::SetReady(format, adUnitId, false);
            MaxSdkCallbacks::Of(format).OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        });
}

void MaxSdkScript::Clicked(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    MainThreadQueue::Post([format, adUnitId, info = Info(format, adUnitId, std::move(info))] {
        MaxSdkCallbacks::Of(format).OnAdClickedEvent.Invoke(adUnitId, info);
    });
}

void MaxSdkScript::Hidden(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    MainThreadQueue::Post([format, adUnitId, info = Info(format, adUnitId, std::move(info))] {
        MaxSdk::SetReady(format, adUnitId, false);
        MaxSdkCallbacks::Of(format).OnAdHiddenEvent.Invoke(adUnitId, info);
    });
}

// Does not touch the ready mark, so it can be played before or after Hidden.
void MaxSdkScript::ReceivedReward(const std::string& adUnitId, MaxAdInfo info) {
    MainThreadQueue::Post([adUnitId, info = Info(MaxAdFormat::Rewarded, adUnitId, std::move(info))] {
        MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Invoke(adUnitId, info);
    });
}

void MaxSdkScript::RevenuePaid(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info) {
    info = Info(format, adUnitId, std::move(info));
    if (format == MaxAdFormat::Banner) {
        // Capturing by reference works only because of the join below, which keeps adUnitId and
        // info alive for the thread. The caller is blocked meanwhile: a handler that waits for the
        // calling thread would never finish, and an exception that leaves the thread ends the
        // program.
        std::thread worker([&] { MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Invoke(adUnitId, info); });
        worker.join();
        return;
    }
    // Runs after this call has returned, so it needs its own copies.
    MainThreadQueue::Post([format, adUnitId, info] {
        MaxSdkCallbacks::Of(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
    });
}

}  // namespace Engine::Vendor
