#pragma once
// The earlier sign-up wizard's own state and the pieces its pages share (one wizard at a time).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/Componentes/campoRegistro.h"
#include "Vista/pantalla.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace registro_trab {

// A row of a page: its group and where it stands while no drop-down above it is open.
struct Fila {
    motor::Object o;
    double base = 0;
};

struct Opcion {
    std::string nombre;  // shown
    std::string id;      // the code sent
};

// The wizard's own drop-down: a white box with its caption and arrow; opening it slides the rows
// below it down by `desplazamiento` and shows the option rows.
struct Combo {
    motor::Object grupo, caja, titulo, flecha, lista;
    std::vector<Opcion> opciones;
    double x = 0, y = 0, ancho = 0, desplazamiento = 0;
    bool abierto = false;
    bool responde = true;  // false for 300 ms after it opened or closed
    std::function<void()> alMover;  // the page moves its rows for the new state (recolocar)
    std::function<void(const Opcion&)> alElegir;
    std::function<void()> alAbrir, alCerrar;  // the occupation drop-down's own steps
    std::string elegido;                        // the code picked, "" before a pick
    std::string nombreElegido;
};
using ComboP = std::shared_ptr<Combo>;

ComboP crearcombo(const std::vector<Opcion>& opciones, double x, double y, const std::string& titulo, double desplazamiento,
                  double ancho, motor::Object padre, const std::string& id);
void showCombo(const ComboP& c);
void updateCombo(const ComboP& c, const Opcion& o);
void hideCombo(const ComboP& c);

struct Estado {
    int pestana = 1;
    int estado_registro1 = 0, estado_registro2 = 0, estado_registro3 = 0;
    std::string codigo_persona = "0";
    std::string i_cod_rol;
    std::string tipo_rol = "2";
    std::string contrasenapersona;
    std::string tipo_id;
    std::string correo_electronico, documento_persona;
    // Page 2.
    std::string primernombre, segundonombre, primerapellido, segundoapellido;
    std::string respuesta;
    int valor_segunda_pantalla = 0;
    std::string telefono_persona;
    // Page 3.
    UbicacionObrix::DatosUbicacion UbicacionPrincipal, UbicacionFrecuente;
    motor::Json AreaObrix;
    std::string estado_civil, c_actividad;
    int valor = 0;

    // What is drawn.
    motor::Object grupo;
    motor::widgets::ScrollView scroll;
    motor::Object siguiente, cancelar, ojoCerrado, ojoAbierto;
    motor::Object pagina1, pagina2, pagina3;
    ComboP comboDocumento, comboGenero, comboCivil, comboActividad;
    componente::Campo correo, documento, contrasena, confirmar;
    componente::Campo nombre, segundoNombre, apellido, segundoApellido, telefono;
    componente::Campo dia, mes, anio, perfil, universidad;
    motor::Object filaUniversidad, textoCiudad1, textoFrecuente;
    motor::Object botonSubir, textoSubir, filaArchivo;
    bool hayArchivo = false;
    std::vector<Fila> filas1, filas2, filas3;  // each page's rows, top to bottom
    bool institucion = false;                   // the institution row stands under the occupation
};

// 1 once the page-1 record exists on the server; kept from one run of the wizard to the next.
extern int valor_documento;
extern Estado estado;
extern pantalla::Pantalla pantallaRegistro;

// Shared by the pages.
double anchoFila();
double izquierdaFila();
// A row's group in the page, at y; it is what slides when a drop-down above it opens.
motor::Object nuevaFila(motor::Object pagina, double y, std::vector<Fila>& filas);
// Moves each row of the page to its base plus what the open drop-downs above it add
// (desplazamiento(i) for row i), in `ms`; "Siguiente" follows the last row.
void recolocar(const std::vector<Fila>& filas, const std::function<double(std::size_t)>& desplazamiento, double ms,
               bool conSiguiente);
// A field row: the frame with its label and, when given, the icon at its left.
componente::Campo campoFila(motor::Object fila, const std::string& etiqueta, const std::string& id, const std::string& tipo,
                            const std::string& icono = "", bool secreto = false);
// A row's icon at the left end of its frame.
void iconoFila(motor::Object fila, const std::string& icono);
// "Siguiente" stands 60 units below the last row of the page shown.
void colocarSiguiente(const std::vector<Fila>& filas);
void deslizar(motor::Object o, double x, double ms);
void alerta(const std::string& titulo, const std::string& mensaje, const std::string& boton = "OK");
// A text that leaves the drags beyond the threshold to the scroll view and acts on release.
motor::TouchListener alSoltar(std::function<void()> accion);
// The page titles.
void encabezado(motor::Object pagina, int numero, const std::string& titulo, const std::string& subtitulo, double tamano);

// A request to the older scripts: values form-encoded (but those marked Base64), the reply judged
// by the caller (JSON or not), the failures shown with `titulo`. The handler runs only while the
// wizard is shown.
void enviarAntigua(PeticionServidor::Peticion p, const std::string& titulo, PeticionServidor::Manejador manejador);

// Page 1 slides out with "Cancelar", page 2 comes back with "Siguiente" under it.
void dePagina1APagina2();

// Pages.
void siguientePagina1();
void siguientePagina2();
void finalizar();

}  // namespace registro_trab
