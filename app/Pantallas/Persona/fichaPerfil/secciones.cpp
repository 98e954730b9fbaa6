/*
 * Draws the hub's sections into the content of its scroll view, from the cached record and the
 * fields the home keeps in menu_trab_prin. The sections share one Contexto: each starts at its `y`
 * and leaves it below what it drew, so the order of the calls is the order on the page. Apart from
 * the header and the description, the sections are rows built by tarjeta. Controls that replace
 * the hub use redireccionPerfil with the hub's group, while those that open over it use
 * redireccionPerfilSinEliminar or, for single documents, MostrarDocumentos.
 */
#include "Pantallas/Persona/fichaPerfil/secciones.h"

#include "Pantallas/Persona/fichaAlbumFotos.h"
#include "Pantallas/Persona/fichaAreas/fichaAreas.h"
#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Pantallas/Persona/fichaEstudios.h"
#include "Pantallas/Persona/fichaExperiencia.h"
#include "Pantallas/Persona/fichaPerfil/pendientes.h"
#include "Pantallas/Persona/fichaTransporte/fichaTransporte.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/FondoFoto.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "actualizar_datos/actualizar_datos.h"
#include "horarios.h"
#include "actualizar_ubicacion.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/numbers.h"
#include "motor/touch/touch.h"
#include "propiedades.h"

