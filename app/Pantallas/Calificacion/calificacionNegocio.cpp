/*
 * Lets a worker rate the business of a shift and lists the ratings of a business. The form's
 * touches and text fields fill shared form variables, from which encuesta later builds the
 * request. Sending goes through fixed steps: check the required answers, ask for the connection,
 * build the request, close the form, send, and open the main menu when the request ends. The
 * variables are cleared when a form opens, so each survey starts blank. The list follows a
 * separate path, from connection check to query to drawing.
 */
#include "Pantallas/Calificacion/calificacionNegocio.h"

#include <array>

#include "Controlador/controlBotones.h"
#include "Pantallas/Calificacion/listaCalificaciones.h"
#include "PeticionServidor/lectura.h"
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
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace calificacionNegocio {
namespace {

using motor::Object;

pantalla::Pantalla formulario{"calificacionNegocio"};
pantalla::Pantalla listado{"detalleCalificacion"};

// The required answers: two section ratings and three thumbs. These names tie together the
// drawing, the check and the request, so a change here has to be made in all three.
const std::array<const char*, 5> kRespuestas = {"calificacion1", "calificacion2", "calif1", "calif2", "calif3"};
// Optional texts, kept apart so that the completeness check does not ask for them.
const std::array<const char*, 2> kComentarios = {"observacion1", "observacion2"};

// A question's two thumbs: the one released shows fully, the other at half, and the variable
// takes 1 (up) or 0 (down). A drag goes to the form's scroll view.
double pulgares(double y, const std::string& variable, Object contenido) {
    const double f = fontsize;
    const double lado = 2.5 * f;
    Object arriba = icono::icono_like(propiedades::centerX - 2 * f, y, lado, contenido);
    Object abajo = icono::icono_dislike(propiedades::centerX + 2 * f, y, lado, contenido);
    arriba.setId(variable + "_arriba");
    abajo.setId(variable + "_abajo");
    // Makes one listener per thumb; each holds both pictures, because choosing one also dims the
    // other.
    auto elegir = [arriba, abajo, variable](bool si) {
        return [arriba, abajo, variable, si](const motor::TouchEvent& e) mutable {
            // The scroll view is looked up at the time of the touch, so the listener does not have
            // to keep it.
            if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) M::scrollView().takeFocus(e);
            if (e.phase != motor::Phase::Ended) return true;
            (si ? arriba : abajo).setAlpha(1);
            (si ? abajo : arriba).setAlpha(0.5);
            // Touching the other thumb later simply overwrites the value, so the last release
            // counts.
            valoresFormulario::set(variable, si ? 1.0 : 0.0);
            return true;
        };
    };
    // Each touch area is half as wide as given on either side: it covers its own thumb only.
    button::botonInvisible(elegir(true), arriba.x(), y, lado / 2, lado, contenido, variable + "_si");
    button::botonInvisible(elegir(false), abajo.x(), y, lado / 2, lado, contenido, variable + "_no");
    // Handed back so that the caller can place the next element below the thumbs.
    return y;
}

// The text wraps at 9 f, so a long question takes several lines; callers place what follows from
// the returned object.
Object pregunta(const std::string& texto, double arriba, Object contenido) {
    return txt::textoCentrado(texto, propiedades::centerX, arriba, 0.65 * fontsize, contenido, "", "Ubuntu-R",
                              9 * fontsize);
}

// Runs without looking at the reply, so the menu opens whatever the server answered. The form was
// already closed before sending, and closing it again is harmless.
void alTerminarEncuesta(const PeticionServidor::Respuesta&) {
    for (const char* c : kComentarios) valoresFormulario::remove(c);
    formulario.cerrar();
    menu_trab_prin::main();
}

// Any missing answer stops the sending with one alert, and nothing on the form changes. A thumb
// down (0) passes, since only an absent value counts as missing.
void enviarEncuesta(const std::string& codigoServicio) {
    for (const char* r : kRespuestas)
        if (!valoresFormulario::get(r)) {
            motor::native::showAlert(propiedades::nombreApp, "Por favor califica todos los ítems.", {"OK"});
            return;
        }
    // The connection is asked first so that, offline, the form stays with its answers for a retry.
    PeticionServidor::verificarConexion([codigoServicio](bool alcanzable) {
        if (!alcanzable) {
            motor::native::showAlert("", "No se ha podido realizar la búsqueda" + propiedades::noConnection, {"OK"});
            return;
        }
        // Built inside the callback and before the form closes, so it takes the answers as they
        // stand once the connection is confirmed.
        PeticionServidor::Peticion p = encuesta(codigoServicio);
        formulario.cerrar();
        PeticionServidor::enviar(p, alTerminarEncuesta);
    });
}

// For buttons inside the scroll view: it runs the action on release, as the shared alSoltar does,
// but also lets a drag that starts on the button scroll the form.
motor::TouchListener alSoltar(std::function<void()> hacer) {
    return [hacer = std::move(hacer)](const motor::TouchEvent& e) {
        // The threshold lets a finger tremble slightly during a tap without turning it into a
        // scroll.
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) M::scrollView().takeFocus(e);
        if (e.phase == motor::Phase::Ended) hacer();
        return true;
    };
}

}  // namespace

