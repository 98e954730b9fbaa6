#pragma once
// The app's fonts: the four Ubuntu faces ship with the app under one family, chosen by weight.
// Registering them (and with them the font database) costs several milliseconds: once the first
// frame is painted (at the event loop's first turn when none is on its way) the engine hands it
// to a helper thread (registerAhead), and the first text waits only for what is still under way.
// A first screen of pictures alone never waits for it nor shares the processor with it.
#include <QFont>
#include <string>

namespace motor::fonts {

// Starts registering the faces on a helper thread; does nothing before the application object
// exists or when asked before. Sanitizer builds register with the first text instead.
void registerAhead();
void ensureLoaded();
// "Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "Ubuntu-L" give the shipped faces; any other name, or
// none, gives the platform's system font. pixelSize is the layout's reference size.
QFont fontFor(const std::string& name, int pixelSize);

}  // namespace motor::fonts
