// Loading the browser module when the first page is wanted: until then the process carries none of
// the browser's libraries (they cost start-up time and tens of megabytes).
#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/native/detail/web_state.h"

namespace motor::native::detail {
namespace {

MakeBrowserSurface loadFactory() {
    static MakeBrowserSurface factory = [] {
        auto f = modules::entry<MakeBrowserSurface>("browser", kMakeBrowserSurfaceSymbol);
        if (!f) log::note("the browser module did not load: web views record instead");
        return f;
    }();
    return factory;
}

}  // namespace

bool browserModuleBuilt() {
#ifdef MOTOR_HAS_BROWSER_MODULE
    return true;
#else
    return false;
#endif
}

std::unique_ptr<WebSurface> makeBrowserSurface(QWidget* parent, std::weak_ptr<WebState> state) {
    if (!browserModuleBuilt()) return nullptr;
    MakeBrowserSurface make = loadFactory();
    if (!make) return nullptr;
    return std::unique_ptr<WebSurface>(make(parent, [state](bool ok, const std::string& url) {
        if (auto s = state.lock()) deliverWebEvent(*s, ok ? WebPhase::Loaded : WebPhase::Failed, url);
    }));
}

}  // namespace motor::native::detail
