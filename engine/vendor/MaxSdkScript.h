#pragma once
// A test's side of the scripted ad mediation SDK (the simulation plays the same
// answers): each call posts one callback to the main-thread queue, so it
// reaches its handlers at the next frame (or MainThreadQueue::Drain). The ready
// state of the ad unit changes when the callback is delivered: a load makes it
// ready, a display failure or a close ends it. A banner's revenue comes from a
// worker thread; the call returns once that thread has raised it.
#include <string>

#include "engine/vendor/MaxAdFormat.h"
#include "engine/vendor/MaxAdInfo.h"
#include "engine/vendor/MaxErrorInfo.h"

namespace Engine::Vendor {

class MaxSdkScript {
public:
    static void SdkInitialized(bool success, const std::string& countryCode = "US");
    static void Loaded(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info = {});
    static void LoadFailed(MaxAdFormat format, const std::string& adUnitId, MaxErrorInfo error);
    static void Displayed(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info = {});
    static void DisplayFailed(MaxAdFormat format, const std::string& adUnitId, MaxErrorInfo error,
                              MaxAdInfo info = {});
    static void Clicked(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info = {});
    static void Hidden(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info = {});
    static void ReceivedReward(const std::string& adUnitId, MaxAdInfo info = {});
    static void RevenuePaid(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info);
    // The info a callback carries when a test gives none: the unit, its format and "TestNetwork".
    static MaxAdInfo Info(MaxAdFormat format, const std::string& adUnitId, MaxAdInfo info);
};

}  // namespace Engine::Vendor
