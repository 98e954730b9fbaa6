#pragma once
// The request convention every screen follows: probe, overlay (when the screen waits), one POST
// whose body is "QUERY=" + route + "&name=value"..., then a reply handler that takes the overlay
// down first, treats a transport failure, decodes the JSON reply and judges it by the status
// style the sender names. The standard failure displays happen here; the handler gets the
// outcome and does the sender's own effect.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/codec/json.h"
#include "motor/log/log.h"

namespace PeticionServidor {

// How a route's reply is judged.
enum class Estilo {
    Flag,            // success only when `flag` is true; failure shows `error` in the notice
    FlagNoFalso,     // failure only when `flag` is false; failure shows `error` in the notice
    ErrorMessage,    // success when `error_message` is absent; failure shows it in the notice
    Code,            // success when `code` is not 0 ("0" and 0 both refuse); no message
    Exito,           // success when `exito` equals "Ok"; failure shows the sender's fixed alert
    Error,           // success when `error` is absent; failure shows it in an alert
    Message,         // success when `message` equals "OK"; "error" shows `body` in an "Obrix" alert
    OK,              // success with no `error` and `OK` equal to "OK"; an `error` shows in an "Obrix" alert
    TipoRespuesta,   // always a success; the sender reads `TIPO_RESPUESTA`
    CualquierJson,   // success when the reply decodes
    NoExaminado,     // success when the transport succeeded; the reply is not read
};

// What the worker is shown for a failure.
struct Aviso {
    enum class Tipo { Ninguno, Frase, Canned, Texto };
    Tipo tipo = Tipo::Ninguno;
    std::string frase = {};
    std::string titulo = {};  // the alert's title; most have none
    static Aviso ninguno() { return {}; }
    static Aviso conFrase(std::string f, std::string t = {}) { return {Tipo::Frase, std::move(f), std::move(t)}; }
    // The newer screens' canned alerts ("Parece que ha ocurrido algo, ...").
    static Aviso canned() { return {Tipo::Canned, {}}; }
    // A whole message of the screen's own, shown as it stands.
    static Aviso conTexto(std::string m, std::string t = {}) { return {Tipo::Texto, std::move(m), std::move(t)}; }
};

struct Campo {
    std::string nombre = {};
    std::string valor = {};  // the value's text: numbers through textoNumero, records through encodeJson
    // The server cannot answer the route without this value (a person code, say): with it empty
    // the request is not sent and the sender hears of a transport failure, with no alert.
    bool obligatorio = false;
    // In a body of plain values, this one still goes in Base64 (the older routes' passwords).
    bool base64 = false;
};

struct Peticion {
    motor::log::Literal ruta{""};
    std::vector<Campo> campos = {};
    Estilo estilo = Estilo::CualquierJson;
    std::string script = "/index.php";
    bool espera = true;         // the screen waits: the loading overlay is up meanwhile
    bool valoresPlanos = false;  // the older actions: percent-encoded plain values, not Base64
    Aviso sinConexion = {};      // phrase + ", revisa tu conexión a internet"
    Aviso falloTransporte = {};  // "Algo ha salido mal, " + phrase
    Aviso noJson = {};           // a reply that does not decode (shown as the transport failure is)
    // Style Error: the alert's title and button; style Exito: the sender's fixed alert.
    std::string tituloError = {};
    std::string botonError = "OK";
    // Styles Error and ErrorMessage without the standard display (the sender shows its own).
    bool mostrarError = true;
    std::string textoFalloExito = {};  // style Exito
    // What the sender's effect needs of a reply its style judged a success (a sign-in's person
    // code, a record's keys). A reply without it is no answer at all: a transport failure, with
    // its alert. Empty: any reply the style accepts.
    std::function<bool(const motor::Json&)> utilizable = {};
    // What such an unusable reply shows instead of the transport failure's alert (the sender's
    // handler still hears of a transport failure).
    std::optional<Aviso> inutilizable = {};
    // Styles Flag and FlagNoFalso: what a refusal without a text of its own (`error` absent or
    // empty) shows; none: the reply's text, or nothing.
    Aviso rechazoSinTexto = {};
};

enum class Resultado { Exito, FalloEstado, NoJson, FalloTransporte, SinConexion };

struct Respuesta {
    Resultado resultado = Resultado::FalloTransporte;
    motor::Json datos = {};  // the decoded reply (null when it did not decode or was not read)
    bool exito() const { return resultado == Resultado::Exito; }
};

using Manejador = std::function<void(const Respuesta&)>;

// The body exactly as it is sent.
std::string cuerpo(const Peticion& peticion);

// Probe, overlay, body, send, judge. The handler also hears of SinConexion (after the alert).
void enviar(const Peticion& peticion, Manejador manejador = {});

// The reachability probe: a TCP connection to the probe host, closed at once.
void verificarConexion(std::function<void(bool alcanzable)> continuar);

// The judgement of a decoded reply by a style (tests and senders that judge by hand).
bool juzgar(Estilo estilo, const motor::Json& respuesta);

// A reply value as drawn: strings as they are, numbers in shortest form, booleans as "true" or
// "false", blocks as JSON text, absent or null as "" (the readers of lectura.h tell absence apart).
std::string texto(const motor::Json& respuesta, const std::string& clave);

}  // namespace PeticionServidor
