#pragma once
// The platform's activity indicator: a spinner over the screen, above native views and below
// alerts. Hidden at start. While it shows, stage touches are ignored, as on the phone.
namespace motor::native {

void setActivityIndicator(bool visible);
bool activityIndicatorVisible();

}  // namespace motor::native
