#pragma once
// Pictures of what the screen shows: a rectangle of the stage, or one display object as it is
// drawn, saved as JPEG files at the device's pixel scale.
#include <string>

#include "motor/core/geometry.h"
#include "motor/scene/object.h"

namespace motor::media {

// Saves the stage rectangle (stage units) as the scene draws it; false when it cannot be written.
bool captureStage(const Bounds& area, const std::string& jpegPath);
// Saves one object with all it holds, at its drawn size times `scale` (1: as shown), on white.
bool saveObjectAsJpeg(const Object& object, const std::string& jpegPath, double scale = 1);

}  // namespace motor::media
