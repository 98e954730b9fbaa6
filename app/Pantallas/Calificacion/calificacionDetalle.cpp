/*
 * Draws the form that rates a worker and the list of a worker's ratings, each on its own screen.
 * The form's touches write into the shared form variables, and respuestasCompletas reads them back
 * by the same names when the survey is submitted. The list is asked from the server by role code
 * and drawn from the reply. The variables outlive the form, so calificacionTurno has to clear them
 * before it draws.
 */
#include "Pantallas/Calificacion/calificacionDetalle.h"

#include <array>

#include "Controlador/controlBotones.h"
#include "Pantallas/Calificacion/listaCalificaciones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/Componentes/seccion_calificacion.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace calificacionDetalle {
namespace {

using motor::Object;

pantalla::Pantalla formulario{"calificacionDetalle"};
pantalla::Pantalla listado{"detalleCalificacionVidizuv"};

// The order matters: a row's place gives the name of its variable, so moving a row changes which
// variable holds its answer.
const std::array<const char*, 8> kFilas = {"Actitud frente al cliente", "Trabajo en equipo", "Puntualidad", "Profesionalismo",
                                          "Seguimiento de instrucciones", "Veracidad del perfil", "Habilidades técnicas",
                                          "Presentación personal"};

// Counts from one: row 0 "Actitud frente al cliente" is "calificacion1" and row 7 is
// "calificacion8".
std::string variable(std::size_t i) { return "calificacion" + std::to_string(i + 1); }

// The favourite mark: a tick box that shows the business's mark and changes it on the form only;
// no route takes it.
void favorito(double x, double y, bool marcado, Object c) {
    // Both icons sit on the same spot and one of them is visible at a time; that visibility is the
    // only record of the mark.
    const double lado = 0.7 * fontsize;
    Object si = icono::checkon(x, y, lado, c);
    Object no = icono::checkoff(x, y, lado, c);
    si.setId("favorito_si");
    no.setId("favorito_no");
    si.setVisible(marcado);
    no.setVisible(!marcado);
    // Half the side is passed as the width because a touch area comes out twice as wide as it is
    // given.
    button::botonInvisible(controlBotones::alSoltar([si, no]() mutable {
                               const bool ahora = !si.isVisible();
                               si.setVisible(ahora);
                               no.setVisible(!ahora);
                           }),
                           x, y, lado / 2, lado, c, "favorito");
}

// The recommendation's thumbs: the one released shows fully and the other at half; every touch on
// them also gives the scroll view back the form's full height.
double pulgares(double y, motor::widgets::ScrollView vista, double altoFormulario, Object c) {
    const double f = fontsize;
    const double lado = 2.2 * f;
    Object arriba = icono::icono_like(propiedades::centerX - 2 * f, y, lado, c);
    Object abajo = icono::icono_dislike(propiedades::centerX + 2 * f, y, lado, c);
    arriba.setId("califlike_arriba");
    abajo.setId("califlike_abajo");
    // Builds the listener of one thumb. It captures copies, since it runs long after this function
    // has returned.
    auto elegir = [=](bool si) {
        return [=](const motor::TouchEvent& e) mutable {
            vista.setScrollHeight(altoFormulario);
            // A drag past the threshold is handed to the scroll view, so the form can be scrolled
            // with the finger starting on a thumb.
            if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) vista.takeFocus(e);
            if (e.phase != motor::Phase::Ended) return;
            (si ? arriba : abajo).setAlpha(1);
            (si ? abajo : arriba).setAlpha(0.5);
            // A thumb down is stored as 0, which still counts as an answer because the check looks
            // for a value and not for its size.
            valoresFormulario::set("califlike", si ? 1.0 : 0.0);
        };
    };
    button::botonInvisible(elegir(true), arriba.x(), y, lado / 2, lado, c, "califlike_si");
    button::botonInvisible(elegir(false), abajo.x(), y, lado / 2, lado, c, "califlike_no");
    return y;
}

void enviarEncuesta() {
    if (!respuestasCompletas()) {
        // The form stays open with the answers given so far, so the user only has to fill in the
        // rest.
        motor::native::showAlert(propiedades::nombreApp, "Por favor califica todos los ítems.", {"OK"});
        return;
    }
    // No route takes a business's rating of a worker: the answers stay in the form's variables.
    formulario.cerrar();
}

}  // namespace

// Asks for the eight rows and the recommendation; "observacion" is left out because the comment is
// optional.
bool respuestasCompletas() {
    for (std::size_t i = 0; i < kFilas.size(); ++i)
        if (!valoresFormulario::get(variable(i))) return false;
    return valoresFormulario::get("califlike").has_value();
}

