/*
 * Keeps one process-wide quit mark with its exit code; a repeated request replaces the code, and
 * clearing resets both.
 */
#include "motor/automation/quit_request.h"

namespace motor::automation::builtin {
namespace {
bool requested = false;
int code = 0;
}  // namespace

void requestQuit(int c) {
    requested = true;
    code = c;
}
bool quitRequested() { return requested; }
int quitCode() { return code; }
void clearQuitRequest() {
    requested = false;
    code = 0;
}
}  // namespace motor::automation::builtin
