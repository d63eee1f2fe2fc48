#pragma once
// The mediation-independent base of every ad module: the nine events, their
// raisers, and the record factory. A close carries Success, or Skip for a
// rewarded video that did not reach its reward.
#include <memory>
#include <string>

#include "kit/ads/IEventAds.h"
#include "kit/core/IResolvable.h"
#include "kit/core/IRoutineRunner.h"

namespace OrvantSDK {

class EventAdsImplementor : public virtual IEventAds,
                            public IResolvable,
                            public std::enable_shared_from_this<EventAdsImplementor> {
public:
    AdEvent& OnImpressionDataReceive() override { return _onImpressionDataReceive; }
    AdEvent& OnAdRequested() override { return _onAdRequested; }
    AdEvent& OnAdRespond() override { return _onAdRespond; }
    AdEvent& OnAdTryShow() override { return _onAdTryShow; }
    AdEvent& OnAdOpened() override { return _onAdOpened; }
    AdEvent& OnAdClosed() override { return _onAdClosed; }
    AdEvent& OnAdClick() override { return _onAdClick; }
    AdEvent& OnAdFullyWatch() override { return _onAdFullyWatch; }
    AdEvent& OnAdNeeded() override { return _onAdNeeded; }

    void Invoke_OnAdRequested(Record record) override { _onAdRequested.Invoke(*record); }
    void Invoke_OnAdTryShow(Record record) override { _onAdTryShow.Invoke(*record); }
    void Invoke_OnAdClick(Record record) override { _onAdClick.Invoke(*record); }
    void Invoke_OnImpressionDataReceive(Record record) override { _onImpressionDataReceive.Invoke(*record); }
    void Invoke_OnAdRespond(Record record) override { _onAdRespond.Invoke(*record); }
    // Clears the fully-watched mark and raises OnAdOpened.
    void Invoke_OnAdShow(Record record) override;
    // Result Skip for a rewarded video not fully watched, else Success; raises OnAdClosed.
    void Invoke_OnAdHide(Record record) override;
    // Sets the fully-watched mark and raises OnAdFullyWatch.
    void Invoke_OnAdFullyWatch(Record record) override;
    void Invoke_OnAdNeeded(Record record) override { _onAdNeeded.Invoke(*record); }

    // Resolves the routine runner.
    void ResolveDependencies(IServiceLocator& serviceLocator) override;
    virtual OrvantSDK::AdType AdType() const = 0;
    virtual std::string ServiceName() const = 0;
    // The game asked whether an ad is available for the placement.
    virtual void AdNeeded(const std::string& placement) = 0;

    // A new record of type R for this module: mediation, ad type and result set.
    template <class R>
    std::shared_ptr<R> CreateAdActionParameters(AdActionResultType result) const {
        auto record = std::make_shared<R>();
        record->SetMediationName(ServiceName());
        record->SetAdType(AdType());
        record->SetActionResultType(result);
        return record;
    }
    template <class R>
    std::shared_ptr<R> CreateAdActionParameters(const std::string& placement,
                                                AdActionResultType result) const {
        auto record = CreateAdActionParameters<R>(result);
        record->SetPlacement(placement);
        return record;
    }

protected:
    // The common raisers, for the bases that add rules of their own.
    void RaiseOpened(IAdActionParamsWriter& record);
    void RaiseClosed(IAdActionParamsWriter& record);
    void RaiseFullyWatch(IAdActionParamsWriter& record);
    void RaiseImpressionData(IAdActionParamsWriter& record) { _onImpressionDataReceive.Invoke(record); }
    void RaiseRespond(IAdActionParamsWriter& record) { _onAdRespond.Invoke(record); }
    // Null until resolved (and when the kit object has none).
    IRoutineRunner* RoutineRunner() const { return _routineRunner.get(); }

    bool isFullyWatched = false;
    std::string cachedPlacement;

private:
    AdEvent _onImpressionDataReceive, _onAdRequested, _onAdRespond, _onAdTryShow, _onAdOpened, _onAdClosed,
        _onAdClick, _onAdFullyWatch, _onAdNeeded;
    std::shared_ptr<IRoutineRunner> _routineRunner;
};

}  // namespace OrvantSDK
