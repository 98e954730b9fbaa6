#include "menu_trab_prin/menu_trab_prin.h"

#include "Vista/imagenes.h"
#include "busqueda_parametros.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "ingresar_trabajador.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/aviso.h"
#include "menu_trab_prin/controles.h"
#include "menu_trab_prin/dibujo.h"
#include "menu_trab_prin/registro.h"
#include "menu_trab_prin/salidas.h"

namespace menu_trab_prin {
namespace {

using motor::Object;

::pantalla::Pantalla escena{"menu_trab_prin"};
Controles actuales;
// The person code chosen at the start of the drawing: the photo is drawn with it even when the
// local row then names the worker again.
std::string codigoDibujado;

// Step 1 of every drawing: where the person code comes from, the notice after sign-up, the photo.
void elegirCodigoPersona() {
    if (menu_trab::salida != 1 && menu_trab::salida != 2) codigo_persona = busqueda_parametros::returncodigo_persona();
    // With salida 1 or 2 the home keeps its own code (read through to the program-wide one).
    codigoDibujado = returncodigo();
    programarAvisoRegistro();
    if (ingresar_trabajador::ingreso == 1) {
        img_vidizuv(motor::Json(codigoDibujado));
        ingresar_trabajador::ingreso = 0;
    }
}

// Fills the home from the server or from the local row.
void cargarDatos() {
    const auto filas = filesqlite::Ver_Datos_Persona();
    if (filas.empty() || numero_ingreso == 0) {
        busqueda();
        return;
    }
    rellenarDesdeFila(filas.front());
}

}  // namespace

Controles& controles() { return actuales; }
::pantalla::Pantalla& escenaInicio() { return escena; }
bool inicioDibujado() { return escena.visible(); }

void habilitarMenu(bool habilitado) { actuales.btn_menu.setEnabled(habilitado); }

void main() {
    cerrarEntrevistaSinVolver();
    actuales = Controles{};
    actuales.grupo = escena.abrir();
    pantalla = "menu_trab_prin";
    elegirCodigoPersona();
    dibujarElementos(actuales);
    cargarDatos();
    busqueda_foto();
    // A notice already up stays above the new drawing.
    traerAvisoAlFrente();
}

void destroyInterface() {
    cerrarEntrevistaSinVolver();
    escena.cerrar();
}

void busqueda_foto() {
    if (!inicioDibujado()) return;
    const Geometria g = geometria();
    Object foto = img::FotoCircular(g.fotoX, g.fotoY + 0.15 * fontsize, 1, actuales.grupo,
                                    img::nombreFotoVidizuv(motor::Json(codigoDibujado)));
    if (foto) foto.setSize(0.95 * g.fotoLado, 0.95 * g.fotoLado);
}

// --- Accessors --------------------------------------------------------------------------------

std::string returncodigo() { return codigo_persona ? *codigo_persona : ::codigo_persona; }
const std::string& returncodigo_rol() { return codigo_rol_persona; }
const std::string& retunrvalorpersona() { return valor_hora; }
bool returninicial() { return inicial; }
std::string returnnombre_persona() { return perfil.C_NOMBRES_TRAB + " " + perfil.C_APELLIDOS_TRAB; }
int cantidad_arear() { return static_cast<int>(filesqlite::Ver_AreasPersona().size()); }

}  // namespace menu_trab_prin
