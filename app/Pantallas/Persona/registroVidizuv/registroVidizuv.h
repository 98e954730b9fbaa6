#pragma once
// The three-step sign-up and its terms page. Step 1 creates the account (and keeps the login for
// the silent sign-in of later starts), step 2 records names, gender and mobile, step 3 the birth
// date, self-presentation, civil state, areas of work, two locations and occupation; the terms
// page records their acceptance and opens the home with its registration-complete notice. Each
// step replaces the one before; there is no way back.
#include <optional>
#include <string>

#include "Vista/Componentes/opcion.h"
#include "Vista/input.h"
#include "motor/scene/object.h"

namespace registroVidizuv {

void primeraPantalla();
void segundaPantalla();
void terceraPantalla();
void terminosycondiciones();

// Step 3's occupation drop-down: like the toolkit's, and each opening of its list takes the
// "Institución" field away (its text stays in TextInstitucion); picking "E" shows it again, empty.
void crearcombo(const componente::Opciones& opciones, double x, double y, const std::string& placeholder,
                input::Ignorado, double ancho, motor::Object scroll, const std::string& varName);

// The checks of each step, in their order: the first failure's message, or none.
struct DatosPrimera {
    std::string correo, clave, confirmacion, documento, tipoDocumento;
};
std::optional<std::string> revisarPrimera(const DatosPrimera& d);

struct DatosSegunda {
    std::string nombre, apellido, telefono, genero;
};
std::optional<std::string> revisarSegunda(const DatosSegunda& d);

struct DatosTercera {
    std::string dia, mes, anio, descripcion, estadoCivil;
    bool areasGuardadas = false;
    bool principalMarcada = false;
    bool frecuenteMarcada = false;
    std::string actividad, institucion;
};
std::optional<std::string> revisarTercera(const DatosTercera& d);

}  // namespace registroVidizuv
