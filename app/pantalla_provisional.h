#pragma once
// A plainly marked stand-in for a screen that is not in the app yet: a title bar with a back arrow
// and a note, so a link never leads nowhere.
#include <functional>
#include <string>

namespace pantalla_provisional {

// Draws the stand-in for `nombre` in the group "pantalla_provisional"; the back arrow leaves it
// for `volver` (none: no arrow).
void main(const std::string& nombre, std::function<void()> volver = {});
// The name the stand-in shown last was drawn for (tests, automation).
const std::string& nombreActual();

}  // namespace pantalla_provisional
