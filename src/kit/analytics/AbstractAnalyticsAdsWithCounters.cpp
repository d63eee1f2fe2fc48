/*
 * Builds the properties of ad events, adds running counters and sends them through one analytics
 * back-end. The events start from CreateParameters, gain their own fields and leave through Send,
 * which leaves out an event whose name is null. Failed loads advance the retry counter, and needed
 * events are thinned out by a log kept per mediation and placement.
 */
#include "kit/analytics/AbstractAnalyticsAdsWithCounters.h"

#include "engine/core/Clock.h"
#include "kit/ads/IAdActionParams.h"
#include "kit/analytics/IAnalyticsGameService.h"

namespace OrvantSDK {
namespace {
// An impression value as a property: texts, bools, integers (32 bits when they fit), reals; anything
// else as its JSON text.
PropertyMap::Value ImpressionValue(const AdImpressionParameters& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    // Tested before is_number_integer, which also holds for unsigned numbers: a value above
    // INT64_MAX would otherwise be read as a signed one and come out wrong.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        // For example 5 goes out as 32 bits, while 3000000000 is above INT32_MAX (2147483647) and
        // goes out as 64 bits.
        if (u <= uint64_t(INT32_MAX)) return int32_t(u);
        if (u <= uint64_t(INT64_MAX)) return int64_t(u);
        // Too large for int64_t, so the value is kept approximately: a double holds 53 significant
        // bits.
        return v.get<double>();
    }
    if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX) return int32_t(i);
        return i;
    }
    if (v.is_number_float()) return v.get<double>();
    if (v.is_null()) return nullptr;
    return v.dump();
}
}  // namespace

AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters(IAnalyticsGameService* gameService,
                                                                   std::shared_ptr<IAnalytics> analytics)
    : analytics(std::move(analytics)) {
    if (gameService)
        _anyEventSent = gameService->OnAnyEventSent().Subscribe([this] { ResetAdNeededLastEvents(); });
}

PropertyMap AbstractAnalyticsAdsWithCounters::CreateParameters(const IAdActionParams& params,
                                                               bool includeImpressionData) {
    PropertyMap p{{MediationParameter, params.MediationName()}};
    if (includeImpressionData) {
        const auto& impression = params.GetImpressionParameters();
        // Impression data that is not a JSON object, null included, adds no properties.
        if (impression.is_object())
            for (auto it = impression.begin(); it != impression.end(); ++it)
                p.Set(it.key(), ImpressionValue(*it));
    }
    return p;
}

void AbstractAnalyticsAdsWithCounters::Send(const char* eventName, const PropertyMap& properties) {
    if (analytics && eventName) analytics->SendEvent(eventName, &properties);
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(const IAdActionParams& params) {
    PropertyMap p = CreateParameters(params, false);
    // Number and retry are read before AddRetry below, so the event reports the retry count as it
    // stood when this load failed.
    p.Set(NumberParameter, int32_t(_number))
        .Set(RetryParameter, int32_t(_retry))
        .Set(ErrorCodeParameter, int32_t(params.ErrorCode()))
        .Set(ErrorMessageParameter, params.ErrorMessage());
    Send(LoadFailedEventName(), p);
    AddRetry();
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    PropertyMap p = CreateParameters(params, true);
    p.Set(NumberParameter, int32_t(_number));
    Send(ImpressionEventName(), p);
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(const IAdActionParams& params) {
    PropertyMap p = CreateParameters(params, false);
    p.Set(NumberParameter, int32_t(_number)).Set(PlacementParameter, params.Placement());
    Send(ClickedEventName(), p);
}

void AbstractAnalyticsAdsWithCounters::SendAdNeeded(const IAdActionParams& params) {
    if (!NeededEventName()) return;
    double now = Engine::Clock::Monotonic();
    // Any result other than NotAvailable counts as cached.
    bool cached = params.ActionResultType() != AdActionResultType::NotAvailable;
    auto key = std::make_pair(params.MediationName(), params.Placement());
    auto it = lastAdNeededLogByMediation.find(key);
    // A repeat is dropped while the last sent event for this key is recent and had the same cached
    // state; a changed state goes out at once. A drop does not renew the time stamp: with a delay
    // D, equal queries at 0, 0.6 D and 1.2 D send the first and the third.
    if (it != lastAdNeededLogByMediation.end() && now - it->second.TimeStamp <= AdNeededEventDelaySeconds &&
        it->second.IsAdCached == cached)
        return;
    PropertyMap p = CreateParameters(params, false);
    p.Set(NumberParameter, int32_t(_number))
        .Set(IsAdCachedParameter, int32_t(cached ? 1 : 0))
        .Set(PlacementParameter, params.Placement());
    Send(NeededEventName(), p);
    // Stored after sending: if the send triggers the reset subscribed in the constructor, that
    // reset comes first and cannot wipe this entry.
    lastAdNeededLogByMediation[key] =
        AdNeededEventLog{now, params.MediationName(), params.Placement(), cached};
}

}  // namespace OrvantSDK