// Only reads the variables and sends nothing. It does not check that the answers are there;
// enviarEncuesta does that beforehand.
PeticionServidor::Peticion encuesta(const std::string& codigoServicio) {
    auto comentario = [](const char* nombre) {
        const std::string t = valoresFormulario::texto(nombre);
        // An empty comment goes out as a single space, so the field is never blank in the request.
        return t.empty() ? std::string(" ") : t;
    };
    // The names differ on the two sides: "calif1" to "calif3" travel as Recomendacion1 to
    // Recomendacion3, and "observacion1" and "observacion2" as Comentarios1 and Comentarios2.
    return {.ruta = "Calificacion/InsertarCalificacionNegocio",
            .campos = {{"CodServDisp", codigoServicio},
                       {"Calificacion1", valoresFormulario::texto("calificacion1")},
                       {"Calificacion2", valoresFormulario::texto("calificacion2")},
                       {"Recomendacion1", valoresFormulario::texto("calif1")},
                       {"Recomendacion2", valoresFormulario::texto("calif2")},
                       {"Recomendacion3", valoresFormulario::texto("calif3")},
                       {"Comentarios1", comentario("observacion1")},
                       {"Comentarios2", comentario("observacion2")}},
            .estilo = PeticionServidor::Estilo::NoExaminado,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda"),
            .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda")};
}

void calificacionTurno(const datos_negocio& negocio) {
    // Answers left from an earlier form would otherwise count as given for this business.
    for (const char* r : kRespuestas) valoresFormulario::remove(r);
    for (const char* c : kComentarios) valoresFormulario::remove(c);

    Object g = formulario.abrir();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    button::botonInvisible(controlBotones::SE, cx, propiedades::centerY, 768, 1024, g, "");
    Object barra = M::fondoyBarra("Califica el negocio", g);
    // A little below the bar's lower edge: with a bar centred at 50 and 100 high, the edge is at
    // 100 and the view starts at 105.
    const double top = barra.y() + 0.55 * barra.height();
    auto vista = M::scrollView(top, 0, 768, motor::screen::visibleHeight() - (barra.y() + barra.height()),
                               "calificacionNegocio_scroll");
    g.insert(vista.object());
    // From here on heights are measured inside the scrolled content and not from the top of the
    // screen.
    Object c = vista.content();

    img::fondo_foto(cx - 2.12 * f, 3 * f, 0.016 * f, c);
    img::FotoCircular(cx - 2 * f, 2.95 * f, 0.0327 * f, c, img::nombreFotoNegocio(motor::Json(negocio.CODIGO)));
    txt::textoCentrado(negocio.NOMBRE, cx + 2.5 * f, 2.5 * f, 0.65 * f, c, "", "Ubuntu-R", 4 * f);
    txt::textoCentrado("Es muy importante saber cómo te fue con " + negocio.NOMBRE +
                                          ". Por favor califica al negocio en cada una de las siguientes áreas y deja "
                                          "un comentario de ser necesario.",
                       cx, 7 * f, 0.6 * f, c, "", "Ubuntu-L", 9 * f);

    const double S = motor::screen::safeWidth();
    componente::seccion_calificacion("Amabilidad del equipo", cx, 12.5 * f, S, c, "califica1", "calificacion1");
    const double fila2 = 15.5 * f;
    componente::seccion_calificacion("Indicación de instrucciones", cx, fila2, S, c, "califica2", "calificacion2");

    // Each block hangs from the one before. With the first question at P, its thumbs are at P +
    // 2.5 f, its comment at P + 5 f and the second question is asked for at P + 6.5 f, so changing
    // one gap moves everything below it.
    Object p1 = pregunta("¿Las tareas asignadas coinciden con las solicitadas?", fila2 + 2 * f, c);
    const double t1 = pulgares(p1.y() + 2.5 * f, "calif1", c);
    const double l1 = t1 + 2.5 * f;
    input::input_texto(cx, l1, f, c, "observacion1_linea", "observacion1", "Escribe aquí tu opinión (opcional).");

    Object p2 = pregunta("¿Recomendarías a " + negocio.NOMBRE + " a otra persona?", l1 + 1.5 * f, c);
    const double t2 = pulgares(p2.y() + 2.5 * f, "calif2", c);
    const double l2 = t2 + 2.5 * f;
    input::input_texto(cx, l2, f, c, "observacion2_linea", "observacion2", "Escribe aquí tu opinión (opcional).");

    Object p3 = pregunta("Si se ofrecieron servicios de alimentación o transporte, ¿Se entregaron?", l2 + 1.5 * f, c);
    const double t3 = pulgares(p3.y() + 3 * f, "calif3", c);

    // Copied because the button's listener outlives this call, and a reference to the caller's
    // record could dangle by then.
    const std::string codigo = negocio.CODIGO_SERVICIO_DISPONIBILIDAD;
    button::BtnGenericoTexto(cx, t3 + 3 * f, 7 * f, c, "btn_verde", "enviar_encuesta",
                             alSoltar([codigo] { enviarEncuesta(codigo); }), "Enviar encuesta");
    button::BtnGenericoTexto(cx, t3 + 5.5 * f, 7 * f, c, "btn_rojo", "queja_formal", alSoltar([] {
                                 const std::string chat = motor::settings::get("chat.complaint");
                                 // When the device cannot open the configured address, the release
                                 // does nothing.
                                 if (motor::device::canOpenURL(chat)) motor::device::openURL(chat);
                             }),
                             "Generar una queja formal");
}

void MuestraCalificacion(const std::string& codigoNegocio, const std::string& ignorado, std::function<void()> volver) {
    PeticionServidor::verificarConexion([codigoNegocio, ignorado, volver](bool alcanzable) {
        if (!alcanzable) {
            motor::native::showAlert("Busqueda", "No se ha podido realizar la búsqueda" + propiedades::noConnection,
                                     {"OK"});
            // Offline the user stays where they are: the back action is not run, unlike after a
            // failed query below.
            return;
        }
        PeticionServidor::enviar({.ruta = "Calificacion/ConsultarTodasCalificacionesNegocio",
                                  .campos = {{"codigo_negocio", codigoNegocio}},
                                  .estilo = PeticionServidor::Estilo::CualquierJson},
                                 [ignorado, volver](const PeticionServidor::Respuesta& r) {
                                     // A failed query goes back only if a back action was given,
                                     // as an empty std::function must not be called.
                                     if (r.exito())
                                         imprimeCalificaciones(r.datos, ignorado, volver);
                                     else if (volver)
                                         volver();
                                 });
    });
}

// The unnamed text is accepted and not used. The back action gets both the list's group and
// volver, so leaving the list can also run the caller's action.
void imprimeCalificaciones(const motor::Json& respuesta, const std::string&, std::function<void()> volver) {
    listaCalificaciones::dibujar(listado, respuesta, [volver](Object g) { return controlBotones::Regresar(g, volver); });
}

}  // namespace calificacionNegocio
