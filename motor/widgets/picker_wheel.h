#pragma once
// A picker wheel drawn by the engine: side-by-side columns of labels, each turning on its own
// under a selection band across the middle. Dragging a column turns it and, on release, it settles
// on the nearest row; a tap on a row above or below the band turns that row into the band.
//
// The wheel is a group at its top-left corner; it goes with the group that holds it. Rows count
// from 0. After removal the selected values can still be read; changes do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor/core/geometry.h"
#include "motor/scene/handle.h"

namespace motor::widgets {

struct PickerState;

struct PickerColumn {
    std::vector<std::string> labels{};
    Align align = Align::Center;
    double width = 0;    // 0: an equal share of what the columns with a width leave
    int startIndex = 0;  // the row in the band at first
};

struct PickerOptions {
    Object parent{};  // null: the stage
    std::string id{};
    double left = 0;
    double top = 0;
    std::optional<double> bottom{};  // when set, places the wheel by its bottom edge instead of top
    double width = 0;              // 0: the visible width of the screen
    double height = 222;
    double rowHeight = 40;
    double fontSize = 22;
    std::string font = "Ubuntu-R";
    Color fontColor = Color::rgb255(140, 140, 140);
    Color fontColorSelected{0, 0, 0, 1};
    Color columnColor{1, 1, 1, 1};
    std::vector<PickerColumn> columns{};
    // Called when a column comes to rest on another row (by a finger; not by selectRow).
    std::function<void(int column, int row)> onValueSelected{};
};

struct PickerValue {
    int index = -1;  // -1 for a column without labels
    std::string label{};
};

// The handle is the wheel's group, a display object.
class Picker : public Handle<PickerState> {
public:
    Picker() = default;
    explicit Picker(std::shared_ptr<PickerState> state);
    static Picker create(const PickerOptions& options);

    int columnCount() const;
    int rowCount(int column) const;
    PickerValue value(int column) const;
    std::vector<PickerValue> values() const;
    // Brings a row into the band at once, or turning there; false for a column or row that does not exist.
    bool selectRow(int column, int row, bool animate = false);
    bool selectLabel(int column, const std::string& label, bool animate = false);
    // True while a finger turns a column or a column is settling.
    bool moving() const;

    // Live pickers, oldest first; the newest live one with an id, or a null handle.
    static std::vector<Picker> all();
    static Picker find(const std::string& id);
};

}  // namespace motor::widgets