namespace fichaPerfil::secciones {
namespace {

using motor::Object;

constexpr double kCentro = propiedades::centerX;
// Functions and not constants, because fontsize is read at each call. With fontsize 40 the card is
// 340 wide, and with the centre at 384 its left edge is at 214.
double anchoTarjeta() { return 8.5 * fontsize; }
double izquierdaTarjeta() { return kCentro - anchoTarjeta() / 2; }

// A card row: the outlined card, its icon at the left, its label, and (with a listener) the arrow
// at the right end and a hit area over the whole card. Returns the card.
Object tarjeta(Contexto& c, const std::string& etiqueta, const std::string& id,
               const std::function<Object(double, double, Object)>& dibujarIcono, motor::TouchListener listener) {
    const double f = fontsize;
    Object contenido = c.scroll.content();
    // `c.y` is the top of the row and `y` its centre line. With fontsize 40 and `c.y` at 100, the
    // centre is 122, the hit area is 44 high and the next row starts at 160, which leaves a gap of
    // 16.
    const double y = c.y + 0.55 * f;
    Object marco = icono::RectanguloRedondeadoRojo(kCentro, y, contenido);
    if (dibujarIcono) dibujarIcono(izquierdaTarjeta() + 0.6 * f, y, contenido);
    txt::texto(etiqueta, izquierdaTarjeta() + 1.2 * f, y, anchoTarjeta() - 2.4 * f, std::nullopt, "left", 2, "R",
               std::nullopt, contenido);
    // A null listener makes the row plain information, with neither arrow nor hit area; its `id`
    // then goes unused.
    if (listener) {
        icono::icono_Flecha_siguiente(izquierdaTarjeta() + anchoTarjeta() - 0.6 * f, y, 0, contenido);
        button::botonInvisible(std::move(listener), kCentro, y, anchoTarjeta() / 2, 1.1 * f, contenido, id);
    }
    c.y += 1.5 * f;
    return marco;
}

// Fits an icon function that also takes a size factor to the three arguments tarjeta passes, with
// the factor fixed here.
std::function<Object(double, double, Object)> icono(Object (*dibujo)(double, double, double, Object), double factor) {
    return [dibujo, factor](double x, double y, Object g) { return dibujo(x, y, factor, g); };
}

// The document cards of the hub hand the touch to the scroll view at its first movement.
motor::TouchListener MostrarDocumentos(motor::widgets::ScrollView scroll, std::string url) {
    return [scroll, url = std::move(url)](const motor::TouchEvent& e) {
        // There is no threshold here, unlike in the hub's other controls. A Moved event still at
        // the starting point is ignored, so it does not cost the tap: from (100, 200), an event at
        // (100, 200) changes nothing and one at (100, 201) starts the scroll.
        if (e.phase == motor::Phase::Moved && (e.x != e.xStart || e.y != e.yStart)) {
            scroll.takeFocus(e);
            return true;
        }
        if (e.phase == motor::Phase::Ended) VerDocumento(url);
        return true;
    };
}

}  // namespace

void imprimeSeccionVidizuv(Contexto& c, const filesqlite::Registro& persona) {
    const double f = fontsize;
    Object contenido = c.scroll.content();
    const double tamFoto = 3.2 * f;
    const double xFoto = izquierdaTarjeta() + 0.45 * tamFoto;
    const double yFoto = c.y + tamFoto / 2;
    button::FondoFoto(redireccionPerfil(c.grupo, fichaAlbumFotos::fichaAlbum), xFoto, yFoto, tamFoto,
                      motor::Json(persona["CODIGO_PERSONA"]), contenido, false);
    // One touch area over the whole frame, the photo's circle included.
    button::botonInvisible(redireccionPerfil(c.grupo, fichaAlbumFotos::fichaAlbum), xFoto, yFoto, 0.425 * tamFoto,
                           tamFoto, contenido, "foto_perfil");
    icono::estrellasCentradas(xFoto, yFoto + tamFoto / 2 + 0.35 * f, persona["CALIFICACION"], 0.3 * f, contenido);

    // The text column begins just right of the photo and ends at the card's right edge. With
    // fontsize 40 and the centre at 384, the photo is 128 wide and centred at 271.6, so the column
    // starts at 342 and is 212 wide.
    const double x = xFoto + 0.55 * tamFoto;
    const double ancho = kCentro + anchoTarjeta() / 2 - x;
    double y = c.y + 0.3 * f;
    const std::string nombre =
        persona["PRIMER_NOMBRE"] + " " + persona["SEGUNDO_NOMBRE"] + " " + persona["PRIMER_APELLIDO"];
    Object titulo = txt::texto(nombre, x, y, ancho, std::nullopt, "left", 2, "B", std::nullopt, contenido);
    // Uses the title's measured height, so a taller name pushes the lines below it down.
    y += titulo.height() / 2 + 0.6 * f;

    icono::icono_documento(x + 0.2 * f, y, 0.4 * f, contenido);
    txt::texto(persona["DOCUMENTO"], x + 0.6 * f, y, 0.6 * ancho, std::nullopt, "left", 1, "R", std::nullopt, contenido);
    txt::texto(menu_trab_prin::edadPersona, x + ancho, y, 0.3 * ancho, std::nullopt, "right", 1, "R", std::nullopt,
               contenido);
    y += 0.8 * f;
    // Captures by reference, which holds because it is called only inside this function. The
    // listener it builds outlives the call, and so carries its own copy of the group and an action
    // that captures nothing.
    const auto editar = [&](double yLinea, const std::string& id) {
        Object e = txt::texto("Editar", x + ancho, yLinea, 0.3 * ancho, std::nullopt, "right", 1, "M", "verde", contenido);
        button::botonInvisible(redireccionPerfil(c.grupo, [] { actualizar_datos::main(1); }), x + ancho - e.width() / 2,
                               yLinea, e.width(), 0.8 * f, contenido, id);
    };
    icono::icono_telefono(x + 0.2 * f, y, 0.4 * f, contenido);
    txt::texto(persona["TELEFONO"], x + 0.6 * f, y, 0.6 * ancho, std::nullopt, "left", 1, "R", std::nullopt, contenido);
    editar(y, "editar_telefono");
    y += 0.8 * f;
    icono::icono_email(x + 0.2 * f, y, 0.4 * f, contenido);
    txt::texto(persona["CORREO_ELECTRONICO"], x + 0.6 * f, y, 0.62 * ancho, std::nullopt, "left", 1, "R", std::nullopt,
               contenido);
    editar(y, "editar_correo");
    // The section ends below whichever column reaches lower. With fontsize 40 and a start at 20,
    // the photo side ends at 84 + 64 + 36 = 184. A title 40 high ends the text side at 172, so 184
    // wins; one 80 high ends it at 192, and that wins.
    c.y = std::max(y + 0.8 * f, yFoto + tamFoto / 2 + 0.9 * f);
}

void imprimeSeccionDescripcion(Contexto& c) {
    const double f = fontsize;
    Object contenido = c.scroll.content();
    Object texto = txt::texto(vistaPrevia(menu_trab_prin::TextPerfilObx), izquierdaTarjeta(), c.y, anchoTarjeta(),
                              std::nullopt, "left", 1, "R", "grisClaro", contenido);
    // The anchor moves to the top left corner so that the text grows downwards from `c.y` whatever
    // its length. The position is set again afterwards because it now refers to that corner.
    texto.setAnchor(0, 0);
    texto.setPosition(izquierdaTarjeta(), c.y);
    // The minimum keeps the area touchable when the description is empty or very short. With
    // fontsize 40 it is at least 32 high, and the next section starts 20 below it.
    const double alto = std::max(texto.height(), 0.8 * f);
    Object area = button::botonInvisible(redireccionPerfilSinEliminar(VisualizarPerfil), kCentro, c.y + alto / 2,
                                         anchoTarjeta() / 2, alto, contenido, "descripcion_perfil");
    (void)area;
    c.y += alto + 0.5 * f;
}

void imprimeSeccionUbicacion(Contexto& c) {
    const std::string horas = motor::codec::numberText(menu_trab_prin::sumaHoras) + " horas trabajadas";
    tarjeta(c, horas, "", icono(icono::icono_reloj, 0.5), nullptr);
    tarjeta(c, "Ubicación preferida", "ubicacion_preferida",
            [](double x, double y, Object g) {
                // tarjeta discards what the icon function returns, so the empty object below only
                // satisfies the signature.
                icono::icono_direccion_naranja(x, y, 0.5, g);
                return Object{};
            },
            redireccionPerfilSinEliminar(actualizar_ubicacion::main));
}

void imprimeSeccionInformacion(Contexto& c) {
    tarjeta(c, "Experiencia", "experiencia", icono(icono::icono_maletin, 0.5),
            redireccionPerfil(c.grupo, fichaExperiencia::visualizacionExperiencia));
    tarjeta(c, "Estudios", "estudios", icono(icono::icono_birrete, 0.5),
            redireccionPerfil(c.grupo, fichaEstudios::visualizacionEstudios));
    // The block is read here only to learn whether there are documents; the rows come from the
    // home's field itself, which pairs each path with its name.
    if (auto bloque = PeticionServidor::leerBloque(menu_trab_prin::bloqueDocumento, "RUTA_ARCHIVO"); bloque) {
        const PeticionServidor::Columnas filas(menu_trab_prin::bloqueDocumento, {"RUTA_ARCHIVO", "NOMBRE_ARCHIVO"});
        for (PeticionServidor::Fila fila : filas) {
            const std::string nombre = fila.texto("NOMBRE_ARCHIVO");
            // The search is case sensitive: "Carnet de alimentos" gets the card icon, while
            // "Manipulación de Alimentos" gets the test tube.
            const bool alimento = nombre.find("alimento") != std::string::npos;
            // The row index keeps the ids apart when two documents have the same name.
            tarjeta(c, nombre, "documento_" + std::to_string(fila.indice()),
                    icono(alimento ? icono::icono_carnet : icono::icono_probeta, 0.5),
                    MostrarDocumentos(c.scroll, propiedades::host() + "/" + fila.texto("RUTA_ARCHIVO")));
        }
    }
    if (PeticionServidor::leerBloque(menu_trab_prin::bloqueDocumentoLaborales, "RUTA_ARCHIVO")) {
        // Captured by value below, because the tap comes after this function has returned; the
        // overlay shows the documents as they were when the hub was drawn.
        const motor::Json bloque = menu_trab_prin::bloqueDocumentoLaborales;
        tarjeta(c, "Documentos laborales", "documentos_laborales", icono(icono::icono_probeta, 0.5),
                redireccionPerfilSinEliminar([bloque] { VisualizarDocumentos(bloque); }));
    }
}

void imprimeSeccionHabilidades(Contexto& c) {
    const double f = fontsize;
    tarjeta(c, "Areas de desempeño", "areas_desempeno", icono(icono::icono_trofeo, 0.5),
            redireccionPerfil(c.grupo, fichaAreas::fichaDatos));
    // A missing count is shown as "0", so the row is drawn in any case.
    const auto habilidades = PeticionServidor::leerTexto(menu_trab_prin::bloqueHabilidad, "CANTIDAD_HABILIDADES");
    tarjeta(c, habilidades.value_or("0"), "", icono(icono::icono_trofeo, 0.5), nullptr);
    // Copied so that the tap opens the schedules of the role the hub was drawn for, even if the
    // home's field changes in between.
    const std::string rol = menu_trab_prin::codigo_rol_persona;
    tarjeta(c, "Otros horarios", "otros_horarios", icono(icono::icono_reloj, 0.5),
            redireccionPerfil(c.grupo, [rol] { horarios::agregarHorarios(rol, 1); }));
    tarjeta(c, "Idiomas", "idiomas", icono(icono::icono_reloj, 0.5),
            redireccionPerfil(c.grupo, fichaIdiomas::visualizacionIdiomas));
    tarjeta(c, "Medio de transporte", "medio_transporte", icono(icono::icono_reloj, 0.5),
            redireccionPerfil(c.grupo, fichaTransporte::visualizarTransporte));
    // The strip that ends the scrollable content.
    button::botonInvisible(nullptr, kCentro, c.y + 0.5 * f, anchoTarjeta() / 2, f, c.scroll.content(), "");
    // Leaves `y` at the lower edge of the closing strip, as the other sections do, so that one
    // added after this would start below it.
    c.y += f;
}

}  // namespace fichaPerfil::secciones
