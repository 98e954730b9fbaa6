/*
 * Fetches the general parameters and spreads the reply over the home module's fields.
 * buscar_parametros sends the request and passes a successful reply to networkListenerparametros,
 * which fills the fields section by section and starts a flag download for each usable language
 * code. esperarTerminos is not called by the reply: it repeats the request and watches the terms
 * fields from a timer, so those fields are the only link between the two.
 */
#include "parametros_generales.h"

#include <memory>

#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "menu_trab_prin/campos.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/log/log.h"
#include "motor/net/download.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using motor::Json;
using PeticionServidor::Columnas;
using PeticionServidor::texto;

// One column of a column-wise list as texts, absent values as "".
std::vector<std::string> columna(const Json* lista, const char* clave) {
    // A null list gives an empty vector, so callers can pass the result of a lookup without
    // checking it.
    std::vector<std::string> out;
    if (!lista) return out;
    for (PeticionServidor::Fila f : Columnas(*lista, {clave})) out.push_back(f.texto(clave));
    return out;
}

// Gives nullopt when the key is absent or is not an object, which lets the caller keep the reasons
// it already has. Code and description are pushed in the same pass, so the same index in both
// lists belongs to one reason.
std::optional<Motivos> motivos(const Json& r, const char* clave) {
    const Json* b = PeticionServidor::valor(r, clave);
    if (!b || !b->is_object()) return std::nullopt;
    Motivos m;
    for (PeticionServidor::Fila f : Columnas(*b, {"CODIGO", "DESCRIPCION"})) {
        m.CODIGO.push_back(f.texto("CODIGO"));
        m.DESCRIPCION.push_back(f.texto("DESCRIPCION"));
    }
    return m;
}

// Only a picture answered with success replaces a flag: an error page never takes a good
// flag's place. The body lands under a name of its own and is checked there first.
void guardarBandera(const motor::net::DownloadEvent& e, const std::string& descarga, const std::string& nombre) {
    // Only the end of the transfer matters; events of other phases are passed over.
    if (e.phase != motor::net::DownloadEvent::Phase::Ended) return;
    const bool exito = !e.isError && e.status >= 200 && e.status <= 299;
    // A 2xx status is not enough, because an error page can come with one: the body must also have
    // a readable image size.
    if (!exito || e.path.empty() || !motor::display::imageSize(descarga, motor::Directory::Temporary)) {
        if (!e.path.empty()) motor::files::remove(e.path);
        if (exito)
            motor::log::event("imagenes/Idiomas", "not-a-picture", e.status);
        else
            motor::log::event("imagenes/Idiomas", "download-failed", e.status);
        return;
    }
    // The bytes are in memory before the download is deleted, so the temporary name is freed
    // whether or not the final write succeeds.
    const auto bytes = motor::files::readBytes(e.path);
    motor::files::remove(e.path);
    if (!bytes || !motor::files::writeAtomic(motor::files::pathFor(nombre, motor::Directory::Temporary), *bytes))
        motor::log::event("imagenes/Idiomas", "not-kept", e.status);
}

void descargarBandera(const std::string& code) {
    // A language code becomes part of a file name and a URL only as plain digits.
    if (!motor::files::isPlainDigits(code)) {
        motor::log::event("ParametrosGenerales/idioma", "skipped", 0);
        return;
    }
    const std::string nombre = "idioma" + code + ".png";
    // Code "3" downloads to "descarga-idioma3.png" and ends up as "idioma3.png".
    const std::string descarga = "descarga-" + nombre;
    motor::net::download(propiedades::host() + "/imagenes/Idiomas/" + nombre, motor::Directory::Temporary, descarga,
                         [descarga, nombre](const motor::net::DownloadEvent& e) { guardarBandera(e, descarga, nombre); });
}

}  // namespace

// Each section is handled by itself, and one that is missing leaves its fields as they were, so a
// partial reply does not erase earlier values.
void networkListenerparametros(const Json& r) {
    const Json* p = PeticionServidor::valor(r, "PARAMETROS");
    if (p && p->is_object()) {
        // The list is replaced whole and both links are worked out again: with 8 values
        // linkEntrevista takes index 5 and LinkContactanos becomes empty.
        parametros = columna(p, "VALOR");
        // Positions count from 1: the contact link is the 12th value, the interview link the 6th.
        LinkContactanos = parametros.size() >= 12 ? parametros[11] : "";
        linkEntrevista = parametros.size() >= 6 ? parametros[5] : "";
    }
    if (auto m = motivos(r, "CANCELACION_OBRIX")) motivosCancelacion = m;
    if (auto m = motivos(r, "RECHAZO_OBRIX")) motivosRechazo = m;
    const Json* reg = PeticionServidor::valor(r, "REGISTRO_OBRIX");
    if (reg && reg->is_object()) {
        RegistroObrix d{.mensajeRegistro = texto(*reg, "mensajeRegistro"), .Mensaje = {}, .Evento = {}};
        for (PeticionServidor::Fila f : Columnas(*reg, {"Mensaje", "Evento"})) {
            d.Mensaje.push_back(f.texto("Mensaje"));
            d.Evento.push_back(f.texto("Evento"));
        }
        DatosRegistroObrix = d;
    }
    if (PeticionServidor::presente(r, "TYC")) terminosObx = texto(r, "TYC");
    if (PeticionServidor::presente(r, "TYC2")) terminosObxDos = texto(r, "TYC2");
    if (PeticionServidor::presente(r, "TYC3")) terminosObxTres = texto(r, "TYC3");
    for (const auto& code : columna(PeticionServidor::valor(r, "IDIOMA"), "I_CODIGO")) descargarBandera(code);
}

void buscar_parametros() {
    PeticionServidor::enviar(
        {.ruta = "ParametrosGenerales/ParametrosYAreas", .estilo = PeticionServidor::Estilo::CualquierJson, .espera = false},
        [](const PeticionServidor::Respuesta& r) {
            // A failed reply changes nothing.
            if (r.exito()) networkListenerparametros(r.datos);
        });
}

bool faltanTerminos() { return terminosObx.empty() && terminosObxDos.empty() && terminosObxTres.empty(); }

void esperarTerminos(std::function<bool()> vigente, std::function<void()> listos) {
    constexpr int kEsperas = 40;
    buscar_parametros();
    // The handle is shared because the callback needs it to cancel its own timer, yet it gets its
    // value only when performWithDelay returns.
    auto espera = std::make_shared<motor::timer::Handle>();
    *espera = motor::timer::performWithDelay(
        500,
        [espera, vigente = std::move(vigente), listos = std::move(listos)](int) {
            // Asked before the terms, so `listos` does not run for a caller that has gone. If the
            // 40 checks run out, neither callback is told.
            if (!vigente()) {
                motor::timer::cancel(*espera);
            } else if (!faltanTerminos()) {
                motor::timer::cancel(*espera);
                listos();
            }
        },
        kEsperas);
}

}  // namespace menu_trab_prin
