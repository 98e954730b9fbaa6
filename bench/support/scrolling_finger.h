#pragma once
// A finger scrolling a long list the way the scroll benchmarks drive it: down near the bottom of
// the list's window, up 30 units a frame, lifted near the top; when the content nears its end the
// list starts again at the top. One step is one frame of the window: the touch, then 16 ms of the
// engine's clock (transitions, widget hooks).
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"

namespace bench {

class ScrollingFinger {
public:
    // The finger goes down at `fromY` and lifts once above `toY` (stage units).
    ScrollingFinger(motor::widgets::ScrollView list, double fromY, double toY)
        : list_(std::move(list)), fromY_(fromY), toY_(toY), maxScroll_(list_.maxScroll()) {}

    void step() {
        if (!down_) {
            if (list_.contentPosition() <= -maxScroll_ + 1000) list_.scrollToPosition(0);
            y_ = fromY_;
            motor::touch::inject(motor::Phase::Began, 384, y_);
            down_ = true;
        } else {
            y_ -= 30;
            motor::touch::inject(motor::Phase::Moved, 384, y_);
            if (y_ < toY_) {
                motor::touch::inject(motor::Phase::Ended, 384, y_);
                down_ = false;
            }
        }
        motor::clock::advance(16);
    }

private:
    motor::widgets::ScrollView list_;
    double fromY_;
    double toY_;
    double maxScroll_;
    double y_ = 0;
    bool down_ = false;
};

}  // namespace bench
