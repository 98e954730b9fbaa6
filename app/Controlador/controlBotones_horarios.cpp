/*
 * Builds the touch listeners of the availability screens and turns the shown 12-hour times into
 * 24-hour ones. Both saves run through guardar, which reads the selected days, the value and the
 * six time texts at the release, stops at the first failed check with an alert, and sends only
 * when all checks pass. The day selection is kept in calendario_bd, outside the screens, so the
 * delete, tab and cancel handlers clear it there before they move on.
 */
#include "Controlador/controlBotones_horarios.h"

#include "Calendario/Persistencia/calendario_bd.h"
#include "Controlador/Horarios/controlHorarios.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "ingresar_horarios.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "propiedades.h"

namespace controlBotones {
namespace {

using motor::Object;

bool soltado(const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended; }

// Text that does not parse as a number counts as hour 0.
int horaShown(const std::string& hora) {
    return static_cast<int>(motor::codec::numberFromText(hora).value_or(0));
}

void alerta(const std::string& mensaje) { motor::native::showAlert(propiedades::nombreApp, mensaje, {"OK"}); }

using Envio = void (*)(const calendario_bd::Dias&, int, const std::string&, int, const std::string&, const std::string&);

// The two saves differ only in tipo, which chooses the day selection to read, and envio, which
// sends it; the pair must match. The order of the checks decides which single alert appears when
// several things are missing: value first, then days, then times.
motor::TouchListener guardar(int tipo, Envio envio, Object h1, Object m1, Object i1, Object h2, Object m2, Object i2,
                             std::string variable) {
    return [=](const motor::TouchEvent& e) {
        if (!soltado(e)) return true;
        const calendario_bd::Dias dias = calendario_bd::ver_dias_seleccionados(tipo);
        const std::string valor = valoresFormulario::texto(variable);
        if (valor.empty()) {
            alerta("No se ha elegido un valor por hora");
            return true;
        }
        if (dias.tam == 0) {
            alerta("No se ha seleccionado ningún día");
            return true;
        }
        const Hora24 inicio = horaInicio(h1.text(), m1.text(), i1.text());
        const Hora24 fin = horaFin(h2.text(), m2.text(), i2.text());
        if (!horarioValido(inicio, fin)) {
            alerta("Se han ingresado horarios incorrectos");
            return true;
        }
        envio(dias, inicio.hora, inicio.minutos, fin.hora, fin.minutos, valor);
        return true;
    };
}

}  // namespace

// Hour 12 is the special case: 12:30 AM gives 0 and "30", 12:00 PM stays 12, and 1:00 PM gives 13.
// An indicator other than "AM" is taken as PM, and minutes other than "30" become "00".
Hora24 horaInicio(const std::string& hora, const std::string& minutos, const std::string& indicador) {
    const int h = horaShown(hora);
    const std::string m = minutos == "30" ? "30" : "00";
    if (indicador == "AM") return {h == 12 ? 0 : h, m};
    return {h == 12 ? 12 : h + 12, m};
}

Hora24 horaFin(const std::string& hora, const std::string& minutos, const std::string& indicador) {
    // As hour 0 a midnight end could never come after a start, so it becomes 23:59. An end of
    // 12:30 AM is not covered and becomes 0:30, which is valid only after a 12:00 AM start.
    if (indicador == "AM" && horaShown(hora) == 12 && minutos != "30") return {23, "59"};
    return horaInicio(hora, minutos, indicador);
}

bool horarioValido(const Hora24& inicio, const Hora24& fin) {
    // Compares minutes since midnight: 10:30 PM is 1350 and an end of 23:59 is 1439, so that pair
    // passes. A range over midnight is refused, as 10:00 PM to 2:00 AM compares 1320 with 120.
    // std::stoi needs digits, which horaInicio and horaFin guarantee by producing only "00", "30"
    // or "59".
    const auto minutos = [](const Hora24& h) { return h.hora * 60 + std::stoi(h.minutos); };
    return minutos(fin) > minutos(inicio);
}

motor::TouchListener AgregarHorarios(Object h1, Object m1, Object i1, Object h2, Object m2, Object i2,
                                     const std::string& variableValor) {
    return guardar(2, controlHorarios::insertarHorarios, h1, m1, i1, h2, m2, i2, variableValor);
}

motor::TouchListener AgregarHorarioFechaEspecial(Object h1, Object m1, Object i1, Object h2, Object m2, Object i2,
                                                 const std::string& variableValor) {
    return guardar(1, controlHorarios::insertarHorariosEspecial, h1, m1, i1, h2, m2, i2, variableValor);
}

motor::TouchListener eliminarHorario(const std::string& codigo, Object grupo, accionNavegacion accion) {
    return [=](const motor::TouchEvent& e) {
        if (!soltado(e)) return true;
        motor::native::showAlert(propiedades::nombreApp, "¿Estas seguro de eliminar éste horario?", {"Si", "Cancelar"},
                                 [=](int boton) {
                                     // Button 1 is "Si"; any other value leaves the slot
                                     // untouched.
                                     if (boton != 1) return;
                                     PeticionServidor::enviar(
                                         {.ruta = "DisponibilidadVidizuv/EliminarHorario",
                                          .campos = {{"codigo_disponibilidad", codigo}},
                                          .estilo = PeticionServidor::Estilo::OK,
                                          .sinConexion = PeticionServidor::Aviso::conFrase(
                                              "No se ha podido realizar la actualización")},
                                         [=](const PeticionServidor::Respuesta& r) {
                                             // The selection is cleared and the list reopened only
                                             // after the server confirms, so a failed delete
                                             // leaves the screen as it was.
                                             if (!r.exito()) return;
                                             calendario_bd::eliminar_todos_dias();
                                             // The answer can arrive after the screen has gone;
                                             // then there is no group left to navigate from.
                                             if (grupo.alive()) pantalla::navegar(grupo, accion);
                                         });
                                 });
        return true;
    };
}

motor::TouchListener cambioPestana(Object grupo, int pestana) {
    return [=](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            M::scrollView().takeFocus(e);
            propiedades::listenerKeyboard();
            return true;
        }
        if (!soltado(e)) return true;
        calendario_bd::eliminar_todos_dias();
        // The captured handle is const inside this non-mutable lambda, so remove() is called on a
        // copy that refers to the same group.
        Object g = grupo;
        g.remove();
        // The rebuild is passed as a callback and carries the tab number by value, since this
        // listener's own group has already been removed.
        ingresar_horarios::salirA([pestana] { ingresar_horarios::main(pestana); });
        return true;
    };
}

motor::TouchListener Navegacion(Object grupo, accionNavegacion accion) {
    return [=](const motor::TouchEvent& e) {
        if (!soltado(e)) return true;
        calendario_bd::eliminar_tabla_seleccionado();
        pantalla::navegar(grupo, accion);
        return true;
    };
}

}  // namespace controlBotones
