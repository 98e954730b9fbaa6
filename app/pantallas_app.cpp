/*
 * Connects screen names to the functions that open them, and gives the shared navigation code the
 * functions it calls to reach the shift screens. Functions that need no arguments are registered
 * directly; the others are wrapped in lambdas that supply them. A screen that lies over another
 * has an entry that opens the lower one first. Lambda bodies run when an entry is opened, so the
 * worker's codes are read then, not at registration. A run-once guard covers the whole function.
 */
#include "pantallas_app.h"

#include "AgregarAreas.h"
#include "AjusteFoto.h"
#include "Controlador/destinosTurnos.h"
#include "Pantallas/Archivos/documento.h"
#include "Pantallas/Calificacion/calificacionDetalle.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "Pantallas/Negocio/fichaDetallePostulacion.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "Pantallas/Negocio/fichaNegocio.h"
#include "Pantallas/Persona/fichaActividad.h"
#include "Pantallas/Persona/fichaAlbumFotos.h"
#include "Pantallas/Persona/fichaAreas/fichaAreas.h"
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaEstudios.h"
#include "Pantallas/Persona/fichaExperiencia.h"
#include "Pantallas/Persona/fichaHabilidades.h"
#include "Pantallas/Persona/fichaHistorial.h"
#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Pantallas/Persona/fichaTransporte/fichaTransporte.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "Vista/pantalla.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_ubicacion.h"
#include "busquedaInstitucion.h"
#include "busquedaLocalidad.h"
#include "cancelacion/cancelacion.h"
#include "contacto.h"
#include "editar_areas.h"
#include "editar_experiencia/editar_experiencia.h"
#include "habilidades.h"
#include "explicacion.h"
#include "historial.h"
#include "horarios.h"
#include "ingresar_trabajador.h"
#include "inicioTrab.h"
#include "ingresar_horarios.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/salidas.h"
#include "mapa.h"
#include "modificar_horarios/modificar_horarios.h"
#include "notificaciones.h"
#include "ofertas.h"
#include "onboardingPrincipal.h"
#include "pantalla_provisional.h"
#include "paz.h"
#include "pazysalvo.h"
#include "prolongar_servicio/prolongar_servicio.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "restaurar_contrasena.h"
#include "terminosycondicionespdf.h"
#include "resultados_descripcion/resultados_descripcion.h"
#include "turno_descripcion.h"
#include "turnos/turnos.h"

