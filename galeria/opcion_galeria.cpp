/*
 * Opens and closes the galleries on request, from the command line or from an automation command.
 * leer only strips the option out of argv and records a name or an error; opening is left to
 * abrirGaleriaSiSePide, which the verb uses too, so both routes accept the same names.
 */
#include "galeria/opcion_galeria.h"

#include <cstring>

#include "fontsize.h"
#include "galeria/galeria_motor.h"
#include "galeria/galeria_toolkit.h"
#include "motor/automation/driver.h"

namespace opcion_galeria {
namespace {

constexpr const char* kOpcion = "--gallery";

bool nombreValido(const std::string& cual) { return cual == "motor" || cual == "toolkit"; }

std::string errorDe(const std::string& cual) {
    return std::string(kOpcion) + " is motor or toolkit, not \"" + cual + "\"";
}

motor::automation::Json verbo(const motor::automation::Json& orden) {
    // A missing or non-string name becomes "", which ends in the Failure below like any unknown
    // name.
    const std::string cual = orden.contains("name") && orden["name"].is_string() ? orden["name"].get<std::string>() : "";
    if (cual == "none") {
        cerrarGalerias();
        return {{"gallery", "none"}};
    }
    if (!abrirGaleriaSiSePide(cual)) throw motor::automation::Failure("gallery name is motor, toolkit or none");
    return {{"gallery", cual}};
}

}  // namespace

Opcion leer(int& argc, char** argv) {
    Opcion o;
    const size_t largo = std::strlen(kOpcion);
    // The next slot to keep; argv[0] stays put. "app --gallery motor -v" becomes "app -v" with
    // argc 2 and argv[2] null.
    int salida = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        std::string valor;
        if (std::strcmp(arg, kOpcion) == 0) {
            if (i + 1 >= argc) {
                o.error = std::string(kOpcion) + " needs motor or toolkit";
                continue;
            }
            valor = argv[++i];
        } else if (std::strncmp(arg, kOpcion, largo) == 0 && arg[largo] == '=') {
            valor = arg + largo + 1;
        } else {
            argv[salida++] = argv[i];
            continue;
        }
        // When the option is repeated, the last valid name wins. cual and error can both be set,
        // so callers should look at each.
        if (nombreValido(valor)) o.cual = valor;
        else if (o.error.empty()) o.error = errorDe(valor);
    }
    // With argc 0 there is no program name, and salida would wrongly raise the count to 1.
    if (argc >= 1) {
        if (salida < argc) argv[salida] = nullptr;
        argc = salida;
    }
    return o;
}

bool abrirGaleriaSiSePide(const std::string& cual) {
    if (!nombreValido(cual)) return false;
    // The galleries lay out in the layout unit, which start-up sets; set it here when it is not.
    if (fontsize <= 0) fijarFontsize();
    cerrarGalerias();
    if (cual == "motor") galeria_motor::main();
    else galeria_toolkit::main();
    return true;
}

void cerrarGalerias() {
    galeria_motor::destroyInterface();
    galeria_toolkit::destroyInterface();
}

void registrarVerbo() { motor::automation::registerVerb("gallery", verbo); }

}  // namespace opcion_galeria
