/*
 * Sends a request as a POST and turns its outcome into one Respuesta for the sender's handler.
 * enviar stops on an empty mandatory value, builds the body, probes the connection and posts;
 * responder then sorts the reply into transport failure, not JSON, unusable, refused or accepted.
 * Any notice is shown before the handler runs, and each path calls the handler once if there is
 * one. juzgar decides acceptance by style and mostrarFalloEstado words the refusal, so a new
 * Estilo needs a case in both. No state is kept here between requests.
 */
#include "PeticionServidor/PeticionServidor.h"

#include <algorithm>

#include "PeticionServidor/lectura.h"

#include "Vista/icono.h"
#include "Vista/icono_carga.h"
#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/net/http.h"
#include "motor/net/probe.h"
#include "motor/settings/settings.h"
#include "propiedades.h"

namespace PeticionServidor {
namespace {

using motor::Json;

std::optional<double> numero(const Json& r, const char* clave) { return leerNumero(r, clave); }

// True for the boolean true, the text "true" or a number equal to 1. Strings are settled before
// the numeric test, so the text "1" is not true.
bool esVerdadero(const Json& r, const char* clave) {
    if (!presente(r, clave)) return false;
    const Json& v = r.at(clave);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return v.get<std::string>() == "true";
    auto n = motor::codec::numberFrom(v);
    return n && *n == 1;
}

// Not the opposite of esVerdadero: an absent key, the text "no" or the number 5 is neither true
// nor false. Flag and FlagNoFalso differ in exactly those cases.
bool esFalso(const Json& r, const char* clave) {
    if (!presente(r, clave)) return false;
    const Json& v = r.at(clave);
    if (v.is_boolean()) return !v.get<bool>();
    if (v.is_string()) return v.get<std::string>() == "false";
    auto n = motor::codec::numberFrom(v);
    return n && *n == 0;
}

void alerta(const std::string& titulo, const std::string& mensaje, const std::string& boton) {
    motor::native::showAlert(titulo, mensaje, {boton});
}

// The flag changes the wording of Canned and Frase only. Frase puts its phrase before the
// no-connection text when offline and after the general error text otherwise; Texto shows its
// phrase as it stands.
void mostrarAviso(const Aviso& aviso, bool sinConexion) {
    switch (aviso.tipo) {
        case Aviso::Tipo::Ninguno: return;
        case Aviso::Tipo::Canned:
            if (sinConexion)
                propiedades::MensajeErrorIntenet();
            else
                propiedades::MensajeErrorConsulta();
            return;
        case Aviso::Tipo::Frase:
            if (sinConexion)
                alerta(aviso.titulo, aviso.frase + propiedades::noConnection, "OK");
            else
                alerta(aviso.titulo, propiedades::onError + aviso.frase, "OK");
            return;
        case Aviso::Tipo::Texto: alerta(aviso.titulo, aviso.frase, "OK"); return;
    }
}

// The standard display of a failed status, by style.
void mostrarFalloEstado(const Peticion& p, const Json& r) {
    switch (p.estilo) {
        case Estilo::Flag:
        case Estilo::FlagNoFalso:
            // The substitute notice is used when "error" is absent, null or empty, since texto
            // gives "" for all three. Without a substitute, the server's own text is shown if the
            // key is present.
            if (p.rechazoSinTexto.tipo != Aviso::Tipo::Ninguno && texto(r, "error").empty()) {
                mostrarAviso(p.rechazoSinTexto, false);
                return;
            }
            if (presente(r, "error")) icono::notificacion(texto(r, "error"));
            return;
        case Estilo::ErrorMessage:
            if (p.mostrarError) icono::notificacion(texto(r, "error_message"));
            return;
        case Estilo::Exito:
            if (!p.textoFalloExito.empty()) alerta(p.tituloError, p.textoFalloExito, p.botonError);
            return;
        case Estilo::Error:
            if (p.mostrarError) alerta(p.tituloError, texto(r, "error"), p.botonError);
            return;
        case Estilo::Message:
            // Only the exact message "error" is shown. Another refused message, such as "fail",
            // displays nothing, and the handler still receives FalloEstado.
            if (texto(r, "message") == "error") alerta(propiedades::nombreApp, texto(r, "body"), "OK");
            return;
        case Estilo::OK:
            if (presente(r, "error")) alerta(propiedades::nombreApp, texto(r, "error"), "Ok");
            return;
        // A refused Code shows nothing, so its sender must tell the user from the handler. The
        // other three styles are always accepted by juzgar and do not reach this function from
        // responder.
        case Estilo::Code:
        case Estilo::TipoRespuesta:
        case Estilo::CualquierJson:
        case Estilo::NoExaminado: return;
    }
}

// Also serves accepted replies that turn out unusable, so the handler gets FalloTransporte with no
// data in both cases.
void fallarTransporte(const Peticion& p, const Manejador& manejador) {
    mostrarAviso(p.falloTransporte, false);
    if (manejador) manejador(Respuesta{Resultado::FalloTransporte, {}});
}

// Only an empty string counts as missing; "0" or a single space passes.
bool faltaObligatorio(const Peticion& p) {
    return std::any_of(p.campos.begin(), p.campos.end(), [](const Campo& c) { return c.obligatorio && c.valor.empty(); });
}

void responder(const Peticion& p, const Manejador& manejador, const motor::net::Response& raw) {
    // The overlay goes first, whatever the reply, so it is never left up.
    if (p.espera) icono::PantallaCarga(false);
    Respuesta r;
    const bool examina = p.estilo != Estilo::NoExaminado;
    if (motor::net::isTransportFailure(raw, examina)) {
        motor::log::event(p.ruta, "transport-failure", raw.status);
        fallarTransporte(p, manejador);
        return;
    }
    // An unexamined reply counts as Exito whatever it says, even with no JSON at all; datos then
    // stays at its default, so the handler must not assume any key.
    if (!examina) {
        motor::log::event(p.ruta, "reply", raw.status);
        if (raw.json) r.datos = std::move(*raw.json);
        r.resultado = Resultado::Exito;
        if (manejador) manejador(r);
        return;
    }
    // Decoded by the engine off the event thread.
    if (!raw.json) {
        motor::log::event(p.ruta, "not-json", raw.status);
        mostrarAviso(p.noJson, false);
        r.resultado = Resultado::NoJson;
        if (manejador) manejador(r);
        return;
    }
    r.datos = std::move(*raw.json);
    const bool aceptada = juzgar(p.estilo, r.datos);
    // The sender's own check runs only on accepted replies, so it may count on the style's
    // condition already holding. When it fails, the data is withheld and the result is
    // FalloTransporte; inutilizable, if set, replaces only the notice.
    if (aceptada && p.utilizable && !p.utilizable(r.datos)) {
        motor::log::event(p.ruta, "unusable", raw.status);
        if (p.inutilizable) {
            mostrarAviso(*p.inutilizable, false);
            if (manejador) manejador(Respuesta{Resultado::FalloTransporte, {}});
            return;
        }
        fallarTransporte(p, manejador);
        return;
    }
    if (aceptada) {
        motor::log::event(p.ruta, "success", raw.status);
        r.resultado = Resultado::Exito;
    } else {
        motor::log::event(p.ruta, "refused", raw.status);
        mostrarFalloEstado(p, r.datos);
        r.resultado = Resultado::FalloEstado;
    }
    // Both accepted and refused replies arrive here with datos filled, so a handler can read the
    // server's reasons after a refusal too.
    if (manejador) manejador(r);
}

}  // namespace

// Gives any value as display text, without throwing on a missing key or a reply that is not an
// object. An absent key and a null both give "", true gives "true", and an array or object gives
// its JSON text.
std::string texto(const Json& r, const std::string& clave) {
    if (!r.is_object() || !r.contains(clave)) return "";
    const Json& v = r.at(clave);
    if (v.is_string()) return v.get<std::string>();
    // Integers pass through double, which is exact only up to 2^53; longer identifiers should
    // travel as strings.
    if (v.is_number()) return motor::codec::numberText(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_null()) return "";
    return motor::codec::encodeJson(v);
}

bool juzgar(Estilo estilo, const Json& r) {
    switch (estilo) {
        case Estilo::Flag: return esVerdadero(r, "flag");
        // An empty object {} is refused under Flag but accepted here, because only an explicit
        // false refuses.
        case Estilo::FlagNoFalso: return !esFalso(r, "flag");
        case Estilo::ErrorMessage: return !presente(r, "error_message");
        case Estilo::Code: {
            auto n = numero(r, "code");
            // Only a numeric 0 refuses: a reply with code 1, or with no readable code, is
            // accepted.
            return !(n && *n == 0);
        }
        case Estilo::Exito: return texto(r, "exito") == "Ok";
        case Estilo::Error: return !presente(r, "error");
        case Estilo::Message: return texto(r, "message") == "OK";
        // Both halves matter: {"OK":"OK","error":"x"} is refused in spite of its OK.
        case Estilo::OK: return !presente(r, "error") && texto(r, "OK") == "OK";
        case Estilo::TipoRespuesta:
        case Estilo::CualquierJson:
        case Estilo::NoExaminado: return true;
    }
    return false;
}

std::string cuerpo(const Peticion& p) {
    std::string body = "QUERY=";
    // The route and the field names are appended as they are, so they must not contain "&" or "=";
    // only the values are encoded.
    body += p.ruta.c_str();
    for (const auto& c : p.campos) {
        body += "&";
        body += c.nombre;
        body += "=";
        // A value is form-encoded only if the request asks for plain values and the field does not
        // ask for base64. With valoresPlanos set, one field can still be sent as base64; without
        // it, all of them are.
        const bool plano = p.valoresPlanos && !c.base64;
        body += plano ? motor::codec::formEncode(c.valor) : motor::codec::base64Encode(c.valor);
    }
    return body;
}

// The result arrives through continuar, not as a return value, so whatever depends on the
// connection belongs inside that callback.
void verificarConexion(std::function<void(bool)> continuar) {
    motor::net::probe(motor::settings::get("probe.host"), motor::settings::getInt("probe.port", 80),
                      std::move(continuar));
}

void enviar(const Peticion& peticion, Manejador manejador) {
    if (faltaObligatorio(peticion)) {
        // Asking without the value would only earn the server's refusal, drawn as an answer. No
        // worker is named, so there is nobody to tell: the sender hears of it, nothing shows.
        motor::log::event(peticion.ruta, "missing-value", 0);
        if (manejador) manejador(Respuesta{Resultado::FalloTransporte, {}});
        return;
    }
    // The body is built before anything shows, so nothing can fail once the overlay is up.
    const std::string body = cuerpo(peticion);
    // The request and the body are captured by value because the caller's Peticion may be a
    // temporary, gone by the time the probe answers.
    verificarConexion([peticion, body, manejador = std::move(manejador)](bool alcanzable) {
        if (!alcanzable) {
            motor::log::event(peticion.ruta, "offline", 0);
            mostrarAviso(peticion.sinConexion, true);
            if (manejador) manejador(Respuesta{Resultado::SinConexion, {}});
            return;
        }
        // Raised only once the probe has succeeded, so an offline attempt never shows the overlay.
        // responder lowers it under the same espera test; the two must stay paired.
        if (peticion.espera) icono::PantallaCarga(true);
        motor::log::event(peticion.ruta, "send", 0);
        // The address is made of host and script only; the route travels in the body as QUERY.
        motor::net::post(propiedades::host() + peticion.script, body,
                         [peticion, manejador](const motor::net::Response& raw) { responder(peticion, manejador, raw); });
    });
}

}  // namespace PeticionServidor
