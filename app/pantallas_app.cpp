#include "pantallas_app.h"

#include "AjusteFoto.h"
#include "Pantallas/Persona/fichaAlbumFotos.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_ubicacion.h"
#include "menu_trab_prin/campos.h"
#include "terminosycondicionespdf.h"
#include "Vista/pantalla.h"
#include "menu_trab_prin/menu_trab_prin.h"

namespace pantallas_app {

void registrar() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // One line a screen, in the order of the app's layout.
    pantalla::registrarEntrada("fichaInicio", fichaInicioLogin::fichaInicio);
    pantalla::registrarEntrada("fichaLogin", fichaInicioLogin::fichaLogin);
    pantalla::registrarEntrada("menu_trab_prin", menu_trab_prin::main);
    pantalla::registrarEntrada("fichaPerfil", fichaPerfil::fichaDePerfil);
    pantalla::registrarEntrada("fichaAlbum", fichaAlbumFotos::fichaAlbum);
    pantalla::registrarEntrada("EditarFoto", [] { fichaAlbumFotos::EditarFoto("Foto" + menu_trab_prin::returncodigo() + ".jpg"); });
    pantalla::registrarEntrada("actualizar_datos", [] { actualizar_datos::main(1); });
    pantalla::registrarEntrada("terminos", [] { terminosycondicionespdf::main(menu_trab_prin::returncodigo()); });
    pantalla::registrarEntrada("actualizar_ubicacion", actualizar_ubicacion::main);
    pantalla::registrarEntrada("UbicacionObrix", [] { UbicacionObrix::VisualizarUbicacion(UbicacionObrix::nuevoRegistro(), {}); });
    // The crop opens on the picker's answer; with none it goes back to the profile.
    pantalla::registrarEntrada("AjusteFoto", [] { AjusteFoto::main(std::nullopt); });
}

}  // namespace pantallas_app
