#pragma once
// The app's fonts: the four Ubuntu faces ship with the app under one family, chosen by weight.
#include <QFont>
#include <string>

namespace motor::fonts {

void ensureLoaded();
// "Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "Ubuntu-L" give the shipped faces; any other name, or
// none, gives the platform's system font. pixelSize is the layout's reference size.
QFont fontFor(const std::string& name, int pixelSize);

}  // namespace motor::fonts
