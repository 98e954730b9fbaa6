#pragma once
// What a web view's backend puts on the screen. The browser's lives in a module of its own, loaded
// when the first page is wanted, so this interface stays header-only. Internal to the engine.
#include <functional>
#include <string>

class QWidget;

namespace motor::native::detail {

class WebSurface {
public:
    virtual ~WebSurface() = default;
    virtual QWidget* widget() const = 0;
    virtual void load(const std::string& url) = 0;
    virtual void reload() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void setHistoryNavigation(bool enabled) = 0;
};

// Told when a page has finished loading: whether it loaded, and its address.
using PageLoaded = std::function<void(bool ok, const std::string& url)>;

// The browser module's one entry point.
using MakeBrowserSurface = WebSurface* (*)(QWidget* parent, PageLoaded onLoaded);
inline constexpr const char* kMakeBrowserSurfaceSymbol = "motor_make_browser_surface";

}  // namespace motor::native::detail
