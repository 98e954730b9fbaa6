// The app binary: reads its start options, starts the engine and shows the first screen, in a
// window or headless (the automation session, a screenshot, a first-frame measurement).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ajustes_app.h"
#include "automatizacion_pantallas.h"
#include "demo/escena_demo.h"
#include "busqueda_parametros.h"
#include "galeria/opcion_galeria.h"
#include "inicio.h"
#include "motor/automation/first_frame.h"
#include "motor/automation/launch_options.h"
#include "motor/automation/stdio_session.h"
#include "motor/device/system.h"
#include "motor/engine.h"
#include "motor/files/paths.h"
#include "motor/media/photo_picker.h"
#include "motor/media/recorder.h"
#include "motor/render/screenshot.h"
#include "motor/scene/prefetch.h"
#include "motor/secure/secure_store.h"
#include "motor/settings/settings.h"
#include "pantallas_app.h"

namespace {

// Takes a flag of the app's own out of argv; true when it was there.
bool takeFlag(int& argc, char** argv, const std::string& flag) {
    bool found = false;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && flag == argv[i]) {
            found = true;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "obrix: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // --demo shows the engine's demo scene instead of the app.
    const bool demoScene = takeFlag(argc, argv, "--demo");
    // --gallery motor|toolkit shows every engine control or every toolkit member.
    const auto galeria = opcion_galeria::leer(argc, argv);
    if (!galeria.error.empty()) return usageError(galeria.error);
    const auto options = motor::automation::parseLaunchOptions(argc, argv);
    if (!options.errors.empty()) return usageError(options.errors.front());
    ajustes_app::registrar();
    // The screens by id, and the runners through which the shift screens open one another.
    pantallas_app::registrar();
    const auto refused = motor::settings::applyCommandLine(argc, argv);
    if (!refused.empty()) return usageError(refused.front());

    // Without a window there is no display to ask for: paint offscreen unless told otherwise.
    if (options.headless()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!options.dataDir.empty()) motor::files::setDataRoot(options.dataDir);

    // A window or the measurement paints its first frame at once, and nothing may compete with
    // it; a run without one has the network module load beside the application's own start.
    const bool paintsFirstFrame = options.firstFrameOnly || !options.headless();
    if (!paintsFirstFrame) motor::loadNetworkAhead();
    // The splash's pictures decode on helper threads while the engine and the app start: its
    // photo from here, the rest once the application object is made.
    if (!demoScene && galeria.cual.empty()) motor::display::prefetch({"Imagenes/background5.jpg", "Imagenes/logo.png"});
    motor::Application app(argc, argv);
    if (options.automation) {
        // Nothing leaves the process in automation: addresses are listed, and secrets stay in
        // memory unless a private test keyring was started for the session (then a second
        // start can sign in silently, as on a phone).
        if (!std::getenv("OBRIX_TEST_KEYRING")) motor::secure::useMemoryBackend();
        motor::device::setRecording(true);
        // The picker answers from the session's script (a cancel when nothing is queued): a
        // file dialog in a window of its own would wait for a person who is not there.
        motor::media::setPickerScripted(true);
        // No microphone either, unless the runner asks for it (verb "recorder"): a recording
        // leaves a short silent file.
        motor::media::Recorder::useFake(true);
    }

    motor::StartOptions start;
    start.profile = options.profile.value_or(motor::settings::get("device.profile"));
    start.manualClock = options.manualClock;
    if (options.startTime) {
        start.hasStartTime = true;
        start.startTime = *options.startTime;
    }
    // The app's first requests go out at once: the network module loads from the start (after
    // the first frame, when one is ahead).
    start.firstFrameAhead = paintsFirstFrame;
    start.networkAhead = true;
    motor::start(start);
    opcion_galeria::registrarVerbo();
    automatizacion_pantallas::registrarVerbos();
    if (demoScene) {
        demo::construir();
    } else if (!opcion_galeria::abrirGaleriaSiSePide(galeria.cual)) {
        inicio::fijarPantallaInicial(busqueda_parametros::buscar_sesiones);
        inicio::arrancar();
    }

    if (options.firstFrameOnly) {
        const bool painted = motor::automation::paintFirstFrame();
        // When it was painted, on the system's monotonic clock: a measuring parent takes its own
        // reading at the start from it, and the exit stays out of the measure.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %.3f\n", std::chrono::duration<double, std::milli>(now).count());
        return painted ? 0 : 1;
    }
    if (!options.screenshotPath.empty()) {
        motor::processEvents();
        if (motor::render::saveScreenshot(options.screenshotPath)) return 0;
        return usageError("could not write " + options.screenshotPath);
    }
    if (options.automation) motor::automation::serveStandardStreams();
    else motor::showWindow();
    return app.run();
}