namespace pantallas_app {

// Call it before opening a screen by name or following a link between shift screens, since both
// depend on what is registered here.
void registrar() {
    // Repeated calls return at once. The flag is set before the work starts, so a call made during
    // registration would return too. It is a plain bool with no lock.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // One line a screen, in the order of the app's layout.
    pantalla::registrarEntrada("fichaInicio", fichaInicioLogin::fichaInicio);
    // The name is the key and need not match the function: "fichaPerfil" opens fichaDePerfil and
    // "fichaAreas" opens fichaDatos.
    pantalla::registrarEntrada("fichaLogin", fichaInicioLogin::fichaLogin);
    pantalla::registrarEntrada("RestaurarClave", fichaClave::RestaurarClave);
    // This page takes three values that an earlier step normally provides; the entry passes fixed
    // ones so that it can open on its own.
    pantalla::registrarEntrada("fichaValidacion", [] {
        fichaClave::fichaValidacion("valentina.gomez@correo.example", "1020304050", "101");
    });
    // "101" is the same code as in the validation entry above, so the two pages refer to one
    // person.
    pantalla::registrarEntrada("fichaIngresoClave", [] { fichaClave::fichaIngresoClave("101", "000000"); });
    pantalla::registrarEntrada("menu_trab_prin", menu_trab_prin::main);
    pantalla::registrarEntrada("fichaPerfil", fichaPerfil::fichaDePerfil);
    pantalla::registrarEntrada("fichaAlbum", fichaAlbumFotos::fichaAlbum);
    pantalla::registrarEntrada("visualizacionIdiomas", fichaIdiomas::visualizacionIdiomas);
    pantalla::registrarEntrada("nuevoIdioma", fichaIdiomas::nuevoIdioma);
    pantalla::registrarEntrada("visualizarTransporte", fichaTransporte::visualizarTransporte);
    pantalla::registrarEntrada("fichaAreas", fichaAreas::fichaDatos);
    pantalla::registrarEntrada("fichaAgregarArea", fichaAreas::fichaAgregarArea);
    // The skills of the worker's first area, over the areas list as its card opens them.
    pantalla::registrarEntrada("fichaHabilidades", [] {
        // The list must be opened first: the skills are drawn over it and uncover it when they
        // close. Reversing the calls would put the list on top.
        fichaAreas::fichaDatos();
        fichaHabilidades::fichaDatos("1");
    });
    // The file name is put together when the entry opens, so it follows the current worker: code
    // "57" gives "Foto57.jpg".
    pantalla::registrarEntrada("EditarFoto", [] { fichaAlbumFotos::EditarFoto("Foto" + menu_trab_prin::returncodigo() + ".jpg"); });
    pantalla::registrarEntrada("visualizacionEstudios", fichaEstudios::visualizacionEstudios);
    pantalla::registrarEntrada("nuevosEstudios", fichaEstudios::nuevosEstudios);
    pantalla::registrarEntrada("visualizacionExperiencia", fichaExperiencia::visualizacionExperiencia);
    pantalla::registrarEntrada("nuevaExperiencia", fichaExperiencia::nuevaExperiencia);
    // Wrapped because main takes an argument; the entry for the terms passes the same 1, so both
    // show the same editor.
    pantalla::registrarEntrada("actualizar_datos", [] { actualizar_datos::main(1); });
    // The terms lie over the identity editor that asked for them; accepting shows it again.
    pantalla::registrarEntrada("terminos", [] {
        // The editor goes first so that it is there to return to. The terms get the worker's code
        // as it is at that moment.
        actualizar_datos::main(1);
        terminosycondicionespdf::main(menu_trab_prin::returncodigo());
    });
    pantalla::registrarEntrada("actualizar_ubicacion", actualizar_ubicacion::main);
    // The picker lies over the locations editor, as when its main location is tapped.
    pantalla::registrarEntrada("UbicacionObrix", [] {
        // The editor is drawn first, then the picker over it with a new record. The empty second
        // argument means that this entry supplies nothing there.
        actualizar_ubicacion::main();
        UbicacionObrix::VisualizarUbicacion(UbicacionObrix::nuevoRegistro(), {});
    });
    // The crop opens on the picker's answer; with none it goes back to the profile.
    pantalla::registrarEntrada("AjusteFoto", [] { AjusteFoto::main(std::nullopt); });
    // The menu belongs over the home, so the home is drawn before it is opened.
    pantalla::registrarEntrada("menu_trab", [] {
        menu_trab_prin::main();
        menu_trab::abrir_menu();
    });
    // The interview is opened by a function of the home itself, which therefore has to be on
    // screen first.
    pantalla::registrarEntrada("entrevista", [] {
        menu_trab_prin::main();
        menu_trab_prin::abrirEntrevista();
    });
    // Same order as the interview: the home, then its notice on top.
    pantalla::registrarEntrada("letreronuevo", [] {
        menu_trab_prin::main();
        menu_trab_prin::letreronuevo();
    });
    // Passing the home as the way back is what makes the page draw its arrow.
    pantalla::registrarEntrada("pantalla_provisional", [] { pantalla_provisional::main("Perfil", menu_trab_prin::main); });
    pantalla::registrarEntrada("notificaciones", notificaciones::main);
    // The viewer lies over the screen that opened it, which its back arrow shows again.
    pantalla::registrarEntrada("documento", [] {
        // Leaves the home under the viewer, so going back has something to show.
        menu_trab_prin::main();
        // The address is built from the configured host when the entry opens, so a host set after
        // registration still counts.
        documento::pantallaDocumento(propiedades::host() + "/Archivos/Obrix/Documentos/terminos.pdf");
    });
    pantalla::registrarEntrada("modificar_horarios", modificar_horarios::main);
    pantalla::registrarEntrada("explicacion", explicacion::main);
    pantalla::registrarEntrada("registroVidizuv_1", registroVidizuv::primeraPantalla);
    pantalla::registrarEntrada("registroVidizuv_2", registroVidizuv::segundaPantalla);
    pantalla::registrarEntrada("registroVidizuv_3", registroVidizuv::terceraPantalla);
    // The third registration page is opened first and the activity page second, with an empty
    // first argument and the current worker's code.
    pantalla::registrarEntrada("fichaActividad", [] {
        registroVidizuv::terceraPantalla();
        fichaActividad::visualizacionActividad({}, menu_trab_prin::returncodigo(), true);
    });
    pantalla::registrarEntrada("registroVidizuv_terminos", registroVidizuv::terminosycondiciones);
    // The order is required: the tour takes the positions of its marks from the home's objects,
    // which have to exist by then.
    pantalla::registrarEntrada("onboardingPrincipal", [] {
        menu_trab_prin::main();
        onboardingPrincipal::main();
    });
    // The role code is a variable of the home; reading it inside the lambda gives its value at
    // opening, not the one it had at start-up.
    pantalla::registrarEntrada("horarios", [] { horarios::agregarHorarios(menu_trab_prin::codigo_rol_persona); });
    // Wrapped just to supply the argument, as the function cannot be registered directly without
    // it.
    pantalla::registrarEntrada("ingresar_horarios", [] { ingresar_horarios::main(1); });
    pantalla::registrarEntrada("fichaHistorial", fichaHistorial::listadoHistorial);
    // The first argument is the service code and the second its state, the same order as in the
    // runner registered at the end.
    pantalla::registrarEntrada("pazysalvo", [] { pazysalvo::main("9226", "FE"); });
    // The document lies over the clearance; "Aceptar" shows it again.
    pantalla::registrarEntrada("paz", [] {
        // Both calls use the same service code, so the document matches the clearance under it.
        pazysalvo::main("9226", "FE");
        paz::main("9226");
    });
    // The fields are named in the initialiser, and those not listed keep their defaults. The
    // service code is again the one used by the clearance entries.
    pantalla::registrarEntrada("calificacionNegocio", [] {
        calificacionNegocio::calificacionTurno(
            {.NOMBRE = "Restaurante La Candelaria", .CODIGO = "1", .CODIGO_SERVICIO_DISPONIBILIDAD = "9226"});
    });
    // The ratings are drawn once they arrive, over the screen that asked for them; without a
    // connection that screen stays.
    pantalla::registrarEntrada("detalleCalificacion", [] {
        // Drawing the home first means there is a screen to look at while the ratings are on their
        // way. The home is also passed as the last argument.
        menu_trab_prin::main();
        calificacionNegocio::MuestraCalificacion("1", "", menu_trab_prin::main);
    });
    // The number is the argument of the shifts screen; a runner registered below reaches the same
    // function with the caller's own value.
    pantalla::registrarEntrada("turnos", [] { turnos::main(2); });
    // The last argument is a function, not a call: the home is opened when the detail goes back,
    // not while this line runs.
    pantalla::registrarEntrada("fichaDetalleTurno", [] { fichaDetalleTurno::fichaDeBusqueda("9221", "1", menu_trab_prin::main); });
    // Uses the same shift code as the detail entry, so the two screens can be opened one after the
    // other on one shift.
    pantalla::registrarEntrada("cancelacion", [] { cancelacion::main("9221", menu_trab_prin::main, "C", 1); });
    // The earlier screens, which no live screen opens.
    pantalla::registrarEntrada("resultados_descripcion", [] { resultados_descripcion::main(2, "9241", "1"); });
    pantalla::registrarEntrada("turno_descripcion", [] { turno_descripcion::main("1"); });
    pantalla::registrarEntrada("ofertas", ofertas::main);
    pantalla::registrarEntrada("fichaDetallePostulacion", [] { fichaDetallePostulacion::DetallePostulacion("9250", "1"); });
    // The request card is drawn over the home, so the home comes first.
    pantalla::registrarEntrada("fichaNegocio", [] {
        menu_trab_prin::main();
        fichaNegocio::fichaSolicitud("9241");
    });
    // The rating form and the ratings list lie over the screen that opened them, which they
    // uncover when they go.
    pantalla::registrarEntrada("calificacionDetalle", [] {
        // The home goes underneath. The worker's code is read at opening, while the remaining
        // fields are fixed in the entry.
        menu_trab_prin::main();
        calificacionDetalle::calificacionTurno({.CODIGO = menu_trab_prin::returncodigo(),
                                                .NOMBRES = "Valentina Gómez",
                                                .FAVORITO = false,
                                                .CODIGO_SERVICIO_DISPONIBILIDAD = "9241"});
    });
    // Passes the role code, unlike the rating form above, which takes the worker's code.
    pantalla::registrarEntrada("detalleCalificacionVidizuv", [] {
        menu_trab_prin::main();
        calificacionDetalle::MuestraCalificacion(menu_trab_prin::returncodigo_rol(), menu_trab_prin::main);
    });
    pantalla::registrarEntrada("historial", historial::main);
    pantalla::registrarEntrada("mapa", mapa::main);
    // The business app's screen: what that app would hand it, and the home for its two ways out.
    pantalla::registrarEntrada("prolongar_servicio", [] {
        // The values travel in one struct with named fields. The last two are functions, and both
        // lead to the home.
        prolongar_servicio::main({.horarioFinal = "06:00 PM",
                                  .numeroHoras = 8,
                                  .valorPersona = 4500,
                                  .codigoServicio = "9240",
                                  .token = "token-bar-terraza",
                                  .nombreNegocio = "Bar La Terraza",
                                  .descripcionTrabajador = menu_trab_prin::main,
                                  .equipo = menu_trab_prin::main});
    });
    // Earlier screens no live screen opens.
    pantalla::registrarEntrada("inicioTrab", inicioTrab::main);
    pantalla::registrarEntrada("ingresar_trabajador", ingresar_trabajador::main);
    pantalla::registrarEntrada("restaurar_contrasena", restaurar_contrasena::main);
    pantalla::registrarEntrada("registro_trab", registro_trab::main);
    // Operations run an action of a screen by name instead of opening it. These four ignore the
    // arguments they receive, and their names are the screen and the function joined by a dot.
    pantalla::registrarOperacion("registro_trab.regresar_primero", [](const auto&) { registro_trab::regresar_primero(); });
    pantalla::registrarOperacion("registro_trab.regresar_segundo", [](const auto&) { registro_trab::regresar_segundo(); });
    pantalla::registrarOperacion("registro_trab.update_persona", [](const auto&) { registro_trab::update_persona(); });
    pantalla::registrarOperacion("registro_trab.update_contrasena", [](const auto&) { registro_trab::update_contrasena(); });
    // The older screens, which no live screen opens. The pickers lie over the screen that opened
    // them: here the home, with no label of its own to take the pick.
    pantalla::registrarEntrada("busquedaLocalidad", [] {
        // The home is opened first to lie under the picker. The two empty arguments at the end
        // leave the picker without handlers from this entry.
        menu_trab_prin::main();
        busquedaLocalidad::main(6, "fichaEstudios.nuevosEstudios", 6, {}, {});
    });
    // Follows the locality picker: the home below, a destination name, and two empty arguments.
    pantalla::registrarEntrada("busquedaInstitucion", [] {
        menu_trab_prin::main();
        busquedaInstitucion::main("fichaEstudios.visualizacionEstudios", {}, {});
    });
    pantalla::registrarEntrada("contacto", contacto::main);
    pantalla::registrarEntrada("editar_experiencia", editar_experiencia::main);
    pantalla::registrarEntrada("editar_areas", editar_areas::main);
    // Passes area "1", the same code as the live skills entry, so the old and new screens can be
    // compared on one area.
    pantalla::registrarEntrada("habilidades", [] { habilidades::main("1"); });
    // A card of the older areas list opens the live skills over that list opened again, which
    // the skills' back arrow then uncovers.
    editar_areas::registrarHabilidades([](const std::string& codigoArea) {
        // Opens the list again before the skills, so that the skills end up on top. The code comes
        // from the touched card, unlike the fixed "1" of the entry above.
        editar_areas::main();
        fichaHabilidades::fichaDatos(codigoArea);
    });
    pantalla::registrarEntrada("AgregarAreas", [] {
        // The first argument groups two functions: one stores the areas in
        // editar_areas::AreaObrix, the other reopens that list. The starting areas come from
        // contacto::AreaObrix and are read when the entry opens.
        AgregarAreas::main({[](const motor::Json& a) { editar_areas::AreaObrix = a; }, editar_areas::main},
                           contacto::AreaObrix, "editar_areas", menu_trab_prin::returncodigo());
    });
    // The shift screens open one another through the runners.
    controlBotones::registrarTurnos(turnos::main);
    // What is registered is the function itself, so the caller supplies the shift, the worker and
    // the way back; the fixed values of the entries above play no part.
    controlBotones::registrarDetalleTurno(fichaDetalleTurno::fichaDeBusqueda);
    controlBotones::registrarCancelacion(cancelacion::main);
    // The lambda fixes the form of the call to two strings, passed on in the same order.
    controlBotones::registrarPazYSalvo([](const std::string& codigo, const std::string& estado) { pazysalvo::main(codigo, estado); });
    controlBotones::registrarCalificacionNegocio(calificacionNegocio::calificacionTurno);
    // Also wrapped, so the runner takes just the address and works with the viewer's one-argument
    // call.
    controlBotones::registrarDocumento([](const std::string& direccion) { documento::pantallaDocumento(direccion); });
}

}  // namespace pantallas_app
