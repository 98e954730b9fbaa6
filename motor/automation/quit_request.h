#pragma once
// The "quit" verb's mark: the session stops reading commands once it is set. Internal.
namespace motor::automation::builtin {
void requestQuit(int code);
bool quitRequested();
int quitCode();
void clearQuitRequest();
}  // namespace motor::automation::builtin
