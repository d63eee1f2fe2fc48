/*
 * Owns the web view of the page being shown, together with the subscriptions to its events. A set
 * _presenter means that a page is up: Show creates it, a screen resize refits it, and the view's
 * close request takes it away and raises the closed event. The end of loading, good or bad, only
 * ends the listening for it.
 */
#include "kit/web/InAppWebPresenter.h"

#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "kit/core/Orvant.h"

namespace OrvantSDK {

void InAppWebPresenter::Start() {
    _screenOrientationService = Orvant::ServiceLocator().Resolve<IScreenOrientationService>();
    if (_screenOrientationService)
        _sizeChanged = _screenOrientationService->OnScreenSizeChanged().Subscribe(
            [this](Engine::Vector2 size) { OnScreenSizeChanged(size); });
}

void InAppWebPresenter::OnDestroy() {
    // The handlers capture this object, so they are disconnected before the views go.
    _sizeChanged = {};
    _pageFinished = {};
    _loadingError = {};
    _shouldClose = {};
    _presenter.reset();
    _closing.reset();
}

void InAppWebPresenter::Show(const std::string& url) {
    if (_presenter) return;
    if (url.empty())
        if (auto logger = Orvant::Logger()) logger->LogWarning("Web page address is empty.");
    _closing.reset();
    _presenter = std::make_unique<Engine::WebView>();
    auto& view = *_presenter;
    // The handlers are attached before Load, because a refused address fails at once and its error
    // would otherwise be missed.
    _pageFinished = view.OnPageFinished().Subscribe([this](const std::string&) { OnLoadEnded(); });
    _loadingError = view.OnLoadingErrorReceived().Subscribe(
        [this](const std::string&, const std::string&) { OnLoadEnded(); });
    _shouldClose = view.OnShouldClose().Subscribe([this](bool& close) { OnShouldClose(close); });
    view.SetShowEmbeddedToolbar(true);
    view.SetEmbeddedToolbarColors(Engine::Color(1, 1, 1, 1), Engine::Color(0, 0, 0, 1));
    view.SetEmbeddedToolbarDoneButtonText("CLOSE");
    view.SetZoomEnabled(true);
    view.SetFrame(Engine::Rect(0, 0, float(Engine::Screen::Width()), float(Engine::Screen::Height())));
    view.Load(url);
    view.Show(false, 0.4f);
}

void InAppWebPresenter::OnLoadEnded() {
    _pageFinished = {};
    _loadingError = {};
}

void InAppWebPresenter::OnShouldClose(bool& close) {
    _pageFinished = {};
    _loadingError = {};
    _shouldClose = {};
    // Resetting the view here would destroy it inside its own event, so it is moved aside instead.
    // Presenter() is already null when the listeners are called.
    _closing = std::move(_presenter);
    close = true;
    _onWebPresenterClosed.Invoke();
}

void InAppWebPresenter::OnScreenSizeChanged(Engine::Vector2 size) {
    // The resize subscription lasts as long as the component, so a change can arrive with no page
    // up.
    if (!_presenter) return;
    _presenter->SetFrame(Engine::Rect(0, 0, size.x, size.y));
    _presenter->UpdateFrame();
}

}  // namespace OrvantSDK
