/*
 * Models a web view without drawing a page: it tracks the view's state, journals its calls and
 * raises its events. Load either fails at once or posts a task to the main-thread queue that ends
 * in FinishLoading, which raises the result; TapDone asks the listeners and closes the view. The
 * list of views, the journal and the hold flag are shared by all views.
 */
#include "engine/device/WebView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/device/Browser.h"

namespace Engine {
namespace {
// `open` holds plain pointers that it doesn't own; the constructor adds each view and the
// destructor removes it.
struct State {
    std::vector<WebView*> open;
    std::vector<std::string> journal;
    bool hold = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

WebView::WebView() {
    S().open.push_back(this);
}

// Clearing the flag tells a TapDone still running on this view that the object is gone.
WebView::~WebView() {
    *_alive = false;
    std::erase(S().open, this);
}

void WebView::Record(const std::string& line) {
    S().journal.push_back(line);
    Trace::Write("webview", {{"event", line}});
}

void WebView::SetEmbeddedToolbarColors(Color background, Color buttonText) {
    _toolbarBackground = background;
    _toolbarText = buttonText;
}

void WebView::SetFrame(const Rect& frame) {
    _frame = frame;
}

void WebView::UpdateFrame() {
    Record(fmt::format("frame {} {} {} {}", _frame.X(), _frame.Y(), _frame.Width(), _frame.Height()));
}

void WebView::Load(const std::string& url) {
    _url = url;
    _loaded = false;
    Record("load " + url);
    if (!Browser::IsAllowedUrl(url)) {
        _loadingError.Invoke(url, "refused address");
        return;
    }
    _loading = true;
    if (S().hold) return;
    // The posted task may outlive the view, so it checks this flag before touching `this`. It also
    // needs _loading: two loads in one frame raise a single event, with the second address.
    std::weak_ptr<bool> alive = _alive;
    MainThreadQueue::Post([this, alive] {
        if (auto a = alive.lock(); a && *a && _loading) FinishLoading(true);
    });
}

void WebView::Show(bool fade, float duration) {
    _shown = true;
    Record(fmt::format("show fade={} duration={}", fade, duration));
}

void WebView::FinishLoading(bool success) {
    if (!_loading || _closed) return;
    _loading = false;
    _loaded = success;
    if (success)
        _pageFinished.Invoke(_url);
    else
        _loadingError.Invoke(_url, "load failed");
}

void WebView::TapDone() {
    if (_closed) return;
    bool close = true;
    // A copy of the shared pointer, because a listener may destroy the view; the flag must still
    // be readable afterwards, before any member is used.
    auto alive = _alive;
    _shouldClose.Invoke(close);
    if (!*alive || !close) return;
    _closed = true;
    _shown = false;
    _loading = false;
    Record("close");
}

std::vector<WebView*> WebView::OpenViews() {
    std::vector<WebView*> open;
    // A closed view stays in the list until it is destroyed, so it is filtered out here.
    for (auto* v : S().open)
        if (!v->_closed) open.push_back(v);
    return open;
}

void WebView::SetHoldLoads(bool hold) {
    S().hold = hold;
}

const std::vector<std::string>& WebView::Journal() {
    return S().journal;
}

// Leaves the list of views alone, since living views still remove themselves from it.
void WebView::Reset() {
    S().journal.clear();
    S().hold = false;
}

}  // namespace Engine
