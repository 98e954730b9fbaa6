#pragma once
// The engine's side of a web view: its settings, its surface (the widget that shows pages) and its
// scene node. Internal to the engine.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/native/detail/web_surface.h"
#include "motor/native/detail/view_frame.h"
#include "motor/native/web_view.h"

namespace motor::detail {
struct Node;
}

namespace motor::native::detail {

struct WebState : ViewFrame, std::enable_shared_from_this<WebState> {
    WebBackend backend = WebBackend::Recording;
    std::unique_ptr<WebSurface> surface;  // made at the first request
    std::function<void(const WebEvent&)> listener;
    std::string url;
    bool history = true;
    int frameHook = 0;
    QRect placedGeometry;
};

// The browser's surface, or null when the build has no browser or its module does not load.
std::unique_ptr<WebSurface> makeBrowserSurface(QWidget* parent, std::weak_ptr<WebState> state);
bool browserModuleBuilt();
std::unique_ptr<WebSurface> makeRecordingSurface(QWidget* parent);

// Puts the view's surface where its node now is.
void place(WebState& s);

// Tells the view's listener, contained.
void deliverWebEvent(WebState& s, WebPhase phase, const std::string& url);

// The recording backend's log.
void recordWebAction(const std::string& action);

// Every web view made, in creation order (automation reads their addresses).
std::vector<std::weak_ptr<WebState>>& webViewRegistry();

}  // namespace motor::native::detail
