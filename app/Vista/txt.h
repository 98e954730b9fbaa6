#pragma once
// The text toolkit: the general factory `texto`, styled by a size code, a font code and a colour
// name, and the fixed-style functions of the older screens and some controls. Positions and sizes
// in content units; W is the safe content width.
#include <optional>
#include <string>

#include "motor/scene/display.h"

namespace txt {

using Opcional = std::optional<double>;
using Nombre = std::optional<std::string>;  // absent code or name

// texto(text, x, y, width, height, align, size code, font code, colour name, group).
// Absent width: 0.81 W; absent height: the box grows; absent align: "center"; absent x: the
// content's horizontal centre. With "left" x is the box's left edge, with "right" its right edge.
motor::Object texto(const std::string& texto, Opcional x, double y, Opcional width, Opcional height,
                    const Nombre& align, Opcional sizeCode, const Nombre& fontCode, const Nombre& colour,
                    motor::Object group);
motor::Object texto(double numero, Opcional x, double y, Opcional width, Opcional height, const Nombre& align,
                    Opcional sizeCode, const Nombre& fontCode, const Nombre& colour, motor::Object group);

// The steps of texto.
motor::display::TextOptions setOptions(const std::string& texto, Opcional x, double y, Opcional width,
                                       Opcional height, const Nombre& align, Opcional sizeCode,
                                       const Nombre& fontCode);
std::string setFont(const Nombre& fontCode);  // "" means the system font
double setTam(Opcional sizeCode);
void setColor(motor::Object text, const Nombre& colour);
double setPosicionx(Opcional x, const Nombre& align, double width);
motor::Align setAlineacion(const Nombre& align);

// Fixed-style functions. size is a font size in units, font a font name; 0 width or height lets
// the box fit the text.
motor::Object textoCentrado(const std::string& t, double x, double y, double size, motor::Object group,
                            const std::string& id, const std::string& font, double width = 0, double height = 0);
motor::Object textoCentrado2(const std::string& t, double x, double y, double size, motor::Object group,
                             const std::string& id, const std::string& font, double width = 0, double height = 0);
motor::Object textoCentradoBlanco(const std::string& t, double x, double y, double size, motor::Object group,
                                  const std::string& id, const std::string& font);
motor::Object textoCentradoAzul(const std::string& t, double x, double y, double size, motor::Object group,
                                const std::string& id, const std::string& font, double width = 0,
                                double height = 0);
motor::Object textoAliIzquierda(const std::string& t, double x, double y, double size, motor::Object group,
                                const std::string& id, const std::string& font, double width = 0,
                                double height = 0);
motor::Object textoAliIzquierda2(const std::string& t, double x, double y, double size, motor::Object group,
                                 const std::string& id, const std::string& font, double width = 0,
                                 double height = 0);
motor::Object textoAliIzquierdaGenerico(const std::string& t, double x, double y, double size, motor::Object group,
                                        const std::string& id, const std::string& font, double width = 0,
                                        double height = 0);
motor::Object textoAliIzquierdaBlanco(const std::string& t, double x, double y, double width, motor::Object group,
                                      const std::string& id, const std::string& font, double size);
motor::Object textoAliDerecha(const std::string& t, double x, double y, double size, motor::Object group,
                              const std::string& id, const std::string& font);
motor::Object textoAliDerecha2(const std::string& t, double x, double y, double size, motor::Object group,
                               const std::string& id, const std::string& font, double width = 0, double height = 0);
motor::Object textoAliDerechaVerde(const std::string& t, double x, double y, double size, motor::Object group,
                                   const std::string& id, const std::string& font, double width = 0,
                                   double height = 0);
motor::Object textoAliDerechaBlanco(const std::string& t, double x, double y, double width, motor::Object group,
                                    const std::string& id, const std::string& font, double size);
void textoHistorial(const std::string& t, double x, double y, double size, motor::Object group,
                    const std::string& id, const std::string& font);
void textoHistorialR(const std::string& t, double x, double y, double size, motor::Object group,
                     const std::string& id, const std::string& font);
motor::Object textoOnboarding(const std::string& t, const std::string& font, double size, double width,
                              double height, const std::string& align, double x, double y, motor::Object group);
motor::Object textoOnboardingNegro(const std::string& t, const std::string& font, double size, double width,
                                   double height, const std::string& align, double x, double y,
                                   motor::Object group);
motor::Object textoGenerico(const std::string& t, const std::string& font, double size, double width, double height,
                            const std::string& align, double x, double y, motor::Object group);

}  // namespace txt
