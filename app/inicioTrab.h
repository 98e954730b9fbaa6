#pragma once
// The earlier welcome screen: the logo, the product word, the welcome message and two image
// buttons, one to the earlier sign-in and one to the explainer slides that begin the sign-up.
// No live screen opens it (the live welcome is fichaInicioLogin's).

namespace inicioTrab {

// Draws the welcome in its group "inicioTrab".
void main();
void destroyInterface();

}  // namespace inicioTrab
