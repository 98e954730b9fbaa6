#pragma once
// A vertical scroll view: a clipped window onto a content group that the finger moves up and down.
//
// Coordinates: content is placed in the content group's own coordinates, whose origin is the
// view's top-left corner while the view is at the top. The position is where the content's top
// sits relative to the view's top: 0 at the top, negative once scrolled down, and never below
// -(extent - height). The extent is the explicit scroll height when one is set, otherwise
// max(bottom of the content, view height); it follows the content as it grows and shrinks, and the
// position is clamped to it. There is no horizontal scrolling.
//
// Touches: the view takes every touch inside its rectangle that no child takes, and none outside
// it (its content is clipped for touches as for drawing). A child control keeps its touch until it
// calls takeFocus(event), usually once the finger has travelled beyond kDragThreshold; from then
// on the view moves with the finger and the control gets "cancelled". The listener given at
// creation sees every phase the view gets, handed-over touches included.
//
// A ScrollView is a handle and a display object: the view's own group (move, hide or remove it,
// insert it into a screen group; its id is the one given at creation). Inserting into the handle
// puts the child into the content. After the view is removed (or its screen group is), every
// method does nothing and reads give the last values.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/scene/handle.h"
#include "motor/widgets/touch_callback.h"

namespace motor::widgets {

struct ScrollViewState;

struct ScrollViewOptions {
    Object parent{};  // null: the stage
    double left = 0;
    double top = 0;
    double width = 768;
    double height = 1024;
    std::string id{};
    double scrollHeight = 0;  // 0: the extent follows the content
    bool momentum = true;     // a flick keeps the content moving for a moment after release
    bool scrollBar = true;    // a thin bar at the right edge while the content moves
    TouchListener listener{};
};

class ScrollView : public Handle<ScrollViewState> {
public:
    ScrollView() = default;  // a null handle: every method does nothing
    explicit ScrollView(std::shared_ptr<ScrollViewState> state);
    static ScrollView create(const ScrollViewOptions& options);

    // The group that moves; children placed here are in content coordinates.
    Object content() const;
    double width() const;
    double height() const;

    void insert(Object child);
    void insert(int index, Object child);

    // Hands the touch of `event` to the view (see the header comment). Harmless when the view is
    // removed or the touch has ended.
    void takeFocus(const TouchEvent& event) const;
    // takeFocus once a "moved" event has gone beyond the threshold; true when it handed over.
    bool takeFocusIfDragged(const TouchEvent& event, double threshold = kDragThreshold) const;

    double contentPosition() const;
    // Jumps there at once, clamped to the extent; stops any motion.
    void scrollToPosition(double y);
    // Glides there over timeMs on the engine clock, then calls onComplete.
    void scrollToPosition(double y, double timeMs, std::function<void()> onComplete = {});
    void scrollToTop() { scrollToPosition(0); }
    void scrollToBottom();
    double scrollExtent() const;
    // The furthest the content can move up: max(0, extent - height).
    double maxScroll() const;
    void setScrollHeight(double height);  // 0: follow the content again
    // Called with the content position each time it has changed: at once for a drag or a jump,
    // on the frame tick for a flick or a glide. Lets a long list build what comes into view
    // instead of everything up front. One listener; an empty one removes it.
    void setPositionListener(std::function<void(double position)> listener);

    // A locked view keeps its position: drags, flicks and handed-over touches do not move it
    // (code can still scroll it).
    void setLocked(bool locked);
    bool locked() const;
    // True while a finger drags it, a flick carries it on or a glide runs.
    bool moving() const;

    // Live scroll views, oldest first; the newest live one with an id, or a null handle.
    static std::vector<ScrollView> all();
    static ScrollView find(const std::string& id);

};

}  // namespace motor::widgets
