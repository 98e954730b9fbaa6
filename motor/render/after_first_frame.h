#pragma once
// Work that would compete with the first frame for the processor or the dynamic loader (a module
// loaded ahead of its first use) waits until that frame is painted. Event thread. Internal.
#include <functional>

namespace motor::detail {

// A first frame is on its way (a window shown, a first-frame measurement): what asks to run after
// it waits for firstFramePainted(), or for a few seconds at most, should the frame never come
// (a window never exposed).
void expectFirstFrame();
void firstFramePainted();

// fn runs once the first frame has been painted, or at once when none is on its way.
void afterFirstFrame(std::function<void()> fn);

}  // namespace motor::detail
