#pragma once
// The presenter that shows a page full screen inside the game: an in-app web
// view with a white close bar ("CLOSE") over the whole screen, resized with
// the screen. One page at a time: a Show while a page is up does nothing.
//
// The view's close request is watched from Show on, so a page closed before it
// finished loading still ends with OnWebPresenterClosed; the event is raised
// exactly once per shown page. An address the view refuses (empty, or not
// http/https) fails its load at once and leaves the close bar up; an empty one
// is warned about.
#include <memory>

#include "engine/device/WebView.h"
#include "engine/scene/Behaviour.h"
#include "kit/core/IScreenOrientationService.h"
#include "kit/core/ServiceBases.h"
#include "kit/web/IWebPresenter.h"

namespace OrvantSDK {

class InAppWebPresenter : public Engine::Behaviour, public IWebPresenter {
public:
    using ServiceBases = ServiceBaseList<IWebPresenter>;

    void Show(const std::string& url) override;
    Engine::Event<>& OnWebPresenterClosed() override { return _onWebPresenterClosed; }
    // The view while a page is up, null otherwise.
    Engine::WebView* Presenter() const { return _presenter.get(); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadEnded();
    void OnShouldClose(bool& close);
    void OnScreenSizeChanged(Engine::Vector2 size);

    Engine::Event<> _onWebPresenterClosed;
    std::unique_ptr<Engine::WebView> _presenter;
    // A closed view is dropped at the end of the frame, not inside its own event.
    std::unique_ptr<Engine::WebView> _closing;
    std::shared_ptr<IScreenOrientationService> _screenOrientationService;
    Engine::Subscription _sizeChanged, _pageFinished, _loadingError, _shouldClose;
};

}  // namespace OrvantSDK
