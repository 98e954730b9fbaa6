#include "parametros_generales.h"

#include <algorithm>

#include "PeticionServidor/PeticionServidor.h"
#include "menu_trab_prin/campos.h"
#include "motor/files/safe_names.h"
#include "motor/log/log.h"
#include "motor/net/download.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using motor::Json;
using PeticionServidor::texto;

const Json& bloque(const Json& r, const char* clave) {
    static const Json nada;
    return r.is_object() && r.contains(clave) ? r.at(clave) : nada;
}

std::vector<std::string> lista(const Json& b, const char* clave) {
    std::vector<std::string> out;
    const Json& l = bloque(b, clave);
    if (!l.is_array()) return out;
    for (const auto& v : l) {
        Json holder = Json::object();
        holder["v"] = v;
        out.push_back(texto(holder, "v"));
    }
    return out;
}

// Parallel lists are read only as far as the shorter one goes.
std::optional<Motivos> motivos(const Json& r, const char* clave) {
    const Json& b = bloque(r, clave);
    if (!b.is_object()) return std::nullopt;
    Motivos m{lista(b, "CODIGO"), lista(b, "DESCRIPCION")};
    const size_t n = std::min(m.CODIGO.size(), m.DESCRIPCION.size());
    m.CODIGO.resize(n);
    m.DESCRIPCION.resize(n);
    return m;
}

void descargarBandera(const std::string& code) {
    // A language code becomes part of a file name and a URL only as plain digits.
    if (!motor::files::isPlainDigits(code)) {
        motor::log::event("ParametrosGenerales/idioma", "skipped", 0);
        return;
    }
    const std::string nombre = "idioma" + code + ".png";
    motor::net::download(propiedades::host() + "/imagenes/Idiomas/" + nombre, motor::Directory::Temporary, nombre,
                         [](const motor::net::DownloadEvent& e) {
                             if (e.phase == motor::net::DownloadEvent::Phase::Ended && e.isError)
                                 motor::log::event("ParametrosGenerales/idioma", "download-failed", e.status);
                         });
}

}  // namespace

void networkListenerparametros(const Json& r) {
    const Json& p = bloque(r, "PARAMETROS");
    if (p.is_object()) {
        parametros = lista(p, "VALOR");
        // Positions count from 1: the contact link is the 12th value, the interview link the 6th.
        LinkContactanos = parametros.size() >= 12 ? parametros[11] : "";
        linkEntrevista = parametros.size() >= 6 ? parametros[5] : "";
    }
    if (auto m = motivos(r, "CANCELACION_OBRIX")) motivosCancelacion = m;
    if (auto m = motivos(r, "RECHAZO_OBRIX")) motivosRechazo = m;
    const Json& reg = bloque(r, "REGISTRO_OBRIX");
    if (reg.is_object()) {
        RegistroObrix d{texto(reg, "mensajeRegistro"), lista(reg, "Mensaje"), lista(reg, "Evento")};
        const size_t n = std::min(d.Mensaje.size(), d.Evento.size());
        d.Mensaje.resize(n);
        d.Evento.resize(n);
        DatosRegistroObrix = d;
    }
    if (r.is_object() && r.contains("TYC")) terminosObx = texto(r, "TYC");
    if (r.is_object() && r.contains("TYC2")) terminosObxDos = texto(r, "TYC2");
    if (r.is_object() && r.contains("TYC3")) terminosObxTres = texto(r, "TYC3");
    for (const auto& code : lista(bloque(r, "IDIOMA"), "I_CODIGO")) descargarBandera(code);
}

void buscar_parametros() {
    PeticionServidor::Peticion p;
    p.ruta = "ParametrosGenerales/ParametrosYAreas";
    p.estilo = PeticionServidor::Estilo::CualquierJson;
    p.espera = false;
    PeticionServidor::enviar(p, [](const PeticionServidor::Respuesta& r) {
        if (r.exito()) networkListenerparametros(r.datos);
    });
}

}  // namespace menu_trab_prin
