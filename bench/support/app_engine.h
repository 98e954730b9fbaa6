#pragma once
// The start the benchmarks of the app's own screens share: the app's settings, the engine on the
// manual clock with the given profile, and the layout unit set as the app sets it.
#include <string>

#include "ajustes_app.h"
#include "fontsize.h"
#include "motor/engine.h"

namespace bench {

inline void startAppEngine(const std::string& profile) {
    ajustes_app::registrar();
    motor::StartOptions o;
    o.profile = profile;
    o.manualClock = true;
    motor::start(o);
    fijarFontsize();
}

}  // namespace bench
