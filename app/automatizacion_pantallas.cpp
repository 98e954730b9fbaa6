#include "automatizacion_pantallas.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "PeticionServidor/lectura.h"
#include "Vista/pantalla.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/automation/driver.h"
#include "motor/core/containment.h"
#include "pantallas_app.h"

namespace automatizacion_pantallas {
namespace {

using motor::automation::Failure;
using motor::automation::Json;

const accionNavegacion* entradaDe(const std::string& id) {
    for (const auto& [nombre, abrir] : pantalla::entradas())
        if (nombre == id) return &abrir;
    return nullptr;
}

Json listar(const Json&) {
    Json ids = Json::array();
    for (const auto& [nombre, abrir] : pantalla::entradas()) ids.push_back(nombre);
    return Json{{"screens", ids}, {"current", pantalla::actual()}};
}

// The worker as the sign-in screen leaves them: the program-wide and the home's person code, the
// sign-in as their source.
void iniciarSesion(const std::string& persona) {
    ::codigo_persona = persona;
    menu_trab_prin::codigo_persona = persona;
    menu_trab::salida = 1;
}

Json abrir(const Json& c) {
    if (!c.contains("id") || !c["id"].is_string()) throw Failure("\"id\" names the screen to open");
    const std::string id = c["id"].get<std::string>();
    const accionNavegacion* entrada = entradaDe(id);
    if (!entrada) throw Failure("no screen is registered as " + id);
    if (c.contains("persona")) {
        const motor::Json campo{{"persona", motor::Json::parse(c["persona"].dump())}};
        const auto persona = PeticionServidor::leerCodigo(campo, "persona");
        if (!persona) throw Failure("\"persona\" must be a person code");
        iniciarSesion(*persona);
    }
    if (menu_trab_prin::returncodigo().empty()) throw Failure("no worker is signed in: give \"persona\"");
    // Whatever was shown goes first, as leaving it for this screen would remove it; the home's
    // current-screen mark follows, as when a control leaves the home.
    pantalla::cerrarTodas();
    menu_trab_prin::pantalla = id;
    const accionNavegacion siguiente = *entrada;
    const bool sinError = motor::protectedCall("openScreen", [&] { siguiente(); });
    return Json{{"opened", id}, {"current", pantalla::actual()}, {"contained", !sinError}};
}

// Arguments as texts: strings as they are, numbers and booleans as JSON writes them.
std::vector<std::string> argumentos(const Json& c) {
    std::vector<std::string> lista;
    if (!c.contains("args")) return lista;
    if (!c["args"].is_array()) throw Failure("\"args\" is a list of values");
    for (const auto& a : c["args"]) {
        if (a.is_string()) lista.push_back(a.get<std::string>());
        else if (a.is_number() || a.is_boolean()) lista.push_back(a.dump());
        else throw Failure("each argument is a text, a number or a boolean");
    }
    return lista;
}

// Runs a module's operation on whatever is shown, as the module itself would call it.
Json ejecutar(const Json& c) {
    if (!c.contains("name") || !c["name"].is_string()) throw Failure("\"name\" names the operation to run");
    const std::string nombre = c["name"].get<std::string>();
    const pantalla::Operacion* op = pantalla::operacion(nombre);
    if (!op) throw Failure("no operation is registered as " + nombre);
    const std::vector<std::string> args = argumentos(c);
    const pantalla::Operacion copia = *op;
    std::string rechazo;
    const bool sinError = motor::protectedCall("runOperation", [&] {
        try {
            copia(args);
        } catch (const std::invalid_argument& e) {
            rechazo = e.what();
        }
    });
    if (!rechazo.empty()) throw Failure(nombre + ": " + rechazo);
    return Json{{"ran", nombre}, {"current", pantalla::actual()}, {"contained", !sinError}};
}

Json listarOperaciones(const Json&) { return Json{{"operations", pantalla::operaciones()}}; }

}  // namespace

void registrarVerbos() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    pantallas_app::registrar();
    motor::automation::registerVerb("screens", listar);
    motor::automation::registerVerb("openScreen", abrir);
    motor::automation::registerVerb("operations", listarOperaciones);
    motor::automation::registerVerb("runOperation", ejecutar);
}

}  // namespace automatizacion_pantallas
