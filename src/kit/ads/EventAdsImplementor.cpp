/*
 * Implements the raisers that share the fully-watched mark: an open clears it, a reward sets it,
 * and a close turns it into the record's result before clearing it again. The Invoke methods here
 * only forward to them, so a base that overrides one can still raise the event under the common
 * rule.
 */
#include "kit/ads/EventAdsImplementor.h"

#include "kit/core/IServiceLocator.h"

namespace OrvantSDK {

void EventAdsImplementor::ResolveDependencies(IServiceLocator& serviceLocator) {
    _routineRunner = serviceLocator.Resolve<IRoutineRunner>();
}

void EventAdsImplementor::RaiseOpened(IAdActionParamsWriter& record) {
    isFullyWatched = false;
    _onAdOpened.Invoke(record);
}

void EventAdsImplementor::RaiseClosed(IAdActionParamsWriter& record) {
    // Written before the event goes out, replacing whatever result the caller had put in the
    // record.
    record.SetActionResultType(AdType() == OrvantSDK::AdType::RewardedVideo && !isFullyWatched
                                   ? AdActionResultType::Skip
                                   : AdActionResultType::Success);
    _onAdClosed.Invoke(record);
    isFullyWatched = false;
}

void EventAdsImplementor::RaiseFullyWatch(IAdActionParamsWriter& record) {
    isFullyWatched = true;
    _onAdFullyWatch.Invoke(record);
}

void EventAdsImplementor::Invoke_OnAdShow(Record record) {
    RaiseOpened(*record);
}
void EventAdsImplementor::Invoke_OnAdHide(Record record) {
    RaiseClosed(*record);
}
void EventAdsImplementor::Invoke_OnAdFullyWatch(Record record) {
    RaiseFullyWatch(*record);
}

}  // namespace OrvantSDK
