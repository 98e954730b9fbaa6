// Opening the detail: the values kept between openings, the detail request and what its reply
// leads to.
#include "Controlador/destinosTurnos.h"
#include "Pantallas/Negocio/fichaDetalleTurno/estado.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "PeticionServidor/PeticionServidor.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/core/containment.h"

namespace fichaDetalleTurno {
namespace detalle {

pantalla::Pantalla& pantallaDetalle() {
    static pantalla::Pantalla p{"fichaDetalleTurno"};
    return p;
}

Conservado& conservado() {
    static Conservado c;
    return c;
}

Actual& actual() {
    static Actual a;
    return a;
}

}  // namespace detalle

namespace {

using namespace detalle;

unsigned aperturas = 0;  // the reply of an earlier opening finds a later one under way

// The opener has removed its screen already: a detail that cannot load returns to where the
// worker came from, or home, rather than leave an empty stage.
void volverTrasFallo() {
    const accionNavegacion volver = conservado().volver ? conservado().volver : accionNavegacion(menu_trab_prin::main);
    motor::protectedCall("navigation", volver);
}

void dibujar(const PeticionServidor::Respuesta& r) {
    motor::Object g = pantallaDetalle().abrir();
    const Marco marco = dibujarMarco(g);
    // A reply that is not a record leaves the frame with its working back arrow.
    auto registro = r.exito() ? leerTurnoDetalle(r.datos) : std::nullopt;
    if (!registro) return;
    actual().registro = std::move(*registro);
    actual().codigoRol = menu_trab_prin::returncodigo_rol();
    const int botones = BotonTurno(actual().registro.boton(), g, marco);
    dibujarSecciones(g, marco, botones);
    if (actual().registro.conSos()) BotonSos(g, marco);
}

}  // namespace

void fichaDeBusqueda(const std::string& codigo, const std::string& area, accionNavegacion volver, std::optional<int> modo) {
    if (!codigo.empty()) conservado().codigo = codigo;
    if (!area.empty()) conservado().area = area;
    if (volver) conservado().volver = std::move(volver);
    const bool oferta = modo && *modo == 2;
    const unsigned esta = ++aperturas;
    PeticionServidor::enviar(
        {.ruta = oferta ? motor::log::Literal("Postulacion/ConsultarDetallePostulacion")
                        : motor::log::Literal("ServicioDisponibilidad/ConsultarTurnoDetalle"),
         .campos = {{oferta ? "CodPostulacion" : "codServDisp", conservado().codigo},
                    {oferta ? "AreaPostulacion" : "codAct", area}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
        [esta](const PeticionServidor::Respuesta& r) {
            if (esta != aperturas) return;
            using PeticionServidor::Resultado;
            if (r.resultado == Resultado::SinConexion || r.resultado == Resultado::FalloTransporte) return volverTrasFallo();
            dibujar(r);
        });
}

void destroyInterface() { pantallaDetalle().cerrar(); }
bool visible() { return pantallaDetalle().visible(); }

}  // namespace fichaDetalleTurno
