#pragma once
// Plain geometry and colour types of the engine's API. Stage units: the 768 x 1024 content area,
// x to the right, y down.
namespace motor {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

// Axis-aligned bounds in stage units.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
};

// Colour channels from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
    static Color rgb255(double r, double g, double b, double a = 1) { return {r / 255, g / 255, b / 255, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace motor
