/*
 * Holds back the close of a rewarded video until its reward or a timeout. Invoke_OnAdHide starts a
 * waiting routine, Invoke_OnAdFullyWatch cuts the wait short, and HideAfterReward then raises the
 * close.
 */
#include "kit/ads/RewardedVideoModuleImplementor.h"

#include "kit/core/RoutineUtility.h"

namespace OrvantSDK {

void RewardedVideoModuleImplementor::Invoke_OnAdHide(Record record) {
    auto* runner = RoutineRunner();
    if (isFullyWatched || !runner) {
        RaiseClosed(*record);
        return;
    }
    auto wait = std::make_shared<RealtimeWait>(FullyWatchEventDelay);
    _fullyWatchEventWaiter = wait;
    runner->Run(HideAfterReward(weak_from_this(), wait, std::move(record)));
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(Record record) {
    // Raised first, so listeners get the reward before the close that the skip lets through.
    RaiseFullyWatch(*record);
    if (_fullyWatchEventWaiter) RoutineUtility::Skip(*_fullyWatchEventWaiter);
}

Engine::Routine RewardedVideoModuleImplementor::HideAfterReward(std::weak_ptr<EventAdsImplementor> module,
                                                                std::shared_ptr<RealtimeWait> wait,
                                                                Record record) {
    auto awaiter = wait->Wait();
    co_await std::move(awaiter);
    auto self = std::static_pointer_cast<RewardedVideoModuleImplementor>(module.lock());
    // The module is held weakly: if it dies during the wait, the close is dropped.
    if (!self) co_return;
    // A newer close may have stored its own wait, which must stay.
    if (self->_fullyWatchEventWaiter == wait) self->_fullyWatchEventWaiter.reset();
    self->RaiseClosed(*record);
}

}  // namespace OrvantSDK
