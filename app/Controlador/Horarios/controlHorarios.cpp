/*
 * Builds an availability request, sends it and reacts to the reply. The two public inserts differ
 * only in the server route they hand to enviar, which sends what horarioDisponibilidad builds and
 * attaches one reply handler for both. The picked days travel in the request as a JSON record,
 * while the day-selection store itself is emptied only after a successful reply.
 */
#include "Controlador/Horarios/controlHorarios.h"

#include "horarios.h"
#include "ingresar_horarios.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/json.h"

namespace controlHorarios {
namespace {

// The reply handler captures nothing: it works on the shared day store and on whichever
// add-availability screen is up when the answer comes.
void enviar(motor::log::Literal ruta, const calendario_bd::Dias& dias, int hi, const std::string& mi, int hf,
            const std::string& mf, const std::string& valor) {
    PeticionServidor::enviar(horarioDisponibilidad(ruta, dias, hi, mi, hf, mf, valor),
                             [](const PeticionServidor::Respuesta& r) {
                                 // A refusal has shown the server's text; the screen keeps its picks.
                                 if (!r.exito()) return;
                                 // The picks go first, whether or not the screen is still there,
                                 // so days already saved are not left selected.
                                 calendario_bd::eliminar_todos_dias();
                                 // The user may have left while the request was under way; then
                                 // the picks are cleared but no navigation is forced on the screen
                                 // now showing.
                                 if (ingresar_horarios::visible())
                                     ingresar_horarios::salirA([] { horarios::agregarHorarios(); });
                             });
}

}  // namespace

PeticionServidor::Peticion horarioDisponibilidad(motor::log::Literal ruta, const calendario_bd::Dias& dias,
                                                 int horaInicio, const std::string& minutosInicio, int horaFin,
                                                 const std::string& minutosFin, const std::string& valor) {
    // The hour is written without a leading zero and the minutes exactly as given, so 8 and "05"
    // go out as "8:05". The role code is read from the menu when the request is built.
    return {
        .ruta = ruta,
        .campos = {{"codigo_rol_persona", menu_trab_prin::returncodigo_rol()},
                   {"dias", motor::codec::encodeJson(calendario_bd::comoJson(dias))},
                   {"hora_inicio_disponibilidad", std::to_string(horaInicio) + ":" + minutosInicio},
                   {"hora_final_disponibilidad", std::to_string(horaFin) + ":" + minutosFin},
                   {"valor_hora_persona", valor}},
        .estilo = PeticionServidor::Estilo::Message,
        .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización")};
}

void insertarHorarios(const calendario_bd::Dias& dias, int hi, const std::string& mi, int hf, const std::string& mf,
                      const std::string& valor) {
    enviar("DisponibilidadVidizuv/ingresarHorarioSemanal", dias, hi, mi, hf, mf, valor);
}

void insertarHorariosEspecial(const calendario_bd::Dias& dias, int hi, const std::string& mi, int hf,
                              const std::string& mf, const std::string& valor) {
    enviar("DisponibilidadVidizuv/ingresarHorarioEspecial", dias, hi, mi, hf, mf, valor);
}

}  // namespace controlHorarios
