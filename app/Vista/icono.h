#pragma once
// The icon toolkit: image icons from "Imagenes/", transport tiles, language flags, logos, frames,
// separators, the field frames the inputs are built on and the five-star rows. Every member draws
// into the group it is given and, unless noted, returns what it drew, centred on (x, y), so the
// screen can place what follows from its x, y, width and height (the drawn size, scaling included).
// A missing image draws nothing and gives a null Object, which is safe to read and write.
#include <string>

#include "Vista/icono_carga.h"
#include "motor/scene/display.h"

namespace icono {

using Listener = motor::TouchListener;

// Square icons: drawn size x size.
motor::Object icono_like(double x, double y, double size, motor::Object group);
motor::Object icono_dislike(double x, double y, double size, motor::Object group);
motor::Object checkon(double x, double y, double size, motor::Object group);
motor::Object checkoff(double x, double y, double size, motor::Object group);
motor::Object IconoAgregarFoto(double x, double y, double size, motor::Object group);
motor::Object icono_documento(double x, double y, double size, motor::Object group);
motor::Object icono_telefono(double x, double y, double size, motor::Object group);
motor::Object icono_email(double x, double y, double size, motor::Object group);
motor::Object icono_agregar(double x, double y, double size, motor::Object group);
motor::Object iconoAgregar(double x, double y, double size, motor::Object group);
motor::Object icono_agregar_verde(double x, double y, double size, motor::Object group);
motor::Object IconoValidado(double x, double y, double size, motor::Object group);
motor::Object icono_gps(double x, double y, double size, motor::Object group);
motor::Object icono_grabacion(double x, double y, double size, motor::Object group);
motor::Object icono_like_transparente(double x, double y, double size, motor::Object group);

// Factor icons: drawn at factor x the image's own size.
motor::Object icono_maletin(double x, double y, double factor, motor::Object group);
motor::Object icono_birrete(double x, double y, double factor, motor::Object group);
motor::Object icono_carnet(double x, double y, double factor, motor::Object group);
motor::Object icono_probeta(double x, double y, double factor, motor::Object group);
motor::Object icono_trofeo(double x, double y, double factor, motor::Object group);
motor::Object icono_reloj(double x, double y, double factor, motor::Object group);
void icono_direccion_naranja(double x, double y, double factor, motor::Object group);
void icono_area(double x, double y, double factor, motor::Object group);
motor::Object icono_tareas(double x, double y, double factor, motor::Object group);
motor::Object icono_transporte(double x, double y, double factor, motor::Object group);
motor::Object icono_alimentacion(double x, double y, double factor, motor::Object group);
motor::Object icono_rotura(double x, double y, double factor, motor::Object group);
motor::Object icono_propina(double x, double y, double factor, motor::Object group);
motor::Object icono_recargar(double x, double y, double factor, motor::Object group);
motor::Object BotonEmergencia(double x, double y, double factor, motor::Object group);
motor::Object circuloPositivo(double x, double y, double factor, motor::Object group);
// Its left edge at x, not centred.
void casaEnPositivo(double x, double y, double factor, motor::Object group);
// "Imagenes/" + name + ".png"; name is one of the app's own picture names.
motor::Object icono_generico(double x, double y, double factor, motor::Object group, const std::string& name);
motor::Object icono_Onboarding(double x, double y, double factor, motor::Object group, const std::string& name);

// Width icons: the given width wide, the height in the image's own proportion.
motor::Object icono_descargar(double x, double y, double width, motor::Object group);
motor::Object icono_logo_obrix(double x, double y, double width, motor::Object group);
motor::Object icono_habilidad_on(double x, double y, double width, motor::Object group);
motor::Object icono_habilidad_off(double x, double y, double width, motor::Object group);
// code: the means of transport's code, one file-name component; any other text draws nothing.
motor::Object icono_transporte_on(double x, double y, const std::string& code, double width, motor::Object group);
motor::Object icono_transporte_off(double x, double y, const std::string& code, double width, motor::Object group);

// Fit icons: scaled, proportions kept, until the longer side is `size`.
motor::Object ojo(double x, double y, double size, motor::Object group);
// The flag "idioma" + code + ".png" from the temporary folder. When the file is gone (the system
// cleared the folder) or the code is not one file-name component, a light grey size x size tile
// stands in its place, so a card that lays out from the flag still has a position to read.
motor::Object imagenIdioma(const std::string& code, double x, double y, double size, motor::Object group);

// Fixed-size icons.
// The back arrow of the title bars, fontsize x 0.5 square, centred at (limites::left() + x, y).
motor::Object icono_regresar(double x, double y, double ignoredSize, motor::Object group);
motor::Object icono_logo(double x, double y, double height, motor::Object group);  // 1.1 x height wide
motor::Object album_vacio(double x, double y, double size, motor::Object group);   // 1.2 x size wide
// 0.9 of the image's own size, left edge at x, alpha 0.5 (the drop-down arrow).
motor::Object crear_icono(const std::string& name, double x, double y, motor::Object group);

// Shapes and lines. W is the safe width (10 x fontsize).
motor::Object RectanguloRedondeadoRojo(double x, double y, motor::Object group);
motor::Object RectanguloRedondeadoVerde(double x, double y, motor::Object group);
// colour: "negro", "grisClaro", "verde", "ED5A34", "grisClaroL", "crema"; any other is red-orange.
motor::Object RectanguloRedondeadoGenerico(double x, double y, double width, double height, double cornerRadius,
                                           const std::string& colour, motor::Object group);
motor::Object iconoCuadradoRedondeado(double x, double y, double size, double cornerRadius, motor::Object group);
// The shift-list row highlight with its green label at the right.
void iconoCuadradoVerde(double x, double y, double width, double height, motor::Object group,
                        const std::string& text);
motor::Object iconoCirculoGris(double x, double y, double radius, motor::Object group);
// colour: "rojoClaro", "rojo", "verdeClaro", "verde", "E9AE34", "E6E6E6"; any other is white.
motor::Object BottonCircle(double x, double y, double width, double height, double radius, motor::Object group,
                           const std::string& colour);
motor::Object panelBlanco(double x, double y, double width, double height, motor::Object group);
motor::Object sombra(double x, double y, double width, double height, motor::Object group);
motor::Object linea(double x1, double y1, double x2, double y2, motor::Object group);
// colour: "3F3F3F"; any other name keeps the separators' dark grey.
motor::Object lineaColor(double x1, double y1, double x2, double y2, motor::Object group, const std::string& colour);
// The forward chevron of list rows, its bounding box centred on (x, y).
motor::Object icono_Flecha_siguiente(double x, double y, double ignoredSize, motor::Object group);
motor::Object CheckOff(double x, double y, double size, motor::Object group);
// cornerRadius below 0 (the default) means 0.2 x fontsize.
motor::Object rectangleBorderWhite(double x, double y, double width, double height, motor::Object group,
                                   double strokeWidth, double cornerRadius = -1);
motor::Object rectangleCode(double x, double y, double ignored, motor::Object group, double side);

// Field frames, each with a hit area (button::botonInvisible, passed the frame's width and height)
// carrying the listener and id.
// Returns the hit area.
motor::Object buttonTextField(Listener listener, double x, double y, double height, double width,
                              double cornerRadius, double strokeWidth, motor::Object group, const std::string& id);
// Returns the frame.
motor::Object buttonTextField2(Listener listener, double x, double y, double height, double width,
                               double cornerRadius, double strokeWidth, motor::Object group, const std::string& id);
// Returns a new group (hidden frame and hit area) whose props "X" and "Y" hold x and y.
motor::Object buttonTextFieldPass(Listener listener, double x, double y, double height, double width,
                                  double cornerRadius, double strokeWidth, motor::Object group,
                                  const std::string& id);

// Star rows. The row's five centres are x - 2 size, ..., x + 2 size, so the middle star is on x.
// Read-only: one filled star per whole unit of the rating (0 to 5). Returns the x where a next
// filled star would go: the row start + filled x size. A rating that is not a number (or a
// numeric text) shows five empty stars.
double estrellasCentradas(double x, double y, double rating, double size, motor::Object group);
double estrellasCentradas(double x, double y, const std::string& rating, double size, motor::Object group);
double estrellasCentradas(double x, double y, const char* rating, double size, motor::Object group);
// Selectable: drawn empty; a tap on star n writes n into the form variable `variable` and shows
// n filled stars. `count` draws nothing. group is where the row goes: the scroll view's content
// (or the view's own object), whose view takes drags beyond button::umbralArrastre. Rows on one
// screen need their own keys. Returns the key.
std::string estrellasCentradasSeleccionables(double x, double y, double count, double size, motor::Object group,
                                             const std::string& key, const std::string& variable);
// The tap listener of a selectable row whose left star is centred at x.
Listener ImprimeRellenas(double x, double y, double count, double size, motor::Object group,
                         const std::string& key, const std::string& variable);

// The one-button alert of the forms: the platform's alert with an empty title, the message and
// "Aceptar", which only closes it. Returns at once.
void notificacion(const std::string& mensaje);

}  // namespace icono
