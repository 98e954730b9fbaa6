#pragma once
// The home module's fields: the signed-in worker, the worker record's values and the general
// parameters, read by most screens. The home sets them; other screens read them here.
#include <optional>
#include <string>
#include <vector>

#include "motor/codec/json.h"

namespace menu_trab_prin {

// Reasons for rejecting or cancelling a shift: parallel lists, already cut to the shorter one.
struct Motivos {
    std::vector<std::string> CODIGO;
    std::vector<std::string> DESCRIPCION;
};

// The registration-complete notice: its text and the links' texts with their addresses.
struct RegistroObrix {
    std::string mensajeRegistro;
    std::vector<std::string> Mensaje;
    std::vector<std::string> Evento;
};

// The signed-in worker.
inline std::optional<std::string> codigo_persona;  // absent: read the program-wide code
inline std::string codigo_rol_persona;
inline int numero_ingreso = 0;     // 0: the next drawing loads the record from the server
inline std::string pantalla;       // "menu_trab_prin" while the home is shown
inline int registro = 0;           // 1 once the registration-complete notice was scheduled
inline std::string token = " ";    // push token as sent; one blank when the device has none

// The worker record's values other screens read.
inline std::string valor_hora;
inline std::string TextPerfilObx;
inline motor::Json UbicacionPersona;
inline motor::Json bloqueHabilidad;
inline motor::Json bloqueDocumento;
inline motor::Json bloqueDocumentoLaborales;
inline std::string edadPersona;
inline int conteoAlbum = 0;
inline std::string sumaHoras;
inline bool inicial = false;
inline std::string codigo_disponibilidad;
inline motor::Json notificaciones_cargadas;
inline int cantidad_not = 0;

// The general parameters.
inline std::vector<std::string> parametros;
inline std::string LinkContactanos;
inline std::string linkEntrevista;
inline std::optional<Motivos> motivosCancelacion;
inline std::optional<Motivos> motivosRechazo;
inline std::optional<RegistroObrix> DatosRegistroObrix;
inline std::string terminosObx;
inline std::string terminosObxDos;
inline std::string terminosObxTres;

}  // namespace menu_trab_prin

// The program-wide person code (sign-in, sign-up, recovery write it).
inline std::string codigo_persona;
