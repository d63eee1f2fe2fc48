/*
 * Turns a mediation's banner callbacks into the kit's events, based on whether a show was asked
 * for, whether the banner is already open and when the last good load came. ShowBanner here only
 * records the request; the opened event comes from Invoke_OnAdShow, reached from a display
 * callback or from a successful load. Revenue reports cross to the main thread and, when there is
 * a routine runner, pass through a routine that may wait for a fresh load.
 */
#include "kit/ads/BannerModuleImplementor.h"

#include "engine/core/Time.h"
#include "kit/core/MainThreadDispatcher.h"
#include "kit/core/RoutineUtility.h"

namespace OrvantSDK {

void BannerModuleImplementor::ShowBanner(const std::string& placementName) {
    cachedPlacement = placementName;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::HideBanner() {
    _isBannerShowInvoked = false;
}

void BannerModuleImplementor::Invoke_OnAdShow(Record record) {
    if (_isBannerShown || !isBannerReadyToShow) return;
    record->SetPlacement(cachedPlacement);
    RaiseOpened(*record);
    _isBannerShown = true;
}

void BannerModuleImplementor::Invoke_OnAdHide(Record record) {
    // A hide without a preceding open raises no closed event, so opens and closes stay paired.
    if (_isBannerShown) RaiseClosed(*record);
    _isBannerShown = false;
}

void BannerModuleImplementor::Invoke_OnAdRespond(Record record) {
    RaiseRespond(*record);
    if (record->ActionResultType() != AdActionResultType::Success) return;
    // This starts at minus infinity, so a report that comes before any good load counts as stale
    // and waits.
    _lastSuccessfulResponseTime = double(Engine::Time::UnscaledTime());
    if (_impressionEventWaiter) RoutineUtility::Skip(*_impressionEventWaiter);
    // The request stays set until HideBanner, so later reloads come here too; the shown mark keeps
    // them from opening the banner again.
    if (_isBannerShowInvoked) Invoke_OnAdShow(record);
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(Record record) {
    // A weak reference keeps a queued report from prolonging the module's life; if the module is
    // gone by then, the report is dropped.
    std::weak_ptr<EventAdsImplementor> module = weak_from_this();
    MainThreadDispatcher::Enqueue([module, record] {
        auto self = std::static_pointer_cast<BannerModuleImplementor>(module.lock());
        if (!self) return;
        if (auto* runner = self->RoutineRunner())
            runner->Run(DeliverImpression(module, record));
        else
            self->RaiseImpressionData(*record);
    });
}

Engine::Routine BannerModuleImplementor::DeliverImpression(std::weak_ptr<EventAdsImplementor> module,
                                                           Record record) {
    auto self = std::static_pointer_cast<BannerModuleImplementor>(module.lock());
    if (!self) co_return;
    double sinceResponse = double(Engine::Time::UnscaledTime()) - self->_lastSuccessfulResponseTime;
    // A report 0.1 s after a load goes straight out; one 2 s after it waits for at most 0.5 s.
    if (sinceResponse > double(ImpressionMaxWaitingThreshold)) {
        auto wait = std::make_shared<RealtimeWait>(ImpressionMaxWaitingThreshold);
        self->_impressionEventWaiter = wait;
        self.reset();  // the module may go while this waits
        auto awaiter = wait->Wait();
        co_await std::move(awaiter);
        self = std::static_pointer_cast<BannerModuleImplementor>(module.lock());
        if (!self) co_return;
        // A later report may have stored its own wait here meanwhile, and that one must stay
        // reachable for the next load to skip.
        if (self->_impressionEventWaiter == wait) self->_impressionEventWaiter.reset();
    }
    self->RaiseImpressionData(*record);
}

}  // namespace OrvantSDK
