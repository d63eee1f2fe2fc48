#pragma once
// An ad-event receiver of one back-end: each call carries the record of one ad event.
namespace OrvantSDK {

class IAdActionParams;

class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;
    // A module asked its network for an ad.
    virtual void SendAdRequested(const IAdActionParams& params) = 0;
    // The response came with Success.
    virtual void SendAdLoaded(const IAdActionParams& params) = 0;
    // The response came with Error.
    virtual void SendAdLoadFailed(const IAdActionParams& params) = 0;
    virtual void SendAdTryShow(const IAdActionParams& params) = 0;
    // The ad opened with Success.
    virtual void SendAdShow(const IAdActionParams& params) = 0;
    // The ad did not open (Error, NoInternet or NotAvailable).
    virtual void SendAdShowFailed(const IAdActionParams& params) = 0;
    // The game asked whether an ad of the type is available (once per mediation asked).
    virtual void SendAdNeeded(const IAdActionParams& params) = 0;
    // A rewarded video earned its reward, or an interstitial was dismissed.
    virtual void SendAdFullyWatched(const IAdActionParams& params) = 0;
    virtual void SendAdClosed(const IAdActionParams& params) = 0;
    virtual void SendAdClicked(const IAdActionParams& params) = 0;
    // Impression-level revenue data arrived.
    virtual void SendAdImpressionReceived(const IAdActionParams& params) = 0;
};

}  // namespace OrvantSDK
