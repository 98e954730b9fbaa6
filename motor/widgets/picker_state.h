#pragma once
// The picker wheel's state, shared by its touch handling and its painting. Internal.
#include <optional>
#include <string>
#include <vector>

#include "motor/widgets/picker_wheel.h"

class QPainter;

namespace motor::widgets {

struct PickerColumnState {
    std::vector<std::string> labels;
    Align align = Align::Center;
    double x = 0;
    double width = 0;
    int selected = -1;
    double position = 0;  // the (fractional) row under the band's centre
    bool settling = false;
    double settleFrom = 0;
    double settleStart = 0;
};

struct PickerState {
    Object group;
    Object hitBox;
    double width = 0;
    double height = 0;
    double rowHeight = 40;
    double fontSize = 22;
    std::string font;
    Color fontColor;
    Color fontColorSelected;
    Color columnColor;
    std::vector<PickerColumnState> columns;
    std::function<void(int, int)> onValueSelected{};
    int frameHook = 0;

    struct Drag {
        int column = 0;
        int touchId = 0;
        double startY = 0;
        double startPosition = 0;
        double travel = 0;
    };
    std::optional<Drag> drag;

    bool alive() const { return group.alive(); }
    int columnAt(double localX) const;
    void settle(int column, int row, bool animate, bool notify);
    void onTouch(const TouchEvent& e);
    void onFrame();
};

// Paints the wheel in its group's own coordinates.
void paintPicker(QPainter& painter, const PickerState& state);

}  // namespace motor::widgets
