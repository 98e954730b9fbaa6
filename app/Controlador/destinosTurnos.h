#pragma once
// The navigation runners of the shift screens. The list, the detail, the cancellation screen and
// the screens that follow an answer open one another through these actions, so no screen module
// includes another: each screen registers its entry here when the app lists its screens
// (pantallas_app.cpp). A runner whose screen is not registered does nothing but log.
#include <functional>
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"  // the record that opens the rating

namespace controlBotones {

using EntradaTurnos = std::function<void(int tab)>;
using EntradaDetalleTurno =
    std::function<void(const std::string& codigo, const std::string& area, accionNavegacion volver, std::optional<int> modo)>;
using EntradaCancelacion =
    std::function<void(const std::string& codigo, accionNavegacion volver, const std::string& estado, int modo)>;
using EntradaPazYSalvo = std::function<void(const std::string& codigo, const std::string& estado)>;
using EntradaCalificacion = std::function<void(const datos_negocio& negocio)>;
using EntradaDocumento = std::function<void(const std::string& direccion)>;

void registrarTurnos(EntradaTurnos entrada);
void registrarDetalleTurno(EntradaDetalleTurno entrada);
void registrarCancelacion(EntradaCancelacion entrada);
void registrarPazYSalvo(EntradaPazYSalvo entrada);
void registrarCalificacionNegocio(EntradaCalificacion entrada);
void registrarDocumento(EntradaDocumento entrada);

// Actions bound to their arguments, to run after the current screen's group is removed.
accionNavegacion abrirTurnos(int tab);
// An absent back target keeps the one the detail was given before; an absent mode is a shift.
accionNavegacion abrirDetalleTurno(std::string codigo, std::string area, accionNavegacion volver = {},
                                   std::optional<int> modo = std::nullopt);
accionNavegacion abrirCancelacion(std::string codigo, accionNavegacion volver, std::string estado, int modo);
accionNavegacion abrirPazYSalvo(std::string codigo, std::string estado);
accionNavegacion abrirCalificacionNegocio(datos_negocio negocio);
// Over the current screen, which stays underneath.
void abrirDocumento(const std::string& direccion);

}  // namespace controlBotones
