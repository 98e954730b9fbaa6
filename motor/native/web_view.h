#pragma once
// An in-app web view: a native view like the text inputs (a Kind::Native object centred at (x, y),
// following its groups, removed with them) that shows a web page. The browser behind it is made
// only when the first page is requested, so nothing pays for it before a document is opened.
//
// Two backends: the platform's browser (QtWebEngine, where the build has it) and a recording one
// for tests and automation, which loads nothing, draws the address it was asked for and keeps
// every request in a log. The backend is chosen when a view is made.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "motor/native/native_view.h"

namespace motor::native {

namespace detail {
struct WebState;
}

enum class WebPhase { Loaded, Failed };
const char* phaseName(WebPhase phase);  // "loaded", "failed"
inline bool operator==(WebPhase phase, std::string_view name) { return name == phaseName(phase); }

struct WebEvent {
    WebPhase phase = WebPhase::Loaded;
    std::string url;
};

class WebView : public NativeView<detail::WebState> {
public:
    WebView() = default;
    WebView(Object node, std::shared_ptr<detail::WebState> state);

    void request(const std::string& url);
    void reload();
    // Back and forward through the pages visited; nothing happens while history navigation is off.
    void back();
    void forward();
    void setHistoryNavigation(bool enabled);
    bool historyNavigation() const;

    // The last address requested, "" before any.
    std::string url() const;

    // Told when a page has loaded or failed to (never on the recording backend).
    void setListener(std::function<void(const WebEvent&)> listener);
};

WebView newWebView(Object parent, double x, double y, double width, double height);

enum class WebBackend { Browser, Recording };
// Browser where the build has one, else Recording; the environment variable MOTOR_WEB_VIEW=recording
// chooses the recording one from the start (the automation driver's runs).
void setWebBackend(WebBackend backend);
WebBackend webBackend();
bool browserAvailable();

// What the views on the recording backend were asked to do, in order: "request <url>", "reload",
// "back", "forward".
std::vector<std::string> recordedWebActions();
void clearRecordedWebActions();

}  // namespace motor::native
