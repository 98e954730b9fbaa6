#include "motor/automation/first_frame.h"

#include <QImage>

#include "motor/engine.h"
#include "motor/render/after_first_frame.h"
#include "motor/render/renderer.h"
#include "motor/stage/screen.h"

namespace motor::automation {

bool paintFirstFrame() {
    // What waits for the first frame (the network module) keeps waiting: the measurement ends
    // with this frame, and the process with it.
    detail::expectFirstFrame();
    processEvents();
    const QImage frame = motor::detail::renderScene(screen::profile().pixelScale);
    // The centre pixel is enough: a painted screen covers it, the empty stage leaves it black.
    return !frame.isNull() && frame.pixel(frame.width() / 2, frame.height() / 2) != qRgb(0, 0, 0);
}

}  // namespace motor::automation
