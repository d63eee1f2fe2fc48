/*
 * Stands in for a mediation SDK whose every callback is triggered by the test. A shared template
 * builds event records and raises the events, while the per-type modules hold availability and
 * note show and hide calls. The helpers that change readiness do so before raising the resulting
 * event, so a listener that asks about availability inside it sees the new state. Nothing happens
 * by itself: a test calls Load, then Displayed or FailedToDisplay, then Hidden, in whatever order
 * it wants to examine.
 */
#pragma once
// Test support: a scripted mediation service (its start-up answered by the
// test) with a scripted module per ad type, whose SDK callbacks the test
// plays one by one. N tells mediations apart (its priority and name).
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/AbstractAdActionParams.h"
#include "kit/ads/GenericModule.h"
#include "kit/ads/IAdvertisingService.h"
#include "kit/core/AbstractInitializable.h"

namespace OrvantSDK::Testing {

// Adds nothing but a public default constructor; the base's own is protected.
class ScriptedAdActionParams : public AbstractAdActionParams {};

// Each N is a separate class, so the locator can hold several as singletons side by side. With N =
// 2 the priority is 2, the name "Scripted2" and the version "1.2".
template <int N>
class ScriptedAdService : public AbstractInitializable, public IAdvertisingService {
public:
    using ServiceBases = ServiceBaseList<IAdvertisingService, AbstractInitializable>;
    int Priority() const override { return N; }
    bool IsSupportedByCurrentPlatform() const override { return supported; }
    std::string ServiceName() const override { return "Scripted" + std::to_string(N); }
    std::string ServiceVersion() const override { return "1." + std::to_string(N); }
    std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() override { return _modules; }
    // Only counts, so a test can check how often validation was asked for.
    void ValidateIntegration() override { ++validations; }
    // Lets the test decide when start-up finishes and with which status.
    void Answer(InitializationStatus status) { InvokeOnServiceInitialized(status); }

    // Set to false by a test to play a mediation that the platform lacks.
    bool supported = true;
    int validations = 0;

private:
    std::vector<std::shared_ptr<IEventAds>> _modules;
};

// The SDK callbacks every scripted module plays.
template <class Base>
class ScriptedModule : public Base {
public:
    using Record = std::shared_ptr<ScriptedAdActionParams>;
    Record Make(AdActionResultType result) {
        // The base depends on a template parameter, so the call needs `this->` and the `template`
        // keyword to parse.
        return this->template CreateAdActionParameters<ScriptedAdActionParams>(result);
    }
    // A load: requested, then the answer (an Error carries code 7 "no fill").
    void Load(bool success) {
        // Load(false) raises the request with Unknown, clears readiness where the module allows
        // it, then responds with Error and code 7.
        this->Invoke_OnAdRequested(Make(AdActionResultType::Unknown));
        SetReady(success);
        auto record = Make(success ? AdActionResultType::Success : AdActionResultType::Error);
        record->SetAdNetworkName("TestNetwork");
        if (!success) record->SetError(7, "no fill");
        this->Invoke_OnAdRespond(record);
    }
    // The SDK reports that the ad is on screen.
    void Displayed() { this->Invoke_OnAdShow(Make(AdActionResultType::Success)); }
    void FailedToDisplay() {
        // An ad that failed to display is used up: a full-screen module is unavailable until the
        // next successful Load.
        SetReady(false);
        auto record = Make(AdActionResultType::Error);
        record->SetError(-23, "display failed");
        this->Invoke_OnAdShow(record);
    }
    void Hidden() {
        // Cleared before the hide event, so a listener asking for another ad at once does not find
        // the old one.
        SetReady(false);
        this->Invoke_OnAdHide(Make(AdActionResultType::Unknown));
    }
    void Rewarded() { this->Invoke_OnAdFullyWatch(Make(AdActionResultType::Unknown)); }
    void Clicked() { this->Invoke_OnAdClick(Make(AdActionResultType::Unknown)); }
    void RevenuePaid(double revenue) {
        // The amount goes in twice: for -0.5 the record's revenue becomes 0 while the "revenue"
        // parameter stays -0.5.
        auto record = Make(AdActionResultType::Unknown);
        record->SetRevenue(revenue);
        record->SetImpressionParameter("revenue", revenue);
        this->Invoke_OnImpressionDataReceive(record);
    }

    // Kept in call order, with one entry for each show, repeats included.
    std::vector<std::string> shows;  // placements the controller asked to show
    int hides = 0;
    int neededAsked = 0;

protected:
    // Left to the module types because a banner treats "not ready" differently from a full-screen
    // ad.
    virtual void SetReady(bool ready) = 0;
};

// A full-screen module: available while an ad is loaded; an availability query raises its needed event.
template <class Base>
class ScriptedFullScreenModule : public ScriptedModule<Base> {
public:
    // Counts the query and raises the event with the placement it was asked for, which Make does
    // not take.
    void AdNeeded(const std::string& placement) override {
        ++this->neededAsked;
        this->Invoke_OnAdNeeded(this->template CreateAdActionParameters<ScriptedAdActionParams>(
            placement, AdActionResultType::Unknown));
    }

protected:
    void SetReady(bool ready) override { available = ready; }
    // False at first, so a full-screen ad is unavailable until Load(true) or a setter call.
    bool available = false;
};

template <int N>
class ScriptedInterstitialModule
    : public ScriptedFullScreenModule<GenericInterstitialModule<ScriptedAdService<N>>> {
public:
    bool IsInterstitialAvailable() const override { return this->available; }
    void SetIsInterstitialAvailable(bool available) override { this->available = available; }
    void ShowInterstitial(const std::string& placement) override {
        // The qualified call runs the generic module's own show first; the placement is noted
        // after it returns. This override raises no display event, so the test plays Displayed or
        // FailedToDisplay next.
        GenericInterstitialModule<ScriptedAdService<N>>::ShowInterstitial(placement);
        this->shows.push_back(placement);
    }
};

template <int N>
class ScriptedRewardedVideoModule
    : public ScriptedFullScreenModule<GenericRewardedVideoModule<ScriptedAdService<N>>> {
public:
    bool IsVideoAvailable() const override { return this->available; }
    void SetIsVideoAvailable(bool available) override { this->available = available; }
    void ShowVideo(const std::string& placement) override {
        // Same order as for interstitials: generic show first, then the note.
        GenericRewardedVideoModule<ScriptedAdService<N>>::ShowVideo(placement);
        this->shows.push_back(placement);
    }
};

// Derives from ScriptedModule directly, since it has its own readiness rule and no needed event.
template <int N>
class ScriptedBannerModule : public ScriptedModule<GenericBannerModule<ScriptedAdService<N>>> {
public:
    bool IsBannerAvailable() const override { return _available; }
    void SetIsBannerAvailable(bool available) override { _available = available; }
    void ShowBanner(const std::string& placement) override {
        GenericBannerModule<ScriptedAdService<N>>::ShowBanner(placement);
        this->shows.push_back(placement);
    }
    void HideBanner() override {
        // The generic hide runs first, then the call is counted; readiness is not touched here.
        GenericBannerModule<ScriptedAdService<N>>::HideBanner();
        ++this->hides;
    }

protected:
    // A banner that loaded once stays ready (it refreshes in place).
    void SetReady(bool ready) override {
        // A false value is ignored, so after Load(true) neither Load(false) nor Hidden() makes the
        // banner unavailable. SetIsBannerAvailable(false) does, but it leaves isBannerReadyToShow
        // as it was.
        if (ready) _available = this->isBannerReadyToShow = true;
    }

private:
    bool _available = false;
};

}  // namespace OrvantSDK::Testing
