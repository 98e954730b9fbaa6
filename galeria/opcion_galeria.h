#pragma once
// Opening a gallery from outside: the app binary's start option "--gallery motor|toolkit" and the
// automation verb "gallery" ({"cmd": "gallery", "name": "motor"}; "name": "none" closes it).
#include <string>

namespace opcion_galeria {

struct Opcion {
    std::string cual;   // "motor", "toolkit", or "" when the option is absent
    std::string error;  // a message for a malformed option, else ""
};

// Takes "--gallery NAME" or "--gallery=NAME" out of argv, leaving every other argument in place.
Opcion leer(int& argc, char** argv);

// Opens the gallery named ("motor" or "toolkit") over whatever shows and answers true; any other
// name, "" included, opens nothing and answers false. Call it once the engine has started.
bool abrirGaleriaSiSePide(const std::string& cual);

// Closes whichever gallery is up.
void cerrarGalerias();

// Registers the automation verb "gallery"; harmless to call more than once.
void registrarVerbo();

}  // namespace opcion_galeria
