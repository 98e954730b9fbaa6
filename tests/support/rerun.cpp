/*
 * Starts the running test executable again under a gtest filter and marks the child through one
 * environment variable, which the two predicates read back to tell child from parent.
 */
#include "tests/support/rerun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdlib>
#include <string>

namespace obrix_test {

int rerunThisTest(const QString& filter, const char* caseName, QProcessEnvironment env) {
    env.insert(QStringLiteral("OBRIX_RERUN"), QString::fromLatin1(caseName));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    // The events of this process keep turning meanwhile: it may be serving the child.
    QElapsedTimer waited;
    waited.start();
    // waitForFinished() also returns false for a process that has already ended, so the state
    // check is what stops the loop when the child ends inside processEvents().
    while (child.state() != QProcess::NotRunning && !child.waitForFinished(5)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (waited.elapsed() > 60000) {
            child.kill();
            child.waitForFinished();
            return -1;
        }
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

bool isRerunOf(const char* caseName) {
    // An unset variable gives null, which std::string must not be built from.
    const char* c = std::getenv("OBRIX_RERUN");
    return c && std::string(c) == caseName;
}

bool isRerun() { return std::getenv("OBRIX_RERUN") != nullptr; }

}  // namespace obrix_test