void calificacionTurno(const Trabajador& t) {
    // Without this the answers given for an earlier worker would still be set, and an untouched
    // form would pass as complete.
    for (std::size_t i = 0; i < kFilas.size(); ++i) valoresFormulario::remove(variable(i));
    valoresFormulario::remove("califlike");
    valoresFormulario::remove("observacion");

    Object g = formulario.abrir();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double S = motor::screen::safeWidth();
    // Lies under the form and takes the touches that miss its controls.
    button::botonInvisible(controlBotones::SE, cx, propiedades::centerY, 768, 1024, g, "");
    Object barra = M::fondoyBarra("Califica el servicio", g);
    const double arriba = barra.y() + barra.height() / 2;
    // The view goes from the bar's lower edge to the bottom limit, so its height is the difference
    // of the two.
    auto vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "calificacionDetalle_scroll");
    g.insert(vista.object());
    Object c = vista.content();

    img::fondo_foto(cx - 2.12 * f, 1.9 * f, 0.011 * f, c);
    img::FotoCircular(cx - 2.1 * f, 1.87 * f, 0.0225 * f, c, img::nombreFotoVidizuv(motor::Json(t.CODIGO)));
    txt::textoCentrado(t.NOMBRES, cx + 2.3 * f, 1.3 * f, 0.6 * f, c, "nombre_trabajador", "Ubuntu-R", 4 * f);
    Object marca = txt::textoCentrado2("Marcar como favorito", cx - 0.4 * f, 4.2 * f, 0.5 * f, c, "", "Ubuntu-R");
    // Placed from the label's measured right edge, so the box follows the text's width.
    favorito(marca.x() + marca.width() / 2 + 0.6 * f, marca.y(), t.FAVORITO, c);
    Object texto = txt::textoCentrado("Califica tu turno con " + t.NOMBRES + ". Así, tendremos mejores candidatos para tí siempre.",
                                      cx, 4.9 * f, 0.55 * f, c, "", "Ubuntu-L", 9 * f);
    // Starts from the measured height of the text: a long name that wraps onto another line pushes
    // the rows down instead of running into them.
    double y = texto.y() + texto.height() / 2 + 1.4 * f;
    for (std::size_t i = 0; i < kFilas.size(); ++i) {
        componente::seccion_calificacion(kFilas[i], cx, y, S, c, "califica" + std::to_string(i + 1), variable(i));
        // After the eighth row y is already one step further on, so the question at y - 1 f lies 2
        // f below the last row.
        y += 3 * f;
    }
    Object pregunta = txt::textoCentrado("¿Recomendarías éste obrixer a otro negocio?", cx, y - 1 * f, 0.6 * f, c, "", "Ubuntu-R", 9 * f);
    // The thumbs' height is fixed here, as the texts below depend on it, but they are drawn last
    // because their listeners need the form's total height.
    const double yPulgares = pregunta.y() + pregunta.height() / 2 + 1.3 * f;
    Object opinion = txt::textoCentrado("Déjanos saber qué opinas del trabajo realizado por el Vidizuv.", cx, yPulgares + 1.4 * f,
                                        0.55 * f, c, "", "Ubuntu-L", 9 * f);
    const double yComentario = opinion.y() + opinion.height() / 2 + 0.8 * f;
    input::input_texto(cx, yComentario, f, c, "observacion_linea", "observacion", "Escribe aquí tu opinión (opcional).");
    const double yEnviar = yComentario + 1.8 * f;
    button::BtnGenericoTexto(cx, yEnviar, 7 * f, c, "btn_verde", "enviar_encuesta", controlBotones::alSoltar(enviarEncuesta),
                             "Enviar encuesta");
    const double yQueja = yEnviar + 2.5 * f;
    // A formal complaint has no screen here yet: the button takes the touch and does nothing.
    button::BtnGenericoTexto(cx, yQueja, 7 * f, c, "btn_rojo", "queja_formal", controlBotones::SE, "Generar una queja formal");
    // Leaves 4 f under the last button so that it can be scrolled clear of the screen's edge.
    const double alto = yQueja + 4 * f;
    vista.setScrollHeight(alto);
    pulgares(yPulgares, vista, alto, c);
}

void MuestraCalificacion(const std::string& codigoRol, std::function<void()> volver) {
    PeticionServidor::enviar({.ruta = "Calificacion/ConsultarTodasCalificacionesVidizuv",
                              .campos = {{"codigo_rol_vidizuv", codigoRol}},
                              .estilo = PeticionServidor::Estilo::CualquierJson},
                             [volver](const PeticionServidor::Respuesta& r) {
                                 // A successful reply draws the list; otherwise the back action
                                 // runs, if one was given. An empty volver is tested because
                                 // calling an empty std::function throws.
                                 if (r.exito())
                                     imprimeCalificaciones(r.datos);
                                 else if (volver)
                                     volver();
                             });
}

// Can also be called directly with a reply already at hand. The list's back action needs the
// group, which exists only once the list is drawn, so it is passed as a function of it.
void imprimeCalificaciones(const motor::Json& respuesta) {
    listaCalificaciones::dibujar(listado, respuesta, [](Object g) { return controlBotones::removerPantalla(g); });
}

}  // namespace calificacionDetalle
