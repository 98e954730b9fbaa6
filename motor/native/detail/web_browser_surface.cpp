// Loading the browser module when the first page is wanted: until then the process carries none of
// the browser's libraries (they cost start-up time and tens of megabytes).
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "motor/log/log.h"
#include "motor/native/detail/web_state.h"

namespace motor::native::detail {
namespace {

MakeBrowserSurface loadFactory() {
#ifdef MOTOR_BROWSER_MODULE
    static MakeBrowserSurface factory = [] () -> MakeBrowserSurface {
        // The build's own module first, then one installed next to the app.
        for (const QString& path : {QStringLiteral(MOTOR_BROWSER_MODULE),
                                    QCoreApplication::applicationDirPath() + QStringLiteral("/libmotor_browser.so")}) {
            QLibrary library(path);
            if (!library.load()) continue;
            if (auto f = reinterpret_cast<MakeBrowserSurface>(library.resolve(kMakeBrowserSurfaceSymbol))) return f;
        }
        log::note("the browser module did not load: web views record instead");
        return nullptr;
    }();
    return factory;
#else
    return nullptr;
#endif
}

}  // namespace

bool browserModuleBuilt() {
#ifdef MOTOR_BROWSER_MODULE
    return true;
#else
    return false;
#endif
}

std::unique_ptr<WebSurface> makeBrowserSurface(QWidget* parent, std::weak_ptr<WebState> state) {
    MakeBrowserSurface make = loadFactory();
    if (!make) return nullptr;
    return std::unique_ptr<WebSurface>(make(parent, [state](bool ok, const std::string& url) {
        if (auto s = state.lock()) deliverWebEvent(*s, ok ? "loaded" : "failed", url);
    }));
}

}  // namespace motor::native::detail
