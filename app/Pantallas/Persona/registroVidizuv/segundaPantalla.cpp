// Step 2: names, gender and mobile of the worker step 1 created.
#include "Pantallas/Persona/registroVidizuv/marco.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "Vista/Componentes/crearcombo.h"
#include "Vista/input.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/campos.h"
#include "propiedades.h"

namespace registroVidizuv {
namespace {

pantalla::Pantalla pasoDos{"registroVidizuv_2"};

// The first text is shown, the second is stored under "genero" and sent. Changing a code changes
// what the server receives.
const componente::Opciones kGeneros = {
    {"Masculino", "M"}, {"Femenino", "F"}, {"Otro", "O"}, {"Prefiero no decirlo", "PN"}};

// The optional names go as a single blank when left empty.
std::string opcional(const std::string& texto) { return texto.empty() ? " " : texto; }

// The second names aren't part of DatosSegunda, so they are never a reason to stop; they are read
// straight into the page, through `opcional`.
void siguiente() {
    const DatosSegunda d{.nombre = valoresFormulario::texto("nombre1_input"),
                         .apellido = valoresFormulario::texto("apellido1_input"),
                         .telefono = valoresFormulario::texto("telefono_input"),
                         .genero = valoresFormulario::texto("genero")};
    if (auto falla = revisarSegunda(d)) {
        marco::avisar(*falla);
        return;
    }
    // `::codigo_persona` ties these names to the account, so step 1's reply must have set it
    // before this step is sent.
    marco::enviarPagina("Persona/IngresarDatosRegistro2",
                        {{"primer_nombre", d.nombre},
                         {"segundo_nombre", opcional(valoresFormulario::texto("nombre2_input"))},
                         {"primer_apellido", d.apellido},
                         {"segundo_apellido", opcional(valoresFormulario::texto("apellido2_input"))},
                         {"telefono", d.telefono},
                         {"codigo_persona", ::codigo_persona, true},
                         {"numero_ingreso", "0"},
                         {"tipo_rol", "2"},
                         {"genero", d.genero}},
                        "Registro", [vigente = pasoDos.vigente()](const motor::Json&) {
                            // The reply itself isn't needed, only its acceptance. One that comes
                            // after the step has been left must not pull the user to step 3.
                            if (vigente()) pasoDos.salirA(terceraPantalla);
                        });
}

}  // namespace

void segundaPantalla() {
    // The optional names are cleared as well: no check looks at them, so a leftover from an
    // earlier visit would be sent unnoticed.
    for (const char* v : {"nombre1_input", "nombre2_input", "apellido1_input", "apellido2_input", "genero",
                          "telefono_input"})
        valoresFormulario::set(v, std::string());
    marco::Paso p = marco::abrir(pasoDos, 2, "Queremos estar en contacto", "Confirma tu identidad y\ntu teléfono de contacto",
                                 siguiente);
    const double f = fontsize;
    const double x = propiedades::centerX;
    double y = p.y;
    // `tipo` is the only thing that varies between the fields: absent for the names, "number" for
    // the mobile.
    auto campo = [&](const char* id, const char* placeholder, const std::optional<std::string>& tipo) {
        input::textField(p.scroll.object(), x, y, id, placeholder, tipo, id, std::nullopt, false, p.ancho, {},
                         p.scroll.object());
        y += 1.5 * f;
    };
    campo("nombre1_input", "Primer nombre", std::nullopt);
    campo("nombre2_input", "Segundo nombre", std::nullopt);
    campo("apellido1_input", "Primer apellido", std::nullopt);
    campo("apellido2_input", "Segundo apellido", std::nullopt);
    // Keeps the row between the last name and the mobile for the drop-down.
    const double yGenero = y;
    y += 1.5 * f;
    campo("telefono_input", "Celular", std::string("number"));
    // Made last, so that its open list lies over the mobile field below it.
    componente::crearcombo(kGeneros, x, yGenero, "Genero", {}, p.ancho, p.scroll.object(), "genero");
}

}  // namespace registroVidizuv
