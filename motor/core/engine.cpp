/*
 * Creates, replaces and tears down the one Engine that the rest of the engine reaches through
 * detail::engine(), and wraps the Qt application and its event loop. start() first shuts down any
 * earlier engine, then fills a new one and, on the real clock, sets up two Qt timers: one for due
 * app timers and one for frames. The Application object has to exist before start() for those
 * timers to be made.
 */
#include "motor/engine.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include "motor/detail/engine.h"
#include "motor/net/loaded_transport.h"
#include "motor/render/after_first_frame.h"
#include "motor/render/fonts.h"
#include "motor/scene/image_decode.h"
#include "motor/touch/keys.h"

namespace motor {
namespace detail {
namespace {
std::unique_ptr<Engine>& enginePtr() {
    static std::unique_ptr<Engine> e;
    return e;
}

DateTime wallNow() { return toDateTime(QDateTime::currentDateTime()); }
}  // namespace

Engine& engine() {
    auto& e = enginePtr();
    if (!e) {
        // Used before start(): a default engine on the real clock, so nothing dereferences null.
        e = std::make_unique<Engine>();
        e->profile = profileNamed("phone");
        e->root = std::make_shared<Node>(Kind::Group);
        e->realTimer.start();
        e->startWall = wallNow();
    }
    return *e;
}

// Also true once engine() has made its default on demand, not only after start().
bool engineStarted() { return enginePtr() != nullptr; }

void clearScene(Engine& e) {
    if (!e.root) return;
    // A copy, so the loop stays valid even if a removal changes the root's list, and each child
    // stays alive while it is removed.
    auto kids = e.root->children;
    for (auto& k : kids) Object(k).remove();
}

}  // namespace detail

void loadNetworkAhead() { net::loadTransportAhead(); }

void start(const StartOptions& options) {
    shutdown();
    // After the first frame, when one is on its way (the splash has no text): the frame does not
    // share the processor with the font files' reading; else at the event loop's first turn.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, [] { detail::afterFirstFrame([] { fonts::registerAhead(); }); });
    auto& slot = detail::enginePtr();
    slot = std::make_unique<detail::Engine>();
    auto& e = *slot;
    e.profile = profileNamed(options.profile);
    e.root = std::make_shared<detail::Node>(Kind::Group);
    e.manual = options.manualClock;
    e.realTimer.start();
    e.startWall = options.hasStartTime ? options.startTime : detail::wallNow();
    // Worked out from the date, replacing whatever weekday came with startTime.
    e.startWall.weekday = date::weekday(e.startWall.year, e.startWall.month, e.startWall.day);
    e.multitouch = false;
    if (options.firstFrameAhead) detail::expectFirstFrame();
    if (options.networkAhead) net::loadTransportAhead();
    // With a manual clock neither timer exists and both pointers stay null, so no Qt timer drives
    // the engine.
    if (!e.manual && QCoreApplication::instance()) {
        e.wakeUp = new QTimer();
        e.wakeUp->setSingleShot(true);
        e.wakeUp->setTimerType(Qt::PreciseTimer);
        QObject::connect(e.wakeUp, &QTimer::timeout, [] { detail::runDueTimers(detail::now()); });
        e.frameTimer = new QTimer();
        e.frameTimer->setInterval(16);
        QObject::connect(e.frameTimer, &QTimer::timeout, [] { detail::frameTick(); });
        e.frameTimer->start();
    }
}

void shutdown() {
    auto& slot = detail::enginePtr();
    if (!slot) return;
    auto& e = *slot;
    // Set before the scene is cleared, since removals look at it to leave app code uncalled. The
    // slot stays filled until the end: a call to engine() after a reset would make a new default
    // engine.
    e.stopping = true;
    detail::clearScene(e);
    keys::reset();
    e.timers.clear();
    e.transitions.clear();
    e.touches.clear();
    e.frameHooks.clear();
    // The timers have no Qt parent, so they are freed here; deleting a null pointer does nothing.
    delete e.wakeUp;
    delete e.frameTimer;
    delete e.view;
    slot.reset();
}

bool started() { return detail::enginePtr() != nullptr; }

struct Application::Impl {
    std::unique_ptr<QApplication> app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    impl_->app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("obrix"));
    detail::prefetchWaitingForApplication();
}

// The body runs before impl_ is destroyed, so the engine's timers and widget go while the
// QApplication still exists, as Qt requires of widgets.
Application::~Application() {
    net::abortTransfersInFlight();
    shutdown();
}

int Application::run() { return QApplication::exec(); }

void processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Makes the exec() inside run() return `code`; with no event loop running it has no effect.
void quit(int code) { QCoreApplication::exit(code); }

}  // namespace motor
