// The wizard's frame: the ground, the bar "Registro", the scroll view that holds the pages, the
// button "Siguiente" that follows the page shown, and what the pages share.
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "ingresar_trabajador.h"
#include "inicioTrab.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "registro_trab/estado.h"

namespace registro_trab {

// Lives outside Estado, so the reset in main leaves it alone. siguientePagina1 reads it only once
// page 2 has been built, and by then the reply that created the account has set it to 1.
int valor_documento = 0;
// The one state that all the pages share: fields, rows, last accepted values and the page shown.
Estado estado;
pantalla::Pantalla pantallaRegistro{"registro_trab"};

double anchoFila() { return componente::anchoFila(620); }

double izquierdaFila() { return propiedades::centerX - anchoFila() / 2; }

// Adds a row to the page and remembers its y as the base that recolocar counts from. A row's index
// in the list is its order of creation, and the pages' shifts depend on that index.
motor::Object nuevaFila(motor::Object pagina, double y, std::vector<Fila>& filas) {
    motor::Object f = motor::display::newGroup(pagina);
    f.setY(y);
    filas.push_back({f, y});
    return f;
}

// Moves each row to its base plus a shift, not from where it stands, so repeated openings do not
// add up. With page 1's list open, the last row goes to 730 + 200 = 930 and "Siguiente" to 1060.
void recolocar(const std::vector<Fila>& filas, const std::function<double(std::size_t)>& desplazamiento, double ms,
               bool conSiguiente) {
    double ultima = 0;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        ultima = filas[i].base + desplazamiento(i);
        // A slide still running is stopped first; otherwise two transitions would pull the same
        // row to different places.
        motor::transition::cancelAll(filas[i].o);
        motor::transition::to(filas[i].o, {.y = ultima, .time = ms});
    }
    // Page 3 passes false here, because "Siguiente" is hidden there and its own button is one of
    // the rows.
    if (!conSiguiente || !estado.siguiente.alive()) return;
    motor::transition::cancelAll(estado.siguiente);
    motor::transition::to(estado.siguiente, {.y = ultima + 130, .time = ms});
}

// Builds a field as wide as the row. With an icon the last argument grows from 30 to 90, which
// leaves room for the picture that iconoFila centres 45 from the left edge.
componente::Campo campoFila(motor::Object fila, const std::string& etiqueta, const std::string& id, const std::string& tipo,
                            const std::string& icono, bool secreto) {
    componente::Campo c = componente::crearCampoRegistro(fila, izquierdaFila(), 0, anchoFila(), etiqueta, id,
                                                         tipo, secreto, 65, icono.empty() ? 30 : 90);
    if (!icono.empty()) iconoFila(fila, icono);
    return c;
}

void iconoFila(motor::Object fila, const std::string& icono) {
    motor::Object i = motor::display::newImage(fila, icono);
    i.setScale(0.7);
    i.setPosition(izquierdaFila() + 45, 0);
}

// Puts the button 130 below the last row's present y, without a slide. An empty list is refused
// because back() needs at least one row.
void colocarSiguiente(const std::vector<Fila>& filas) {
    if (filas.empty() || !estado.siguiente.alive()) return;
    estado.siguiente.setY(filas.back().o.y() + 130);
}

// A page that is not alive is passed over, so callers can slide pages without checking them first.
void deslizar(motor::Object o, double x, double ms) {
    if (o.alive()) motor::transition::to(o, {.x = x, .time = ms});
}

void alerta(const std::string& titulo, const std::string& mensaje, const std::string& boton) {
    motor::native::showAlert(titulo, mensaje, {boton});
}

// The scroll view is read when this is called, not when the touch comes, so estado.scroll must
// exist before a button is made with it.
motor::TouchListener alSoltar(std::function<void()> accion) {
    return button::alSoltar(std::move(accion), estado.scroll.object());
}

// The number selects the progress picture: page 2 shows Imagenes/puntos_registro2.png.
void encabezado(motor::Object pagina, int numero, const std::string& titulo, const std::string& subtitulo, double tamano) {
    motor::Object puntos = motor::display::newImage(pagina, "Imagenes/puntos_registro" + std::to_string(numero) + ".png");
    puntos.setPosition(propiedades::centerX, 40);
    propiedades::crear_texto(titulo, propiedades::fuente_r, 32, 0, 0, "center", propiedades::centerX, 100, pagina);
    propiedades::crear_texto(subtitulo, propiedades::fuente_l, tamano, 0, 0, "center", propiedades::centerX, 170, pagina);
}

// Fills in what the older routes share and overwrites those members of the request, so callers
// give only the route, the fields and the script. The handler still has to tell a reply that is
// not JSON from a successful one.
void enviarAntigua(PeticionServidor::Peticion p, const std::string& titulo, PeticionServidor::Manejador manejador) {
    p.valoresPlanos = true;
    p.estilo = PeticionServidor::Estilo::CualquierJson;
    p.sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos", titulo);
    p.falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido enviar los datos", titulo);
    PeticionServidor::enviar(p, pantallaRegistro.mientrasVigente(std::move(manejador)));
}

// "Siguiente" answers for the page shown; "Finalizar" has its own button.
void handleButtonEvent() {
    propiedades::listenerKeyboard();
    // Page 3 has no branch, since "Siguiente" is hidden while it is shown.
    if (estado.pestana == 1) siguientePagina1();
    else if (estado.pestana == 2) siguientePagina2();
}

// Builds the frame from the outside in: state, screen, bar, scroll view, button, then page 1,
// which needs all of them.
void main() {
    // The reset also empties the row lists. Without it a second visit would append its rows after
    // the old ones and every index would be off.
    estado = Estado{};
    motor::Object g = pantallaRegistro.abrir();
    estado.grupo = g;
    ingresar_trabajador::fondo(g, "Imagenes/background.jpg");
    motor::Object barra = M::fondoBarra("Registro", g);
    const double arriba = barra.y() + barra.height() / 2;
    // The scroll view fills what remains between the bar's lower edge and the bottom of the
    // screen.
    estado.scroll = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "registro_trab_scroll");
    g.insert(estado.scroll.object());
    // The bar's "Cancelar" leaves with page 1.
    estado.cancelar = motor::display::newGroup(g);
    motor::Object cancelar = propiedades::crear_texto("Cancelar", propiedades::fuente_l, 22, 0, 0, "left",
                                                      limites::left() + 25, barra.y(), estado.cancelar);
    // Anchored at its left edge, the text has its middle at x plus half its width, which is where
    // the touch area is centred.
    cancelar.setAnchor(0, 0.5);
    cancelar.setFill(1, 1, 1);
    button::botonInvisible(pantallaRegistro.ir(inicioTrab::main), cancelar.x() + cancelar.width() / 2, barra.y(), 100, 100,
                           estado.cancelar, "cancelar_registro");
    // The height 0 is provisional: primeraparte places the button once its rows exist.
    estado.siguiente = button::BtnGenerico(propiedades::centerX, 0, componente::escalaAncho(560), {}, "btn_siguiente_nuevo", "siguiente",
                                           alSoltar(handleButtonEvent));
    estado.scroll.insert(estado.siguiente);
    primeraparte();
}

void destroyInterface() { pantallaRegistro.cerrar(); }

}  // namespace registro_trab
