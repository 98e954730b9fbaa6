#pragma once
// What every native view (text inputs, web views) shares: a handle on its Kind::Native node,
// centred at (x, y), with a size of its own in stage units that setSize changes. The widget
// follows its node on the next frame; a removed view ignores setSize and reads its last size.
#include "motor/scene/handle.h"

namespace motor::native {

template <class State>
class NativeView : public Handle<State> {
public:
    using Handle<State>::Handle;

    // Stage units, the view's own size before any scaling of its groups.
    void setSize(double width, double height);
    double viewWidth() const;
    double viewHeight() const;
};

}  // namespace motor::native
