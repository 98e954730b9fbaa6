#pragma once
// The touch vocabulary: the invisible hit area laid over drawn controls (twice as wide as asked;
// without a listener it is a touch blocker), the coloured text buttons, the tab images and the
// field frame. Reached as `button` and, the same table, as `botones`.
#include <functional>
#include <string>

#include "motor/scene/display.h"
#include "motor/widgets/image_button.h"

namespace button {

using Listener = motor::TouchListener;

// A touch that moves more than this many units up or down from where it began belongs to the
// scroll view that holds the control.
constexpr double umbralArrastre = 10;
bool superaUmbral(const motor::TouchEvent& event);
// A listener that runs `accion` when the touch ends on the control; a touch that moves beyond
// umbralArrastre first goes to the scroll view holding `dentro` and runs nothing.
Listener alSoltar(std::function<void()> accion, motor::Object dentro);

motor::Object botonInvisible(Listener listener, double x, double y, double width, double height,
                             motor::Object group, const std::string& id);

motor::Object BtnVerdeTexto(double x, double y, motor::Object group, const std::string& id, Listener listener,
                            const std::string& label, double width);
motor::Object BtnRojoTexto(double x, double y, motor::Object group, const std::string& id, Listener listener,
                           const std::string& label, double width);
motor::Object BtnAmarillaTexto(double x, double y, motor::Object group, const std::string& id, Listener listener,
                               const std::string& label, double width);
motor::Object BtnTexto(double x, double y, motor::Object group, const std::string& id, Listener listener,
                       const std::string& label, double width, const std::string& colour);

// tab: 1, 2, 3, or 0 for "" (always the plain image). state "normal" is the not-selected look.
motor::Object botonBordeadoPestana(int tab, double x, double y, double width, double height, motor::Object group,
                                   const std::string& label, const std::string& state);

// The image button BtnGenerico gives: its group, whose x, y and alpha are the group's own, and
// whose width and anchorX act on the button as drawn (a group alone has neither): the width is
// the drawn width, and writing it scales the button across; anchorX is the point of its width
// that x names.
class BotonGenerico : public motor::Object {
public:
    BotonGenerico() = default;
    explicit BotonGenerico(motor::widgets::ImageButton boton);
    double width() const;
    void setWidth(double w);
    double anchorX() const;
    void setAnchorX(double ax);

private:
    motor::widgets::ImageButton boton_;
};

// Image buttons showing "Imagenes/" + name + ".png" in both states.
BotonGenerico BtnGenerico(double x, double y, double scale, motor::Object group, const std::string& imagen,
                          const std::string& id, Listener listener);
// Stretched to w x h.
motor::Object BtnGenericoRect(double x, double y, double w, double h, motor::Object group, const std::string& imagen,
                              const std::string& id, Listener listener);
motor::Object BtnGenericoTexto(double x, double y, double width, motor::Object group, const std::string& imagen,
                               const std::string& id, Listener listener, const std::string& label);
// Closes its group on release and uncovers the screen beneath; the target is only named in the log.
motor::Object btn_aceptar(double y, motor::Object group, const std::string& target);
motor::Object Cerrar(Listener listener, double x, double y, double width, double height, motor::Object group,
                     const std::string& id);

motor::Object boton_textField(Listener listener, double x, double y, double height, double width,
                              double cornerRadius, double strokeWidth, motor::Object group, const std::string& id,
                              const std::string& colour);

}  // namespace button

namespace botones = button;

namespace button {
// The older screens' picture buttons. `agregar`: "Imagenes/btn_agregar.png", size x size, its
// left edge at x. `barra_busqueda1`: the search bar picture across the visible width from the
// visible left edge, a tenth of the visible bottom edge high, centred on y. `cargarFoto`: the
// upload-photo picture "Imagenes/btn_subirfoto_miperfil.png", scaled.
void agregar(Listener listener, double x, double y, double size, motor::Object group, const std::string& id);
motor::Object barra_busqueda1(double ignorado, double y, Listener listener, const std::string& id, motor::Object group);
motor::Object cargarFoto(Listener listener, double x, double y, double scale, motor::Object group, const std::string& id);
}  // namespace button
