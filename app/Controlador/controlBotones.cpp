/*
 * Builds touch listeners from plain actions. Most go through alSoltar, which acts only on the
 * Ended phase; recargar and Regresar add navigation to it, and the remover pair a group removal.
 */
#include "Controlador/controlBotones.h"

#include "Vista/pantalla.h"

namespace controlBotones {

motor::TouchListener alSoltar(std::function<void()> hacer) {
    return [hacer = std::move(hacer)](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) hacer();
    };
}

motor::TouchListener alSoltarEnLista(std::function<motor::widgets::ScrollView()> lista, std::function<void()> hacer) {
    return [lista = std::move(lista), hacer = std::move(hacer)](const motor::TouchEvent& e) {
        // The list is asked on every phase and before the release test, so a release that ends a
        // drag never reaches `hacer`. An empty `lista` function skips this step.
        if (lista && lista().takeFocusIfDragged(e)) return;
        if (e.phase == motor::Phase::Ended) hacer();
    };
}

motor::TouchListener recargar(motor::Object grupo, accionNavegacion accion) {
    return alSoltar([grupo, accion = std::move(accion)] { pantalla::navegar(grupo, accion); });
}

motor::TouchListener Regresar(motor::Object grupo, accionNavegacion accion) { return recargar(grupo, std::move(accion)); }

motor::TouchListener removerWebView(motor::Object grupo) {
    // The lambda is mutable because remove is called on its own captured handle, which would
    // otherwise be const.
    return alSoltar([grupo]() mutable { grupo.remove(); });
}

motor::TouchListener removerPantalla(motor::Object grupo) { return removerWebView(grupo); }

void SE(const motor::TouchEvent&) {}

}  // namespace controlBotones
