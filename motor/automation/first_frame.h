#pragma once
// The first frame of a run without a window: painted at once, so start-up can be measured from
// the process start to a frame that exists.
namespace motor::automation {

// Runs pending events, paints the visible area into an image and tells whether the scene covers
// its centre (the empty stage is black).
bool paintFirstFrame();

}  // namespace motor::automation
