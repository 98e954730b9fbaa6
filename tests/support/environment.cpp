#include "tests/support/environment.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <memory>

#include "app/ajustes_app.h"
#include "motor/engine.h"
#include "motor/files/paths.h"
#include "motor/net/loaded_transport.h"

namespace obrix_test {

namespace {
std::unique_ptr<QApplication>& application() {
    static std::unique_ptr<QApplication> app;
    return app;
}
}  // namespace

void initProcess(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = argc;
    application() = std::make_unique<QApplication>(qtArgc, argv);
    ajustes_app::registrar();
    motor::files::setDataRoot(freshDir("data-" + std::to_string(QCoreApplication::applicationPid())));
}

void finishProcess() {
    // Qt must go before static destructors run: its thread storage is gone by then. The network
    // goes first, as at the app's own exit.
    motor::net::abortTransfersInFlight();
    motor::shutdown();
    application().reset();
}

std::string freshDir(const std::string& name) {
    // CTest runs each case in a process of its own, side by side: the process id keeps one case's
    // folder from being emptied by another's set-up under the same name.
    QString path = QStringLiteral(OBRIX_TEST_OUTPUT_DIR) + QStringLiteral("/") + QString::fromStdString(name) +
                   QStringLiteral("-") + QString::number(QCoreApplication::applicationPid());
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path.toStdString();
}

}  // namespace obrix_test
