#pragma once
// A plainly marked stand-in for a screen that is not in the app yet: a title bar with a back arrow
// and a note, so a link never leads nowhere.
#include <functional>
#include <string>

namespace pantalla_provisional {

// Draws the stand-in for `nombre`; the back arrow removes it and runs `volver` (none: no arrow).
void main(const std::string& nombre, std::function<void()> volver = {});
// Whether the stand-in is the screen shown, and for which name (tests, automation).
bool visible();
const std::string& nombreActual();

}  // namespace pantalla_provisional
