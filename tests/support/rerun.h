#pragma once
// Runs this test program again, for one case, in an environment of its own: for what is fixed per
// process, such as the session bus a process speaks to.
#include <QProcessEnvironment>
#include <QString>

namespace obrix_test {

// The child runs `--gtest_filter=<filter>` with `env` and OBRIX_RERUN set to `caseName`; its exit
// code, -1 when it outlived a minute (then killed), -2 when it crashed. This process's events turn
// while it waits.
int rerunThisTest(const QString& filter, const char* caseName, QProcessEnvironment env);
// Whether this process is the rerun of `caseName`; isRerun() is whether it is one at all.
bool isRerunOf(const char* caseName);
bool isRerun();

}  // namespace obrix_test
