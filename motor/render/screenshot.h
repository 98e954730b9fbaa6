#pragma once
// Screenshots of the visible area at the profile's pixel scale: the drawn scene, then native views,
// then alerts, as a person would see the screen. Byte-identical offscreen and in a window.
#include <string>
#include <vector>

namespace motor::render {

std::vector<unsigned char> screenshotPng();
bool saveScreenshot(const std::string& path);
// Asks for a repaint of the window on the next frame (the scene marks itself on every change).
void requestPaint();

}  // namespace motor::render
