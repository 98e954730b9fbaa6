#pragma once
// The app's fonts: the four Ubuntu faces ship with the app under one family, chosen by weight.
// They load with the first text (fontFor), not at start-up: the font database costs several
// milliseconds that a first screen of pictures alone never has to wait for.
#include <QFont>
#include <string>

namespace motor::fonts {

void ensureLoaded();
// "Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "Ubuntu-L" give the shipped faces; any other name, or
// none, gives the platform's system font. pixelSize is the layout's reference size.
QFont fontFor(const std::string& name, int pixelSize);

}  // namespace motor::fonts
