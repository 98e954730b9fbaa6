/*
 * Lets a driver read and operate live widgets by id. Each function looks the widget up afresh and
 * gives up when it is not alive. Scroll positions and picker choices are set directly on the
 * widget, while dragScroll and tapCheckBox feed touches through the normal dispatch and so depend
 * on what lies under the point.
 */
#include "motor/widgets/automation.h"

#include "motor/touch/touch.h"
#include "motor/widgets/check_box.h"
#include "motor/widgets/scroll_view.h"

namespace motor::widgets::automation {

namespace {
template <class Widget>
Widget named(const std::string& id) {
    // An id that is given must match; only an empty one falls back to the last widget in the list.
    // With no widgets, the default handle fails the callers' alive check.
    if (!id.empty()) return Widget::find(id);
    auto list = Widget::all();
    return list.empty() ? Widget() : list.back();
}
}  // namespace

std::optional<ScrollState> scrollState(const std::string& id) {
    const ScrollView v = named<ScrollView>(id);
    if (!v.alive()) return std::nullopt;
    return ScrollState{v.contentPosition(), v.scrollExtent(), v.height(), v.maxScroll()};
}

bool scrollTo(const std::string& id, double position) {
    ScrollView v = named<ScrollView>(id);
    if (!v.alive()) return false;
    v.scrollToPosition(position);
    return true;
}

bool dragScroll(const std::string& id, double dy, int steps) {
    const ScrollView v = named<ScrollView>(id);
    if (!v.alive()) return false;
    const Point c = v.object().localToContent(v.width() / 2, v.height() / 2);
    // True means the drag was fed, not that the content moved. A dy of -100 in 5 steps moves up 20
    // units at a time.
    touch::drag(c.x, c.y, c.x, c.y + dy, steps);
    return true;
}

bool pickRow(const std::string& pickerId, int column, int row) {
    Picker p = named<Picker>(pickerId);
    return p.alive() && p.selectRow(column, row);
}

bool pickLabel(const std::string& pickerId, int column, const std::string& label) {
    Picker p = named<Picker>(pickerId);
    return p.alive() && p.selectLabel(column, label);
}

std::optional<std::vector<PickerValue>> pickerValues(const std::string& pickerId) {
    const Picker p = named<Picker>(pickerId);
    if (!p.alive()) return std::nullopt;
    return p.values();
}

std::optional<bool> checkBoxState(const std::string& id) {
    const CheckBox b = named<CheckBox>(id);
    if (!b.alive()) return std::nullopt;
    return b.isOn();
}

bool tapCheckBox(const std::string& id) {
    const CheckBox b = named<CheckBox>(id);
    if (!b.alive()) return false;
    const Bounds r = b.object().contentBounds();
    touch::tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
    return true;
}

}  // namespace motor::widgets::automation
