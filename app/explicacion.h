#pragma once
// The explainer: four slides that introduce the platform to someone about to sign up, paged by
// touching the right or left half of the screen; "Saltar" (and "Comenzar" on the last slide) go
// on to the sign-up. There is no way back to the screen that opened it.
namespace explicacion {

// A white background and slide 1.
void main();
// The slide on screen (1 to 4), 0 while none is (during a turn, or once left).
int diapositivaActual();

}  // namespace explicacion
