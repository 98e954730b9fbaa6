#pragma once
// The layout unit: a tenth of the safe content width. Fixed once at start-up, before any screen
// is drawn, and the same everywhere for the whole run.
extern double fontsize;

// Sets fontsize from the device's safe width; start-up calls it once (tests call it after
// starting the engine on another device profile).
void fijarFontsize();
