#pragma once
// Process-wide set-up shared by the test programs.
#include <string>

namespace obrix_test {
void initProcess(int argc, char** argv);
void finishProcess();
// A fresh, empty folder under the build tree for one test's files.
std::string freshDir(const std::string& name);
}  // namespace obrix_test
