#pragma once
// The base of every banner module. A banner's opened event fires once per
// show, and only once a banner has loaded: a show asked for before the load
// opens with the first successful load response. A revenue report may come
// from any thread; it is held until a load response is at most half a second
// old (or for half a second).
#include <limits>

#include "kit/ads/EventAdsImplementor.h"
#include "kit/ads/IBanner.h"
#include "kit/core/RealtimeWait.h"

namespace OrvantSDK {

class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    static constexpr float ImpressionMaxWaitingThreshold = 0.5f;

    OrvantSDK::AdType AdType() const override { return OrvantSDK::AdType::Banner; }
    void AdNeeded(const std::string& placement) override { (void)placement; }
    void Invoke_OnAdNeeded(Record record) override { (void)record; }

    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;
    // The mediation keeps the availability flag.
    virtual void SetIsBannerAvailable(bool available) = 0;

    void Invoke_OnAdShow(Record record) override;
    void Invoke_OnAdHide(Record record) override;
    void Invoke_OnAdRespond(Record record) override;
    // Safe from any thread: the report is queued to the main thread first.
    void Invoke_OnImpressionDataReceive(Record record) override;

protected:
    // A banner has loaded (the mediation sets it).
    bool isBannerReadyToShow = false;

private:
    static Engine::Routine DeliverImpression(std::weak_ptr<EventAdsImplementor> module, Record record);

    double _lastSuccessfulResponseTime = -std::numeric_limits<double>::infinity();
    bool _isBannerShown = false;
    bool _isBannerShowInvoked = false;
    std::shared_ptr<RealtimeWait> _impressionEventWaiter;
};

}  // namespace OrvantSDK
