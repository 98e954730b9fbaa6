#pragma once
// The card notices of the earlier screens ("Turno aceptado", the penalty warning, "Revisa tu
// tiempo"): a touch blocker, a black veil, the card "Imagenes/fondo_alerta_inicio.png" with an
// optional title and a centred text, and one blue choice per line, each under a faint rule. The
// notice is a group of its own over the screen, drawn by the screen's own Pantalla for it, so
// reopening it replaces it and each choice removes it before it acts.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Vista/pantalla.h"

namespace avisoTarjeta {

struct Opcion {
    std::string etiqueta;
    std::string id;
    std::function<void()> accion;  // runs after the notice is removed; may be empty
};

// veilCierra: a touch on the veil closes the notice too.
void mostrar(pantalla::Pantalla& aviso, const std::string& titulo, const std::string& texto,
             std::vector<Opcion> opciones, bool veloCierra = false);

}  // namespace avisoTarjeta
