#pragma once
// The simulated ad mediation SDK: answers the calls MaxSdk hands it as a
// MaxSimulationProfile says, frame by frame (a timer-phase hook of the frame
// loop). Answers go out as MaxSdkScript's do. Nothing starts or loads while the
// device is offline: the start-up waits for the network, and a load made
// offline fails with NoNetwork.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/vendor/MaxSimulationProfile.h"

namespace Engine::Vendor {

class MaxSdkSimulation {
public:
    explicit MaxSdkSimulation(const MaxSimulationProfile& profile);
    ~MaxSdkSimulation();
    MaxSdkSimulation(const MaxSdkSimulation&) = delete;
    MaxSdkSimulation& operator=(const MaxSdkSimulation&) = delete;

    void OnInitialize();
    void OnLoad(MaxAdFormat format, const std::string& adUnitId);
    // A full-screen show (the ad unit's ready mark is taken off by MaxSdk first: `wasReady` tells).
    void OnShow(MaxAdFormat format, const std::string& adUnitId, const std::string& placement, bool wasReady);
    void OnCreateBanner(const std::string& adUnitId);
    void OnShowBanner(const std::string& adUnitId);

private:
    struct Pending {
        double at;
        std::function<void()> action;
    };
    void Tick();
    void After(double seconds, std::function<void()> action);
    void LoadBanner(const std::string& adUnitId);
    MaxErrorInfo NextFailure();
    bool Fills(MaxAdFormat format);
    static bool IsOnline();

    MaxSimulationProfile _profile;
    Random _random;
    std::vector<Pending> _pending;
    std::set<std::string> _banners;
    size_t _nextFailure = 0;
    int _initFramesLeft = 0;
    bool _initPending = false;
    int _hook = 0;
};

}  // namespace Engine::Vendor
