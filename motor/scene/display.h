#pragma once
// Making display objects. Every factory takes the group to put the object in; a null Object puts it
// on the stage, on top of everything drawn before. Shapes and texts fill white until told otherwise.
// Images come from the resource folder ("Imagenes/..."), documents or temporary; a file that is
// missing or does not decode gives a null Object and draws nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor/files/paths.h"
#include "motor/scene/object.h"

namespace motor::display {

Object stage();

Object newGroup(Object parent = {});
// (x, y) is the centre of a rect, rounded rect or circle.
Object newRect(Object parent, double x, double y, double w, double h);
Object newRoundedRect(Object parent, double x, double y, double w, double h, double cornerRadius);
Object newCircle(Object parent, double x, double y, double radius);
// A line from (x1, y1) to (x2, y2); more points with append(). Stroke width 1 until set.
Object newLine(Object parent, double x1, double y1, double x2, double y2);
// A closed polygon whose vertices are relative to (x, y).
Object newPolygon(Object parent, double x, double y, const std::vector<Point>& vertices);

// At the image's natural size (one image pixel is one content unit).
Object newImage(Object parent, const std::string& file, Directory dir = Directory::Resource);
// Stretched to w x h.
Object newImageRect(Object parent, const std::string& file, Directory dir, double w, double h);
std::optional<Size> imageSize(const std::string& file, Directory dir = Directory::Resource);

// A circle whose fill is the whole picture stretched onto its bounding square.
Object newImageCircle(Object parent, const std::string& file, Directory dir, double x, double y, double radius);

struct ImageSheet {
    std::shared_ptr<struct SheetHandle> handle;
    explicit operator bool() const { return handle != nullptr; }
};
// Frames of frameWidth x frameHeight read left to right, top to bottom, numbered from 1.
ImageSheet newImageSheet(const std::string& file, Directory dir, double frameWidth, double frameHeight, int frameCount);
Object newSheetImage(Object parent, const ImageSheet& sheet, int frame, double w, double h);

struct TextOptions {
    Object parent{};
    std::string id{};
    std::string text{};
    double x = 0;
    double y = 0;
    double width = 0;   // 0: one line per "\n" piece, as wide as it runs; else wrapped to this width
    double height = 0;  // 0: the box grows to fit the lines; else fixed, lines from the top, overflow clipped
    std::string font{};  // "Ubuntu-R", "-M", "-B", "-L"; anything else is the system font
    double fontSize = 24;
    Align align = Align::Left;
    Color fill{1, 1, 1, 1};  // the text's colour
};
Object newText(const TextOptions& options);

}  // namespace motor::display
