#pragma once
// Plain functions over the widgets for the automation driver. Widgets are named by id; an empty id
// names the newest live widget of its kind. Every function answers false or nothing when no live
// widget has the id.
#include <optional>
#include <string>
#include <vector>

#include "motor/widgets/picker_wheel.h"

namespace motor::widgets::automation {

struct ScrollState {
    double position = 0;  // as ScrollView::contentPosition
    double extent = 0;
    double height = 0;
    double maxScroll = 0;
};

std::optional<ScrollState> scrollState(const std::string& id);
bool scrollTo(const std::string& id, double position);
// A finger drag of dy units from the view's centre (negative dy moves the content up), as a person
// would do it: a control under the finger gets the touch first and hands it over as it does.
bool dragScroll(const std::string& id, double dy, int steps = 5);

bool pickRow(const std::string& pickerId, int column, int row);
bool pickLabel(const std::string& pickerId, int column, const std::string& label);
std::optional<std::vector<PickerValue>> pickerValues(const std::string& pickerId);

std::optional<bool> checkBoxState(const std::string& id);
// A tap at the box's centre.
bool tapCheckBox(const std::string& id);

}  // namespace motor::widgets::automation
