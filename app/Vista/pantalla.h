#pragma once
// The one way a screen lives here. A screen module keeps a `Pantalla` as its state: open() draws
// in a fresh group named after the screen, close() is its destroyInterface, and salirA() leaves it
// for the next screen. Anything that may run after the screen has gone (a reply, a timer, an alert
// answer, the end of a transition) captures the drawing's `Vigente` token and touches the screen
// only while the token still holds; what its Part says survives a removed screen (the overlay
// off, the store, the module's fields) it does either way.
//
//     namespace fichaLogin {
//     pantalla::Pantalla pantalla{"fichaLogin"};
//     void main() {
//         motor::Object g = pantalla.abrir();
//         ... draw into g with the toolkit ...
//         PeticionServidor::enviar(p, pantalla.mientrasVigente([](const Respuesta& r) { ... }));
//     }
//     }
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Controlador/controlBotones.h"
#include "motor/log/log.h"
#include "motor/scene/object.h"

namespace pantalla {

// Says whether the drawing that handed it out is still the one on screen: the screen was not
// opened again, closed or left, and its group was not removed by anyone else.
class Vigente {
public:
    Vigente() = default;
    bool operator()() const;
    explicit operator bool() const { return (*this)(); }

private:
    friend class Pantalla;
    Vigente(std::weak_ptr<const unsigned> generacionActual, unsigned generacion, motor::Object grupo)
        : generacionActual_(std::move(generacionActual)), generacion_(generacion), grupo_(std::move(grupo)) {}
    std::weak_ptr<const unsigned> generacionActual_;
    unsigned generacion_ = 0;
    motor::Object grupo_;
};

class Pantalla {
public:
    // `id` names the screen's group (tests and automation find the screen by it). It is a
    // literal of the source, so the log may name the screen.
    explicit Pantalla(motor::log::Literal id);
    ~Pantalla();
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;

    // Removes the previous drawing, makes the screen's group on the stage and starts a new
    // drawing: tokens of the earlier one stop holding.
    motor::Object abrir();
    // Removes the screen's group; harmless when it is not shown.
    void cerrar();
    bool visible() const { return grupo_.alive(); }
    motor::Object grupo() const { return grupo_; }
    const std::string& id() const { return id_; }

    Vigente vigente() const;
    // `f` wrapped to run only while this drawing is current (a late call does nothing).
    template <class F>
    auto mientrasVigente(F f) const {
        return [token = vigente(), f = std::move(f)](auto&&... args) mutable {
            if (token()) f(std::forward<decltype(args)>(args)...);
        };
    }

    // Leaves the screen: removes its group, then runs `siguiente`, protected.
    void salirA(const accionNavegacion& siguiente);
    // A touch listener that leaves for `siguiente` when the touch is released.
    motor::TouchListener ir(accionNavegacion siguiente);

    // Runs `f` once, protected, when the current drawing ends, whichever way: the screen is
    // closed, left, or opened anew. For what must not outlive the screen (a running recording).
    void alTerminar(std::function<void()> f);

private:
    void terminarDibujo();

    motor::log::Literal nombre_;
    std::string id_;
    motor::Object grupo_;
    std::shared_ptr<unsigned> generacion_;
    std::vector<std::function<void()>> alTerminar_;
};

// The one navigation call: removes `grupo` (the screen being left), then runs `siguiente`
// protected, so an error inside the next screen's entry ends only that entry.
void navegar(motor::Object grupo, const accionNavegacion& siguiente);

// Closes every screen that is open (the sign-out leaves nothing of the worker on screen).
void cerrarTodas();
// Leaves whatever is shown: closes every screen, then runs `siguiente` protected.
void salirDeTodas(const accionNavegacion& siguiente);
// The screen shown last among those open, by id ("" when none); tests and automation.
std::string actual();
bool abierta(const std::string& id);

// Openers of the app's screens by id, each opening its screen as a signed-in worker reaches it
// with no arguments of its own (the automation's way to open any screen, the random-event run).
// The app's list is in app/pantallas_app.cpp.
void registrarEntrada(const std::string& id, accionNavegacion abrir);
const std::vector<std::pair<std::string, accionNavegacion>>& entradas();

// Operations of the app's modules by name ("registro_trab.regresar_primero"), run with text
// arguments: the automation's way to reach what no control of a screen calls. An operation throws
// std::invalid_argument when its arguments do not fit.
using Operacion = std::function<void(const std::vector<std::string>& argumentos)>;
void registrarOperacion(const std::string& nombre, Operacion operacion);
const Operacion* operacion(const std::string& nombre);
std::vector<std::string> operaciones();

}  // namespace pantalla
