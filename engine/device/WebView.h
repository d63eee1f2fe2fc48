#pragma once
// The in-app web view: a full-screen page with an embedded toolbar (colours,
// the done button's text), a frame in pixels, zoom, load and show. Its page
// loads on the next frame (a test may hold loads and finish or fail them
// itself). The player's tap on the toolbar's done button asks the view's
// ShouldClose listeners; with none, or when one allows it, the view closes.
// Addresses are refused as the browser refuses them (Browser::IsAllowedUrl):
// such a load fails at once. Every call goes to a journal that tests read and
// to the trace as kind "webview".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void SetShowEmbeddedToolbar(bool v) { _toolbar = v; }
    void SetEmbeddedToolbarColors(Color background, Color buttonText);
    void SetEmbeddedToolbarDoneButtonText(std::string text) { _doneText = std::move(text); }
    void SetZoomEnabled(bool v) { _zoom = v; }
    void SetFrame(const Rect& frame);
    void UpdateFrame();
    void Load(const std::string& url);
    void Show(bool fade, float duration);

    const std::string& Url() const { return _url; }
    const Rect& Frame() const { return _frame; }
    const std::string& DoneButtonText() const { return _doneText; }
    bool IsShown() const { return _shown; }
    bool IsLoaded() const { return _loaded; }
    bool IsClosed() const { return _closed; }

    // Raised when the page finished loading (the address) or failed (the address and the error).
    Event<std::string>& OnPageFinished() { return _pageFinished; }
    Event<std::string, std::string>& OnLoadingErrorReceived() { return _loadingError; }
    // Asked when the player taps the done button; a handler sets the flag to false to keep the view.
    Event<bool&>& OnShouldClose() { return _shouldClose; }

    // The player taps the done button.
    void TapDone();
    // Ends the load (tests, while loads are held).
    void FinishLoading(bool success);

    // The views that are open now, oldest first.
    static std::vector<WebView*> OpenViews();
    // While held, loads wait for FinishLoading.
    static void SetHoldLoads(bool hold);
    static const std::vector<std::string>& Journal();
    static void Reset();

private:
    void Record(const std::string& line);

    bool _toolbar = false;
    bool _zoom = false;
    bool _shown = false;
    bool _loading = false;
    bool _loaded = false;
    bool _closed = false;
    Color _toolbarBackground, _toolbarText;
    std::string _doneText = "Done";
    std::string _url;
    Rect _frame;
    Event<std::string> _pageFinished;
    Event<std::string, std::string> _loadingError;
    Event<bool&> _shouldClose;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Engine
