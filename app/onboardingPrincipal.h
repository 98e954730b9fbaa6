#pragma once
// The coach-mark tour of the home: a dark veil over the home with callouts on its main controls;
// a tap on a marked control opens its detail page (Onboarding), the close control ends the tour
// and leaves the home as it was.
namespace onboardingPrincipal {

// Draws the tour over the home as it is drawn now: the marks follow the home's controls.
void main();

}  // namespace onboardingPrincipal
