/*
 * Runs an action that opens a web page and keeps banner ads locked while an in-app page is up.
 * AsyncShowWebPresenter checks which presenter is bound and either calls the action directly or
 * starts Run as a coroutine of the owner. Run then waits on a flag set by the presenter's closed
 * event. The lock is a local of that coroutine, so its destructor releases it however the
 * coroutine ends.
 */
#include "services/OpenWebViewRequest.h"

#include <memory>

#include "kit/ads/AdType.h"
#include "kit/ads/IAdvertisingManager.h"
#include "kit/core/Orvant.h"
#include "kit/web/InAppWebPresenter.h"

namespace {
// Holds the banner lock through the kit's ad manager while it lives (logged and skipped while
// advertising is not up). The unlock goes to the manager that took the lock, if it is still there.
class BannerLock {
public:
    BannerLock() {
        auto manager = OrvantSDK::Orvant::ServiceLocator().Resolve<OrvantSDK::IAdvertisingManager>();
        if (!manager || !manager->IsInitialized()) {
            LogNotInitialised();
            return;
        }
        manager->LockAd(OrvantSDK::AdType::Banner, OpenWebViewRequest::WebViewLock);
        _manager = manager;
        _wasLocked = true;
    }
    ~BannerLock() {
        // A manager that vanished after taking the lock is passed over silently; the message is
        // repeated only when no lock was ever taken.
        if (auto manager = _manager.lock())
            manager->UnlockAd(OrvantSDK::AdType::Banner, OpenWebViewRequest::WebViewLock);
        else if (!_wasLocked)
            LogNotInitialised();
    }
    BannerLock(const BannerLock&) = delete;
    BannerLock& operator=(const BannerLock&) = delete;

private:
    void LogNotInitialised() {
        if (OrvantSDK::Orvant::Instance())
            if (auto logger = OrvantSDK::Orvant::Logger()) logger->LogError("Advertising not initialised.");
    }
    // Weak, so an open page does not keep the ad manager alive.
    std::weak_ptr<OrvantSDK::IAdvertisingManager> _manager;
    bool _wasLocked = false;
};
}  // namespace

void OpenWebViewRequest::AsyncShowWebPresenter(Engine::Behaviour& owner, std::function<void()> action) {
    auto presenter = OrvantSDK::Orvant::ServiceLocator().Resolve<OrvantSDK::IWebPresenter>();
    if (!presenter || !dynamic_cast<OrvantSDK::InAppWebPresenter*>(presenter.get())) {
        if (action) action();
        return;
    }
    auto request = std::make_shared<OpenWebViewRequest>();
    // The lambda captures nothing: its parameters are moved into the coroutine frame, while
    // captures would die with the temporary lambda. Holding the request there keeps `this` valid
    // for Run.
    owner.StartCoroutine(
        [](std::shared_ptr<OpenWebViewRequest> self, std::function<void()> act) -> Engine::Routine {
            auto run = self->Run(std::move(act));
            co_await std::move(run);
        }(request, std::move(action)));
}

Engine::Routine OpenWebViewRequest::Run(std::function<void()> action) {
    auto presenter = OrvantSDK::Orvant::ServiceLocator().Resolve<OrvantSDK::IWebPresenter>();
    if (!presenter) co_return;
    _isInAppWebPresenterClosed = false;
    // Subscribed before the action runs, so a close raised during the action is not missed; the
    // loop below is then skipped.
    auto closed = presenter->OnWebPresenterClosed().Subscribe([this] { _isInAppWebPresenterClosed = true; });
    BannerLock lock;
    if (action) action();
    // Lets go of the presenter so that the wait itself does not keep it alive.
    presenter.reset();
    while (!_isInAppWebPresenterClosed) {
        co_await Engine::NextFrame();
        // A presenter gone without closing drops the request (and its lock).
        if (!OrvantSDK::Orvant::ServiceLocator().Resolve<OrvantSDK::IWebPresenter>()) co_return;
    }
}
