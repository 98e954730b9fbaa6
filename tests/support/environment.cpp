#include "tests/support/environment.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <memory>

#include "motor/files/paths.h"

namespace obrix_test {

void initProcess(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = argc;
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(qtArgc, argv);
    motor::files::setDataRoot(freshDir("data-" + std::to_string(QCoreApplication::applicationPid())));
}

std::string freshDir(const std::string& name) {
    QString path = QStringLiteral(OBRIX_TEST_OUTPUT_DIR) + QStringLiteral("/") + QString::fromStdString(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path.toStdString();
}

}  // namespace obrix_test
