#pragma once
// The base of the counting ad receivers (one per back-end and ad type): each
// numbers the ads it has seen (`Number`, from 1) and the failed loads since the
// last success (`Retry`), in memory only, and sends "needed" events at most
// once a minute per mediation and placement while the cached flag stays the
// same. The memory of needed events is emptied after every level event of the
// game service (OnAnyEventSent). The banner, interstitial and rewarded
// receivers name their events and decide what each operation sends; the load
// failure, impression, click and needed events are shared:
//   load failed  {med, num, retry, errcode, errtext}, then Retry + 1
//   impression   {med, every impression parameter, num}
//   clicked      {med, num, placement}
//   needed       {med, num, ad_in_cache (1 unless the result is NotAvailable), placement}
// The window of a needed event is measured on the monotonic clock (a change of
// the phone's clock neither repeats nor swallows one).
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "kit/analytics/AdAnalyticsEvents.h"
#include "kit/analytics/AdNeededEventLog.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/analytics/IAnalyticsAds.h"
#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class IAnalyticsGameService;

class AbstractAnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    static constexpr const char* MediationParameter = AdAnalyticsEvents::Parameters::Mediation;
    static constexpr const char* RetryParameter = AdAnalyticsEvents::Parameters::Retry;
    static constexpr const char* NumberParameter = AdAnalyticsEvents::Parameters::Number;
    static constexpr const char* ErrorCodeParameter = AdAnalyticsEvents::Parameters::ErrorCode;
    static constexpr const char* ErrorMessageParameter = AdAnalyticsEvents::Parameters::ErrorMessage;
    static constexpr const char* IsAdCachedParameter = AdAnalyticsEvents::Parameters::IsAdCached;
    static constexpr const char* PlacementParameter = AdAnalyticsEvents::Parameters::Placement;
    static constexpr const char* AdNetworkParameter = AdAnalyticsEvents::Parameters::AdNetwork;
    static constexpr double AdNeededEventDelaySeconds = 60;

    // gameService may be null (no reset of the needed events then); it must outlive this receiver
    // or drop it first (the subscription ends with the receiver).
    AbstractAnalyticsAdsWithCounters(IAnalyticsGameService* gameService,
                                     std::shared_ptr<IAnalytics> analytics);

    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    // Forgets every needed event sent, so the next one of each pair is sent.
    void ResetAdNeededLastEvents() { lastAdNeededLogByMediation.clear(); }

    int Retry() const { return _retry; }
    int Number() const { return _number; }

protected:
    virtual const char* LoadedEventName() const = 0;
    virtual const char* LoadFailedEventName() const = 0;
    virtual const char* ImpressionEventName() const = 0;
    virtual const char* ClickedEventName() const = 0;
    // Null: the type sends no needed event.
    virtual const char* NeededEventName() const = 0;
    virtual const char* TryShowEventName() const = 0;

    // {"med"}, then (when asked) every impression parameter (a "med" among them replaces the first).
    static PropertyMap CreateParameters(const IAdActionParams& params, bool includeImpressionData);
    void Send(const char* eventName, const PropertyMap& properties);
    // The next ad: Retry back to 0, Number + 1.
    void NextAd() {
        _retry = 0;
        ++_number;
    }
    void AddRetry() { ++_retry; }

    std::map<std::pair<std::string, std::string>, AdNeededEventLog> lastAdNeededLogByMediation;
    std::shared_ptr<IAnalytics> analytics;

private:
    int _retry = 0;
    int _number = 1;
    Engine::Subscription _anyEventSent;
};

}  // namespace OrvantSDK
