/*
 * Asks the server for one service by its code and shows the reply as a screen with two stacked
 * panels, one for the business and one for the shift. The reply handler opens the screen only when
 * the server was reached, and LCTD then draws the frame before it looks at the data. The two panel
 * functions copy JSON fields into a filesqlite::Registro, the form in which the fichaDetalle
 * drawing functions take them. Each panel is drawn at 0 and then stacked by a running y, which
 * finally sets the scroll height.
 */
#include "Pantallas/Negocio/fichaNegocio.h"

#include "Controlador/controlBotones.h"
#include "Pantallas/Negocio/fichaDetalle.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaNegocio {
namespace {

using motor::Object;

pantalla::Pantalla pantallaNegocio{"fichaNegocio"};

// The business block of DATOS_NEGOCIO on the request panel, which names locality and hours its
// own way.
Object imprimeSeccionNegocio(double y, Object c, const motor::Json& negocio) {
    filesqlite::Registro r;
    // A missing field is stored as an empty string, so the panel finds each of these columns in
    // the record.
    auto copiar = [&](const char* a, const char* de) { r.columnas[a] = PeticionServidor::leerTexto(negocio, de).value_or(""); };
    for (const char* clave : {"CALIFICACION_NEGOCIO", "TIPO_NEGOCIO", "DESCRIPCION_AREA", "VALOR_HORA"}) copiar(clave, clave);
    copiar("LOCALIDAD", "LOCALIDAD_NEGOCIO");
    copiar("HORA_INICIO", "HORA_INICIO_NECESIDAD");
    copiar("HORA_FIN_SERVICIO", "HORA_FINAL_NECESIDAD");
    return fichaDetalle::DetalleTurnoInformacionSolicitud(y, propiedades::centerX, 1, c, r);
}

Object imprimeSeccionInfoTurno(double y, Object c, const motor::Json& servicio) {
    filesqlite::Registro r;
    for (const char* clave : {"ALIMENTACION", "TRANSPORTE", "OBSERVACIONES"})
        r.columnas[clave] = PeticionServidor::leerTexto(servicio, clave).value_or("");
    return fichaDetalle::DetalleTurnoObservacionesPostulacion(y, c, r);
}

void LCTD(const PeticionServidor::Respuesta& r) {
    Object g = pantallaNegocio.abrir();
    const double f = fontsize;
    Object barra = M::fondoyBarra("Detalles", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(controlBotones::removerPantalla(g), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    const double arriba = barra.y() + barra.height() / 2;
    auto vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "fichaNegocio_scroll");
    g.insert(vista.object());
    // Checked only after the frame is drawn, so an unsuccessful reply leaves an empty screen that
    // still has its back arrow.
    if (!r.exito()) return;
    double y = 0.3 * f;
    // apilar takes the panel and the current y, and what it returns is where the next panel goes,
    // so the business must be stacked before the shift.
    y = fichaDetalle::apilar(
        imprimeSeccionNegocio(0, vista.content(), PeticionServidor::leerBloque(r.datos, "DATOS_NEGOCIO").value_or(motor::Json())), y);
    y = fichaDetalle::apilar(
        imprimeSeccionInfoTurno(0, vista.content(), PeticionServidor::leerBloque(r.datos, "DATOS_SERVICIO").value_or(motor::Json())), y);
    vista.setScrollHeight(y + f);
}

}  // namespace

void fichaSolicitud(const std::string& codigoServicio) {
    PeticionServidor::enviar({.ruta = "ServicioDisponibilidad/ConsultarTurnoDetalle2",
                              .campos = {{"codigo_servicio_disponibilidad", codigoServicio}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido buscar el servicio", propiedades::nombreApp),
                              .falloTransporte = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
                             [](const PeticionServidor::Respuesta& r) {
                                 using PeticionServidor::Resultado;
                                 // Both cases have their own notice in the request above, so no
                                 // screen is opened for them.
                                 if (r.resultado == Resultado::SinConexion || r.resultado == Resultado::FalloTransporte) return;
                                 LCTD(r);
                             });
}

}  // namespace fichaNegocio
