// The steps' checks, in the order the worker is told of them; nothing is sent while one fails.
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "motor/codec/numbers.h"

namespace registroVidizuv {
namespace {

// A day or month above its bound, or one that is no number at all: a text the numeric keyboard
// let through would otherwise reach the server as a birth date.
bool fueraDe(const std::string& texto, double maximo) {
    const auto n = motor::codec::numberFromText(texto);
    return !n || *n > maximo;
}

}  // namespace

std::optional<std::string> revisarPrimera(const DatosPrimera& d) {
    if (d.correo.empty()) return "El campo de E-mail se encuentra vacío.";
    if (d.clave.empty()) return "El campo de la contraseña se encuentra vacío.";
    if (d.confirmacion.empty()) return "El campo de la verificacion de la contraseña se encuentra vacío.";
    // Byte for byte, as typed: a trailing blank is a different password.
    if (d.clave != d.confirmacion) return "Las contraseñas no coinciden.";
    if (d.documento.empty()) return "El campo de número de documento se encuentra vacío.";
    if (d.tipoDocumento.empty()) return "El campo de tipo de documento se encuentra vacío.";
    return std::nullopt;
}

std::optional<std::string> revisarSegunda(const DatosSegunda& d) {
    if (d.nombre.empty()) return "El campo de primer nombre se encuentra vacío.";
    if (d.apellido.empty()) return "El campo de primer apellido se encuentra vacío.";
    if (d.telefono.empty()) return "El campo del celular se encuentra vacío.";
    if (d.genero.empty()) return "El campo de genero se encuentra vacío.";
    return std::nullopt;
}

std::optional<std::string> revisarTercera(const DatosTercera& d) {
    if (d.dia.empty()) return "El campo de día se encuentra vacío.";
    if (d.mes.empty()) return "El campo de mes se encuentra vacío.";
    if (d.anio.empty()) return "El campo de año se encuentra vacío.";
    if (d.descripcion.empty()) return "El campo de descripción del perfil se encuentra vacío.";
    if (d.estadoCivil.empty()) return "El campo de estado civil se encuentra vacío.";
    if (!d.areasGuardadas) return "Debes elegir al menos un área de desempeño.";
    if (!d.principalMarcada) return "Debes elegir la dirección principal.";
    if (!d.frecuenteMarcada) return "Debes elegir la ubicación en donde pasas más tiempo.";
    if (d.actividad.empty()) return "Debes elegir a qué te dedicas.";
    if (fueraDe(d.dia, 31)) return "Debes indicar un día valido.";
    if (fueraDe(d.mes, 12)) return "Debes indicar un mes valido.";
    if (input::caracteres(d.anio) != 4) return "Debes indicar un año valido.";
    if (d.actividad == "E" && d.institucion.empty()) return "El campo de institución se encuentra vacío.";
    return std::nullopt;
}

}  // namespace registroVidizuv
