#pragma once
// A check box drawn from an image sheet: one frame for ticked, one for unticked. A tap (a touch
// that begins and ends on it) toggles it and then calls onPress with the box, whose isOn() is the
// new state; nothing else happens. A touch that travels beyond the drag threshold goes to the
// scroll view given, if any, and toggles nothing.
//
// A missing sheet draws nothing; the box still takes taps over its width x height.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/files/paths.h"
#include "motor/scene/handle.h"
#include "motor/widgets/scroll_view.h"

namespace motor::widgets {

struct CheckBoxState;

struct CheckBoxOptions {
    Object parent{};  // null: the stage
    std::string id{};
    double x = 0;  // centre
    double y = 0;
    double width = 30;
    double height = 30;
    std::string sheetFile{};
    Directory dir = Directory::Resource;
    double frameWidth = 65;
    double frameHeight = 65;
    int frameOn = 1;  // frames count from 1
    int frameOff = 2;
    bool initiallyOn = false;
    ScrollView scrollView{};
    std::function<void(const class CheckBox&)> onPress{};
};

// The handle is the box's group, a display object.
class CheckBox : public Handle<CheckBoxState> {
public:
    CheckBox() = default;
    explicit CheckBox(std::shared_ptr<CheckBoxState> state);
    static CheckBox create(const CheckBoxOptions& options);

    bool isOn() const;
    // Changes the look without calling onPress.
    void setState(bool on);
    void setEnabled(bool enabled);
    bool enabled() const;

    static std::vector<CheckBox> all();
    static CheckBox find(const std::string& id);
};

}  // namespace motor::widgets
