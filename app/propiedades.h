#pragma once
// The common properties every screen is laid out and worded with: the server's base address, the
// version number, message pieces and canned alerts, the product word, fonts, the content geometry,
// the older screens' element builders.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "motor/scene/object.h"
#include "propiedades_fuentes.h"

namespace propiedades {

// The app's version number, compared with the server's current version.
int version();
// The server base address, without a final "/" (a setting of the build).
std::string host();

inline const std::string noConnection = ", revisa tu conexión a internet";
inline const std::string onError = "Algo ha salido mal, ";
inline const std::string nombreApp = "Obrix";

void MensajeErrorConsulta();
void MensajeErrorIntenet();

inline constexpr double centerX = 384;
inline constexpr double centerY = 512;
double width();
double widthTotal();
double height();
// 0 on Android; elsewhere the status bar's height, where the title bars begin.
double barraSup();

// Red, green, blue, alpha from 0 to 1 of a named colour; nullopt for an unknown name.
std::optional<std::array<double, 4>> generalColor(const std::string& nombre);

// Takes the keyboard focus from any text field (the field gets its "ended" at once).
void listenerKeyboard();

motor::Object crear_texto(const std::string& texto, const std::string& fuente, double size, double boxWidth,
                          double boxHeight, const std::string& align, double x, double y, motor::Object group);
// An image button "Imagenes/" + name + ".png" without a listener (it swallows touches).
motor::Object crear_boton(const std::string& id, const std::string& imagen, double x, double y, motor::Object group);
motor::Object crear_fondo_boton(motor::TouchListener listener, double height, double x, double y,
                                motor::Object group);
motor::Object crear_boton_regresar();

}  // namespace propiedades
