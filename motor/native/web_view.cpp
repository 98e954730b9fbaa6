/*
 * Ties a web page widget to a node on the stage. newWebView makes the node and its shared state,
 * then attaches a frame hook that keeps the widget at the node's place and a removal callback that
 * closes the state. Calls on a handle pass through writable, and request and reload then get the
 * widget from surfaceOf, which makes it the first time. News of a page comes back through
 * deliverWebEvent to the state's listener. The chosen backend and the action log are shared by the
 * whole process.
 */
#include "motor/native/web_view.h"

#include <QByteArray>
#include <algorithm>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/native/detail/overlays.h"
#include "motor/native/detail/view_geometry.h"
#include "motor/native/detail/web_state.h"
#include "motor/render/stage_view.h"

namespace motor::native {

using detail::WebState;

namespace {

WebBackend defaultBackend() {
    if (qgetenv("MOTOR_WEB_VIEW") == "recording" || !browserAvailable()) return WebBackend::Recording;
    return WebBackend::Browser;
}

// The environment is read once, on the first call; after that the value changes only by assignment
// through this reference.
WebBackend& chosenBackend() {
    static WebBackend b = defaultBackend();
    return b;
}

std::vector<std::string>& actionLog() {
    static std::vector<std::string> log;
    return log;
}

// Gives null for the null handle, a closed state or a removed node, which turns the writing
// methods into no-ops. Readers such as url() go to state_ directly, so they still answer after
// removal.
WebState* writable(const WebView& view) {
    const auto& s = view.state();
    return s && !s->closed && view.alive() ? s.get() : nullptr;
}

// Runs on every frame through the hook, so the last geometry is remembered and an unmoved view
// costs no setGeometry call.
void placeView(WebState& s) {
    auto node = s.node.lock();
    QWidget* w = s.surface ? s.surface->widget() : nullptr;
    if (!node || !w || s.closed) return;
    const detail::ViewPlacement p = detail::placementOf(*node, s.width, s.height);
    if (p.geometry != s.placedGeometry) {
        w->setGeometry(p.geometry);
        s.placedGeometry = p.geometry;
    }
    // The two flags are equal exactly when the widget is in the wrong state: hidden but wanted, or
    // shown but unwanted.
    if (w->isHidden() == p.visible) w->setVisible(p.visible);
}

// closed is set before anything is torn down, so a placement or an event arriving meanwhile does
// nothing, and a second call returns at once.
void closeView(WebState& s) {
    if (s.closed) return;
    s.closed = true;
    s.listener = nullptr;
    if (s.frameHook) {
        motor::detail::removeFrameHook(s.frameHook);
        s.frameHook = 0;
    }
    s.surface.reset();
}

// The surface, made on first use: the browser is not started before a page is wanted.
detail::WebSurface* surfaceOf(WebState& s) {
    if (s.surface) return s.surface.get();
    QWidget* view = motor::detail::stageView();
    if (s.backend == WebBackend::Browser) s.surface = detail::makeBrowserSurface(view, s.weak_from_this());
    // Reached with no surface on the recording backend, and also when the browser surface could
    // not be made.
    if (!s.surface) s.surface = detail::makeRecordingSurface(view);
    s.surface->setHistoryNavigation(s.history);
    if (QWidget* w = s.surface->widget()) w->hide();
    // Forgets the last placement, so that placeView positions the new widget, which was hidden
    // until then.
    s.placedGeometry = QRect();
    placeView(s);
    detail::keepOverlaysOnTop();
    return s.surface.get();
}

}  // namespace

namespace detail {

void deliverWebEvent(WebState& s, WebPhase phase, const std::string& url) {
    if (!s.listener || s.closed) return;
    const WebEvent event{phase, url};
    // The copy keeps the function alive while it runs, since the handler may replace the listener
    // or remove the view.
    const auto listener = s.listener;
    protectedCall("webview", [&] { listener(event); });
}

void recordWebAction(const std::string& action) { actionLog().push_back(action); }

void place(WebState& s) { placeView(s); }

std::vector<std::weak_ptr<WebState>>& webViewRegistry() {
    static std::vector<std::weak_ptr<WebState>> all;
    // Expired entries are dropped on each call, so the list does not grow with views long gone.
    std::erase_if(all, [](const std::weak_ptr<WebState>& w) { return w.expired(); });
    return all;
}

}  // namespace detail

const char* phaseName(WebPhase phase) { return phase == WebPhase::Loaded ? "loaded" : "failed"; }

WebView::WebView(Object node, std::shared_ptr<WebState> state) : NativeView(std::move(node), std::move(state)) {}

void WebView::request(const std::string& url) {
    auto* s = writable(*this);
    if (!s) return;
    s->url = url;
    surfaceOf(*s)->load(url);
}

void WebView::reload() {
    auto* s = writable(*this);
    // Without an earlier request there is nothing to reload, and no surface is made.
    if (!s || s->url.empty()) return;
    surfaceOf(*s)->reload();
}

void WebView::back() {
    auto* s = writable(*this);
    if (s && s->history && s->surface) s->surface->back();
}

void WebView::forward() {
    auto* s = writable(*this);
    if (s && s->history && s->surface) s->surface->forward();
}

void WebView::setHistoryNavigation(bool enabled) {
    auto* s = writable(*this);
    if (!s) return;
    s->history = enabled;
    // With no surface yet the flag waits in the state, and surfaceOf hands it over later.
    if (s->surface) s->surface->setHistoryNavigation(enabled);
}

bool WebView::historyNavigation() const { return !state_ || state_->history; }

std::string WebView::url() const { return state_ ? state_->url : std::string(); }


void WebView::setListener(std::function<void(const WebEvent&)> listener) {
    if (auto* s = writable(*this)) s->listener = std::move(listener);
}

WebView newWebView(Object parent, double x, double y, double width, double height) {
    auto state = std::make_shared<WebState>();
    state->backend = chosenBackend();
    auto node = detail::makeViewNode(*state, parent, x, y, width, height);
    // A state that is already closed gets no registry entry and no hooks; its handle ignores
    // writes.
    if (state->closed) return WebView(Object(node), state);
    detail::webViewRegistry().push_back(state);
    node->onRemoved.push_back([state] { closeView(*state); });
    // The hook holds the state weakly so that it does not keep it alive; the removal callback
    // above holds it strongly, so closeView has a state to work on.
    state->frameHook = motor::detail::addFrameHook([weak = std::weak_ptr<WebState>(state)] {
        if (auto s = weak.lock()) placeView(*s);
    }, true);
    return WebView(Object(node), state);
}

void setWebBackend(WebBackend backend) {
    // Affects views made from now on, as each one copied its backend in newWebView.
    chosenBackend() = backend == WebBackend::Browser && !browserAvailable() ? WebBackend::Recording : backend;
}

WebBackend webBackend() { return chosenBackend(); }

bool browserAvailable() { return detail::browserModuleBuilt(); }

std::vector<std::string> recordedWebActions() { return actionLog(); }
void clearRecordedWebActions() { actionLog().clear(); }

template class NativeView<detail::WebState>;

}  // namespace motor::native
