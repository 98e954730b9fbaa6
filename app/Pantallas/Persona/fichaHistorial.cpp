#include "Pantallas/Persona/fichaHistorial.h"

#include <vector>

#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/fichaHistorial.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaHistorial {
namespace {

using motor::Object;

pantalla::Pantalla pantallaHistorial{"fichaHistorial"};
// The scroll view of the drawing shown; none until the list is drawn.
motor::widgets::ScrollView lista;

// A card of the reply and its place, drawn once it comes near the scroll view's window.
struct Tarjeta {
    motor::Json registro;
    double y = 0;
    bool dibujada = false;
};
std::vector<Tarjeta> tarjetas;

void pasarArrastre(const motor::TouchEvent& e) {
    if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) lista.takeFocus(e);
}

motor::TouchListener verDetalles(std::string servicio, std::string area) {
    return [servicio = std::move(servicio), area = std::move(area)](const motor::TouchEvent& e) {
        pasarArrastre(e);
        if (e.phase != motor::Phase::Ended) return true;
        pantallaHistorial.salirA([servicio, area] {
            fichaDetalleTurno::fichaDeBusqueda(servicio, area, listadoHistorial, 1);
        });
        return true;
    };
}

// Cards are drawn as they come within a window's height of the list's window, so a long history
// costs its first frame only what shows; the last card is drawn with the first ones, so the list
// scrolls as far as when every card is drawn.
void dibujarCercanas() {
    const double alto = lista.height();
    const double arriba = -lista.contentPosition() - alto;
    const double abajo = -lista.contentPosition() + 2 * alto;
    const double altoTarjeta = 9.5 * fontsize;
    // Each card goes in its place among those drawn, so the cards overlap as they would drawn in
    // order.
    int antes = 0;
    for (std::size_t n = 0; n < tarjetas.size(); ++n) {
        Tarjeta& t = tarjetas[n];
        const bool cerca = t.y + altoTarjeta >= arriba && t.y - altoTarjeta <= abajo;
        if (t.dibujada || !(cerca || n + 1 == tarjetas.size())) {
            antes += t.dibujada ? 1 : 0;
            continue;
        }
        t.dibujada = true;
        Object tarjeta = motor::display::newGroup();
        lista.content().insert(antes++, tarjeta);
        const std::string servicio = PeticionServidor::leerTexto(t.registro, "CODIGO_SERVICIO").value_or("");
        const std::string area = PeticionServidor::leerTexto(t.registro, "CODIGO_AREA").value_or("");
        componente::fichaHistorial(t.registro.is_object() ? t.registro : motor::Json::object(), propiedades::centerX,
                                   t.y, altoTarjeta, tarjeta, verDetalles(servicio, area),
                                   "ver_detalles_" + std::to_string(n));
    }
}

void dibujarLista(Object g, Object barra, const motor::Json& r) {
    const double f = fontsize;
    Object explicacion =
        txt::texto("Aquí encuentras el registro de todos los turnos terminados hasta el día de hoy",
                   limites::left() + 0.8 * f, barra.y() + 1.6 * barra.height(), motor::screen::safeWidth(),
                   std::nullopt, "left", 1, "L", std::nullopt, g);
    const double centro = explicacion.y();
    const double alto = explicacion.height();
    lista = M::scrollView(centro + 0.6 * alto, 0, 768, motor::screen::visibleHeight() - (centro + 3.8 * alto),
                          "fichaHistorial_scroll");
    g.insert(lista.object());

    // An array of records, each read on its own: a record of the wrong shape draws what it has.
    const auto historial = PeticionServidor::leerBloque(r, "HISTORIAL");
    tarjetas.clear();
    if (historial && historial->is_array()) {
        double y = centro + alto - 0.55 * f;
        for (const auto& registro : *historial) {
            tarjetas.push_back({.registro = registro, .y = y});
            y += 6.1 * f;
        }
    }
    lista.setPositionListener(pantallaHistorial.mientrasVigente([](double) { dibujarCercanas(); }));
    dibujarCercanas();
    button::BtnAmarillaTexto(propiedades::centerX, limites::bottom() - 0.9 * barra.height(), g, "volver",
                             redireccionHistorial(g, menu_trab_prin::main), "volver",
                             0.85 * motor::screen::safeWidth());
}

}  // namespace

PeticionServidor::Peticion consulta() {
    return {.ruta = "Historial/ConsultarHistorialServiciosPersona",
            .campos = {{"codigo_rol", menu_trab_prin::returncodigo_rol()}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la acción")};
}

motor::TouchListener redireccionHistorial(Object grupo, accionNavegacion accion) {
    return [grupo, accion = std::move(accion)](const motor::TouchEvent& e) {
        pasarArrastre(e);
        if (e.phase == motor::Phase::Ended) pantalla::navegar(grupo, accion);
        return true;
    };
}

void listadoHistorial() {
    Object g = pantallaHistorial.abrir();
    lista = {};
    tarjetas.clear();
    const double f = fontsize;
    Object barra = M::fondoyBarra("Historial", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(redireccionHistorial(g, menu_trab_prin::main), limites::left() + f, barra.y(), 5 * f,
                           2.3 * f, g, "regresar");
    // Without a connection, or when the transfer fails, only the bar and its arrow stay; a reply
    // that is not JSON has no list: the explanation and "volver" with no cards.
    PeticionServidor::enviar(consulta(), pantallaHistorial.mientrasVigente([g, barra](const PeticionServidor::Respuesta& r) {
        if (r.exito()) dibujarLista(g, barra, r.datos);
        else if (r.resultado == PeticionServidor::Resultado::NoJson) dibujarLista(g, barra, motor::Json::object());
    }));
}

}  // namespace fichaHistorial
