/*
 * Draws the common frame of the sign-up steps and sends their pages. `abrir` hands back a Paso
 * holding the group, the scroll view, the field width and the y from which a step lays out its own
 * rows. The "Siguiente" button calls the step's function, which checks its values, shows a failure
 * through `avisar` or sends them through `enviarPagina`. That passes an accepted reply to the
 * step's callback, and it is the step that decides where to go next.
 */
#include "Pantallas/Persona/registroVidizuv/marco.h"

#include "Controlador/controlBotones.h"
#include "Vista/Componentes/stepCircle.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace registroVidizuv::marco {

Paso abrir(pantalla::Pantalla& pantalla, int numero, const std::string& titulo, const std::string& texto,
           std::function<void()> siguiente) {
    const double f = fontsize;
    Paso paso;
    paso.grupo = pantalla.abrir();
    motor::Object barra = M::fondoyBarra("Registro", paso.grupo);
    const double alto = barra.height();
    // The bar's lower edge. The scroll view runs from here to 1.5 bar heights above the screen's
    // bottom, which leaves room for the button centred at 0.7.
    const double arriba = barra.y() + alto / 2;
    const double abajo = limites::bottom() - 1.5 * alto;
    paso.scroll = M::scrollView(arriba, 0, 768, abajo - arriba, "registro_scroll");
    paso.grupo.insert(paso.scroll.object());
    paso.ancho = 0.85 * motor::screen::safeWidth();

    motor::Object contenido = paso.scroll.content();
    componente::stepCircle(contenido, 0, 0.2 * f, 0.6 * f, numero, 3, "E9AE34", "E6E6E6");
    motor::Object cabeza =
        txt::texto(titulo, std::nullopt, 1.5 * f, paso.ancho, std::nullopt, "center", 6, "B", "verde", contenido);
    motor::Object explicacion = txt::texto(texto, std::nullopt, 0, paso.ancho, std::nullopt, "center", 2, "L",
                                           "grisClaro", contenido);
    // Both texts are placed by their centres and may wrap, so the explanation's y is known only
    // after its height is, and `paso.y` follows from it in turn.
    explicacion.setY(cabeza.y() + cabeza.height() / 2 + 0.2 * f + explicacion.height() / 2);
    paso.y = explicacion.y() + explicacion.height() / 2 + 1.2 * f;

    // Added to the step's group, outside the scroll view, so it stays in reach however far the
    // fields are scrolled.
    button::BtnTexto(propiedades::centerX, limites::bottom() - 0.7 * alto, paso.grupo, "registro_siguiente",
                     controlBotones::alSoltar(std::move(siguiente)), "Siguiente", paso.ancho, "verde");
    return paso;
}

void avisar(const std::string& mensaje) { icono::notificacion(mensaje); }

void enviarPagina(motor::log::Literal ruta, std::vector<PeticionServidor::Campo> campos,
                  const std::string& tituloSinConexion, std::function<void(const motor::Json&)> aceptada,
                  std::function<bool(const motor::Json&)> utilizable) {
    // The callback isn't tied to the screen and can run after the step has been left. Callers
    // therefore capture their own `vigente()` and ask it before navigating.
    PeticionServidor::enviar(
        {.ruta = ruta,
         .campos = std::move(campos),
         .estilo = PeticionServidor::Estilo::FlagNoFalso,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos", tituloSinConexion),
         .utilizable = std::move(utilizable),
         .inutilizable = PeticionServidor::Aviso::canned(),
         .rechazoSinTexto = PeticionServidor::Aviso::canned()},
        [aceptada = std::move(aceptada)](const PeticionServidor::Respuesta& r) {
            // Failures had their alerts (none for the transport); the step stays as it was.
            if (r.exito()) aceptada(r.datos);
        });
}

}  // namespace registroVidizuv::marco
