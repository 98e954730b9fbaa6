#pragma once
// The home module's fields: the signed-in worker, the worker record's values and the general
// parameters, read by most screens. The home sets them; other screens read them here. They last
// for the run: a new drawing of the home rebuilds its controls but keeps every value.
#include <optional>
#include <string>
#include <vector>

#include "motor/codec/json.h"
#include "motor/scene/object.h"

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

// The worker record's values that only the home uses, named as the reply names them. Texts as
// the reply gives them (numbers in their shortest form); "" when the reply had none.
struct Perfil {
    std::string C_NOMBRES_TRAB, C_APELLIDOS_TRAB, C_TELEFONO, I_CALIFICACION, C_ESTADO_ACT, C_ESTADO,
        SEGUNDO_NOMBRE, SEGUNDO_APELLIDO, C_DIRECCION, C_DIRECCION_ALT, C_CORREO_ELEC, C_IDENTIFICACION,
        I_CIUDAD, C_LOCACION, I_LOCACION_BARRIO, C_BARRIO, I_LOCACION_LOCALIDAD_FREC, C_LOCACION_FREC,
        I_LOCACION_BARRIO_FREC, C_BARRIO_FREC, TERMINOS;
};

// The signed-in worker.
inline std::optional<std::string> codigo_persona;  // absent: read the program-wide code
inline std::string codigo_rol_persona;             // "" until the home has drawn a record
inline int numero_ingreso = 0;     // 0: the next drawing loads the record from the server
inline std::string pantalla;       // "menu_trab_prin" while the home is shown
inline int registro = 0;           // 1 once the registration-complete notice was scheduled
inline std::string token = " ";    // push token as sent; one blank when the device has none

// The worker record's values.
inline Perfil perfil;
inline std::string valor_hora;     // hourly price as the record gives it; "" before any record
inline std::string TextPerfilObx;
inline motor::Json UbicacionPersona;  // null when the record had none
inline motor::Json bloqueHabilidad;
inline motor::Json bloqueDocumento;
inline motor::Json bloqueDocumentoLaborales;
inline std::string edadPersona;
inline int conteoAlbum = 0;
inline std::string TituloBanner;
inline std::string SubBanner;

// The counters and the emergency switch.
inline double sumaHoras = 0;
inline bool inicial = false;
inline std::string codigo_disponibilidad;
inline motor::Json notificaciones_cargadas;
inline int cantidad_not = 0;
inline std::optional<int> cantidad_notis;  // unseen notifications in the badge; none: no number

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

// Controls of the home as last drawn, where the coach-mark tour places its callouts: the photo
// placeholder, the title bar, the three tabs' pictures and the photo's touch area. Inert handles
// once the home is removed.
inline motor::Object iconoAgregar;
inline motor::Object navbar;
inline motor::Object btn_ofertas;
inline motor::Object btn_horarios;
inline motor::Object btn_turnos;
inline motor::Object btn_subirfoto;

}  // namespace menu_trab_prin

// The program-wide person code (sign-in, sign-up, recovery write it).
inline std::string codigo_persona;
