// The terms page that ends the sign-up: the platform's three terms texts, the tick box, and
// "Aceptar", which records the acceptance. Only the server's "Ok" congratulates the worker; the
// overlay's "Aceptar" then opens the home, which shows its registration-complete notice.
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "motor/widgets/check_box.h"
#include "parametros_generales.h"
#include "propiedades.h"

namespace registroVidizuv {
namespace {

using motor::Object;

pantalla::Pantalla paginaTerminos{"registroVidizuv_terminos"};
Object textos;
double arribaTextos = 0, altoTextos = 0;

void dibujarTextos() {
    textos.remove();
    const double f = fontsize;
    auto scroll = M::scrollView(arribaTextos, 0, 768, altoTextos, "registro_terminos_scroll");
    paginaTerminos.grupo().insert(scroll.object());
    textos = scroll.object();
    const double ancho = 0.8 * motor::screen::visibleWidth();
    const double izquierda = propiedades::centerX - ancho / 2;
    double y = 0.3 * f;
    for (const std::string* t :
         {&menu_trab_prin::terminosObx, &menu_trab_prin::terminosObxDos, &menu_trab_prin::terminosObxTres}) {
        Object texto = txt::texto(*t, izquierda, y, ancho, std::nullopt, "left", 5, "R", "grisOscuro", scroll.content());
        texto.setAnchor(0, 0);
        texto.setPosition(izquierda, y);
        y += texto.height() + 0.4 * f;
    }
}

void volverAlInicio() {
    menu_trab::salida = 2;
    paginaTerminos.salirA(menu_trab_prin::main);
}

// Over the page, taking every touch: the congratulation and the way on to the home.
void registroExitoso() {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double cy = propiedades::centerY;
    const double ancho = 0.8 * motor::screen::safeWidth();
    Object g = motor::display::newGroup(paginaTerminos.grupo());
    g.setId("registro_exitoso");
    button::botonInvisible(nullptr, cx, cy, 768, 2048, g, "");
    Object fondo = panel::panelGenerico(cx, cy, 2 * 768, 2048, g, "verde");
    fondo.setAlpha(0.85);
    icono::icono_like_transparente(cx, cy - 3.2 * f, 2.4 * f, g);
    txt::texto("Registro exitoso", std::nullopt, cy - 1.3 * f, ancho, std::nullopt, "center", 6, "B", "blanco", g);
    Object texto = txt::texto(
        "Te inscribiste exitosamente en la plataforma. Deberás agendar tu entrevista con el equipo de Obrix para ser "
        "activado y poder recibir solicitudes o aplicar a ofertas.",
        std::nullopt, 0, ancho, std::nullopt, "center", 2, "R", "blanco", g);
    texto.setY(cy - 0.6 * f + texto.height() / 2);
    Object billetera = txt::texto("Recuerda descargar la billetera TPaga.", std::nullopt, 0, ancho, std::nullopt,
                                  "center", 2, "B", "blanco", g);
    billetera.setY(texto.y() + texto.height() / 2 + 0.5 * f + billetera.height() / 2);
    button::BtnAmarillaTexto(cx, billetera.y() + billetera.height() / 2 + 1.2 * f, g, "registro_exitoso_aceptar",
                             controlBotones::alSoltar(volverAlInicio), "Aceptar", ancho);
}

bool aceptar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    const std::string frase = "No se ha podido realizar la actualización";
    // Judged as the profile's terms screen judges the same route: only "Ok" is an acceptance; any
    // other answer is told as a refusal and the page stays.
    PeticionServidor::enviar({.ruta = "Persona/AceptarTerminosYCondiciones",
                              .campos = {{"codigo_persona", ::codigo_persona, true}},
                              .estilo = PeticionServidor::Estilo::Exito,
                              .sinConexion = PeticionServidor::Aviso::conFrase(frase, "Actualización"),
                              .textoFalloExito = frase + propiedades::noConnection},
                             [vigente = paginaTerminos.vigente()](const PeticionServidor::Respuesta& r) {
                                 if (r.exito() && vigente()) registroExitoso();
                             });
    return true;
}

}  // namespace

void terminosycondiciones() {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    Object g = paginaTerminos.abrir();
    Object barra = M::fondoyBarra("Registro", g);
    const double bajoBarra = barra.y() + barra.height() / 2;
    Object cabeza = txt::texto("Terminos del servicio", std::nullopt, bajoBarra + 0.6 * f, 0.85 * motor::screen::safeWidth(),
                               std::nullopt, "center", 6, "B", "verde", g);
    arribaTextos = cabeza.y() + cabeza.height() / 2 + 0.3 * f;
    const double yBoton = limites::bottom() - 1.0 * f;
    const double yCasilla = yBoton - 1.5 * f;
    altoTextos = yCasilla - 0.8 * f - arribaTextos;
    dibujarTextos();
    // The texts come with the general parameters: after a start without them they are asked
    // again, and the page shows none until they are there.
    if (menu_trab_prin::faltanTerminos()) menu_trab_prin::esperarTerminos(paginaTerminos.vigente(), dibujarTextos);

    // Ticking it changes only its look: "Aceptar" is the act of acceptance.
    Object acepto = txt::texto("Acepto los ", cx, yCasilla, 0.0, std::nullopt, "center", 24, "R", std::nullopt, g);
    acepto.setFill(0, 0, 0);
    Object terminos = txt::texto("términos y condiciones", cx, yCasilla, 0.0, std::nullopt, "center", 24, "R", "verde", g);
    const double anchoFrase = 30 + 10 + acepto.width() + terminos.width();
    const double inicio = cx - anchoFrase / 2;
    motor::widgets::CheckBox::create({.parent = g,
                                      .id = "registro_terminos_casilla",
                                      .x = inicio + 15,
                                      .y = yCasilla,
                                      .sheetFile = "Imagenes/checkboxsheet3.png"});
    acepto.setX(inicio + 40 + acepto.width() / 2);
    terminos.setX(inicio + 40 + acepto.width() + terminos.width() / 2);

    button::BtnVerdeTexto(cx, yBoton, g, "registro_terminos_aceptar", aceptar, "Aceptar",
                          0.85 * motor::screen::safeWidth());
}

}  // namespace registroVidizuv
