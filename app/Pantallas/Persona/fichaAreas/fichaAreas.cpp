// The two screens of the areas of work: the list of held areas and the add screen.
#include "Pantallas/Persona/fichaAreas/fichaAreas.h"

#include <algorithm>

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/Componentes/componente.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaAreas {
namespace {

using motor::Object;

pantalla::Pantalla pantallaLista{"fichaAreas"};
pantalla::Pantalla pantallaAgregar{"fichaAgregarArea"};
motor::widgets::ScrollView scrollLista;
motor::widgets::ScrollView scrollAgregar;

double anchoTarjeta() { return 0.9 * propiedades::width(); }

// The frame both screens share: blocker, title bar, back arrow, the intro text, and the scroll
// view from under the intro down to `abajo`. Returns the scroll view.
motor::widgets::ScrollView marco(pantalla::Pantalla& p, const std::string& intro, accionNavegacion atras,
                                 const std::string& idVolver, const std::string& idScroll, double abajo) {
    const double f = fontsize;
    Object g = p.abrir();
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024 * 2, g, "");
    Object barra = M::fondoyBarra("Áreas de desempeño", g);
    icono::icono_regresar(0.6 * f, barra.y(), 0, g);
    button::botonInvisible(p.ir(std::move(atras)), limites::left() + 0.6 * f, barra.y(), 2.5 * f, 2.3 * f, g, idVolver);
    Object texto = txt::texto(intro, std::nullopt, 0, anchoTarjeta(), std::nullopt, "center", 2, "R", "grisOscuro", g);
    texto.setY(barra.y() + barra.height() / 2 + 0.3 * f + texto.height() / 2);
    const double arriba = texto.y() + texto.height() / 2 + 0.3 * f;
    motor::widgets::ScrollView vista = M::scrollView(arriba, 0, 768, std::max(f, abajo - arriba), idScroll);
    g.insert(vista.object());
    return vista;
}

// The green "+" and "Agregar otra área de desempeño" at y; a tap along the line opens the add
// screen in place of the list.
void lineaAgregar(double y) {
    const double f = fontsize;
    Object contenido = scrollLista.content();
    const double izquierda = propiedades::centerX - anchoTarjeta() / 2;
    icono::icono_agregar_verde(izquierda + 0.5 * f, y, 0.5 * f, contenido);
    Object texto = txt::texto("Agregar otra área de desempeño", izquierda + 1.0 * f, y, 0.0, std::nullopt, "left", 2,
                              "R", "verde", contenido);
    texto.setX(izquierda + 1.0 * f + texto.width() / 2);
    const double fin = izquierda + 1.0 * f + texto.width();
    button::botonInvisible(button::alSoltar([] { pantallaLista.salirA(fichaAgregarArea); }, scrollLista.object()),
                           (izquierda + fin) / 2, y, (fin - izquierda) / 2, 0.9 * f, contenido, "agregar_area");
    // Room under the line, so it scrolls clear of the screen's bottom edge.
    button::botonInvisible(nullptr, propiedades::centerX, y + 1.2 * f, 1, f, contenido, "");
}

void dibujarLista(const std::vector<AreaDesempeno>& areas) {
    const double f = fontsize;
    double y = 0.4 * f + 2.5 * f;
    int indice = 0;
    for (const AreaDesempeno& a : areas) {
        if (!a.I_ESTADO) continue;
        y = componente::fichaArea(&a, rolDelTrabajador(a), propiedades::centerX, y, anchoTarjeta(), 5 * f,
                                  scrollLista.object(), ++indice);
    }
    // y is where the next card's centre would be: the line goes just under the last card.
    lineaAgregar(y - 2.6 * f + 0.8 * f);
}

void alCargar(const PeticionServidor::Respuesta& r, const pantalla::Vigente& vigente) {
    // A failed transport leaves the lookup tables as they were; any answer refills them.
    if (r.resultado != PeticionServidor::Resultado::Exito && r.resultado != PeticionServidor::Resultado::NoJson) return;
    const std::vector<AreaDesempeno> areas = leerAreas(r.datos);
    rellenarTablas(areas);
    if (vigente()) dibujarLista(areas);
}

void guardar() {
    const std::string area = valoresFormulario::texto("codigoArea");
    const std::string rol = valoresFormulario::texto("codigoRolArea");
    if (area.empty()) return icono::notificacion("Debes seleccionar un área de desempeño");
    if (rol.empty()) return icono::notificacion("Debes seleccionar un rol correspondiente");
    PeticionServidor::enviar(
        {.ruta = "Persona/AgregarAreaRol",
         .campos = {{"codigo_persona", menu_trab_prin::returncodigo(), true}, {"codigoRolArea", rol}, {"codigoArea", area}},
         .estilo = PeticionServidor::Estilo::NoExaminado,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos")},
        pantallaAgregar.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // The list reloads from the server, so it shows the area when the server took it.
            if (r.exito()) pantallaAgregar.salirA(fichaDatos);
        }));
}

}  // namespace

void fichaDatos() {
    scrollLista = marco(pantallaLista, "Estas son las áreas de desempeño que tienes en tu perfil:",
                        fichaPerfil::fichaDePerfil, "volver_areas", "scroll_areas", limites::bottom());
    PeticionServidor::enviar({.ruta = "Persona/consultarAreasPersona",
                              .campos = {{"CodPersona", menu_trab_prin::returncodigo(), true}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido cargar los datos")},
                             [vigente = pantallaLista.vigente()](const PeticionServidor::Respuesta& r) {
                                 alCargar(r, vigente);
                             });
}

void fichaAgregarArea() {
    const double f = fontsize;
    valoresFormulario::set("codigoArea", "");
    valoresFormulario::set("codigoRolArea", "");
    const double yBoton = limites::bottom() - 1.2 * f;
    scrollAgregar = marco(pantallaAgregar, "Escoge las áreas de desempeño que coincidan con tu perfil:", fichaDatos,
                          "volver_agregar_area", "scroll_agregar_area", yBoton - 0.8 * f);
    componente::fichaArea(nullptr, "", propiedades::centerX, 0.4 * f + 2.25 * f, anchoTarjeta(), 4.5 * f,
                          scrollAgregar.object(), 0);
    // Room under the card for the open lists.
    button::botonInvisible(nullptr, propiedades::centerX, 12 * f, 1, f, scrollAgregar.content(), "");
    button::BtnTexto(propiedades::centerX, yBoton, pantallaAgregar.grupo(), "guardar_area",
                     button::alSoltar(guardar, pantallaAgregar.grupo()), "Guardar", 0.85 * motor::screen::safeWidth(),
                     "verde");
}

void destroyInterface() {
    pantallaLista.cerrar();
    pantallaAgregar.cerrar();
}

}  // namespace fichaAreas
