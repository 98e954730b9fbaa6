// The admin interface under /admin/, for tests and demos. It is not logged in the request log.
//   GET    /admin                     this list
//   GET    /admin/log                 the request log (array, oldest first)
//   DELETE /admin/log                 clear it (also POST /admin/log/clear)
//   GET    /admin/faults              the faults set
//   POST   /admin/fault               {"route", "kind": not-json|http-500|delay|drop|none, "ms", "times"}
//   DELETE /admin/fault?route=R       clear one; DELETE /admin/faults clears all
//   POST   /admin/worker/state        {"persona": 101, "estado": "PENDIENTE ENTREVISTA"}
//   POST   /admin/version             {"version": 52} or {"version": "52"}
//   GET    /admin/recovery-code?persona=101
//   POST   /admin/recovery-code       {"persona": 101, "codigo": "012345"}
//   POST   /admin/push                {"socket", "title", "body", "data", "persona"?}
//   POST   /admin/reset               the seed data anew
//   GET    /admin/position-reports    the position reports received, oldest first
//   POST   /admin/shift               {"codigo": 9221, "boton": 3, "indicativo": "C", "extras": {...}} (each optional)
//   POST   /admin/long-history        {"rol": 201, "cantidad": 500}: that many more finished shifts
#include "backend/http/handlers.h"
#include "motor/codec/base64.h"
#include "backend/push/push_client.h"
#include "backend/store/demo_store.h"
#include "backend/store/history_seed.h"
#include "backend/routes/all_routes.h"

namespace obrix::backend::http {
namespace {

using nlohmann::json;

// Bytes that are not valid UTF-8, for instance in a logged field, are replaced in the output. With
// the default handler dump would throw on them.
void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

// The request's JSON object, or an answer 400 and nothing.
std::optional<json> jsonBody(const httplib::Request& request, httplib::Response& response) {
    // With exceptions turned off, bad JSON gives a discarded value, which is tested next together
    // with valid JSON that is no object, such as a list.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        reply(response, 400, {{"error", "the body must be a JSON object"}});
        return std::nullopt;
    }
    return body;
}

// Takes a JSON integer or a text that is an integer to its last character: 101 and "101" both give
// 101, while "12a" stops after 2 of 3 characters and gives nothing. A missing member, a fraction,
// an empty text and a text too large for the type give nothing as well, so callers cannot tell
// absent from malformed.
std::optional<int64_t> integerMember(const json& body, const char* name) {
    if (!body.contains(name)) return std::nullopt;
    const json& value = body[name];
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        try {
            std::size_t used = 0;
            int64_t parsed = std::stoll(value.get<std::string>(), &used);
            if (used == value.get<std::string>().size()) return parsed;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// A list of pairs that each begin with a text becomes a JSON object, so the answer maps each call
// to its description, sorted by key.
const json kIndex = {
    {"GET /admin/log", "the request log"},
    {"DELETE /admin/log", "clear the request log"},
    {"GET /admin/faults", "the faults set"},
    {"POST /admin/fault", R"({"route": "Login/IniciarSesion", "kind": "not-json|http-500|delay|drop|reply|short-body|none", "ms": 1500, "times": 1})"},
    {"DELETE /admin/fault?route=R", "clear the fault of one route"},
    {"DELETE /admin/faults", "clear every fault"},
    {"POST /admin/worker/state", R"({"persona": 101, "estado": "PENDIENTE ENTREVISTA"})"},
    {"POST /admin/version", R"({"version": 52})"},
    {"POST /admin/recovery-code", R"({"persona": 101, "codigo": "012345"})"},
    {"GET /admin/recovery-code?persona=101", "the password-recovery code last created"},
    {"POST /admin/push", R"({"socket": "/path/to/app.sock", "title": "...", "body": "...", "data": {}, "persona": 101})"},
    {"POST /admin/reset", "write the seed data anew"},
    {"POST /admin/long-history", R"({"rol": 201, "cantidad": 500})"},
};

// The fault is built and checked in a local variable and enters the table as the last step, so a
// refused request leaves the route's earlier fault as it was.
void setFault(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto body = jsonBody(request, response);
    if (!body) return;
    if (!body->contains("route") || !(*body)["route"].is_string() || (*body)["route"].get<std::string>().empty())
        return reply(response, 400, {{"error", "\"route\" is required"}});
    std::string route = (*body)["route"];
    std::string kindName = body->value("kind", "");
    // "none" is not a fault kind, so it must be handled before parseFaultKind, which would reject
    // it. Clearing a route without a fault also answers ok.
    if (kindName == "none") {
        state.faults.clear(route);
        return reply(response, 200, {{"ok", true}});
    }
    auto kind = admin::parseFaultKind(kindName);
    if (!kind) return reply(response, 400, {{"error", "\"kind\" must be not-json, http-500, delay, drop, reply, short-body or none"}});
    admin::Fault fault;
    fault.kind = *kind;
    // The delay has no default: without "ms" the request is refused. The upper bound of 600000 is
    // ten minutes and keeps the value within an int.
    if (*kind == admin::FaultKind::Delay) {
        auto ms = integerMember(*body, "ms");
        if (!ms || *ms < 0 || *ms > 600000) return reply(response, 400, {{"error", "\"ms\" (0 to 600000) is required for a delay"}});
        fault.delayMs = static_cast<int>(*ms);
    }
    // These members are read for the two kinds that build their own reply; for the others they are
    // ignored, not refused. What is left out keeps the defaults of Fault, such as status 200 and
    // one repeat.
    if (*kind == admin::FaultKind::Reply || *kind == admin::FaultKind::ShortBody) {
        if (auto status = integerMember(*body, "status")) {
            if (*status < 100 || *status > 599) return reply(response, 400, {{"error", "\"status\" must be 100 to 599"}});
            fault.status = static_cast<int>(*status);
        }
        if (auto repeat = integerMember(*body, "repeat")) {
            if (*repeat < 1 || *repeat > 100000000) return reply(response, 400, {{"error", "\"repeat\" must be 1 or more"}});
            fault.repeat = static_cast<int>(*repeat);
        }
        fault.contentType = body->value("contentType", fault.contentType);
        fault.prefix = body->value("prefix", "");
        fault.body = body->value("body", "");
        fault.suffix = body->value("suffix", "");
        // Bytes that are no text (a binary reply) come as Base64.
        if (body->contains("bodyBase64") && (*body)["bodyBase64"].is_string())
            fault.body = motor::codec::base64Decode((*body)["bodyBase64"].get<std::string>()).value_or("");
        if (body->contains("headers") && (*body)["headers"].is_object())
            for (const auto& [name, value] : (*body)["headers"].items())
                if (value.is_string()) fault.headers[name] = value.get<std::string>();
    }
    // Left out, the count stays at -1 and the fault lasts until cleared. With 2 it answers two
    // requests and take() then removes it. Zero is refused because take() counts down positive
    // values alone, so 0 would last like -1.
    if (auto times = integerMember(*body, "times")) {
        if (*times < 1) return reply(response, 400, {{"error", "\"times\" must be 1 or more"}});
        fault.remaining = static_cast<int>(*times);
    }
    // Replaces a fault already set for the route, along with what was left of its count.
    state.faults.set(route, fault);
    reply(response, 200, {{"ok", true}});
}

// Writes the state text as given, without checking it against a list of known states, so a test
// can also try one the app does not expect.
void setWorkerState(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto body = jsonBody(request, response);
    if (!body) return;
    auto person = integerMember(*body, "persona");
    if (!person || !body->contains("estado") || !(*body)["estado"].is_string())
        return reply(response, 400, {{"error", "\"persona\" and \"estado\" are required"}});
    std::string workerState = (*body)["estado"];
    // Held until the function returns: changes() reports on the statement just run, and another
    // thread's statement in between would alter the answer.
    std::lock_guard lock(state.db->mutex());
    auto update = state.db->prepare("UPDATE personas SET estado = ?1 WHERE codigo_persona = ?2");
    update.bind(1, workerState).bind(2, *person);
    update.step();
    // No row touched means that the person does not exist, since codigo_persona is the sole
    // condition of the update.
    if (state.db->changes() == 0) return reply(response, 404, {{"error", "no such person"}});
    reply(response, 200, {{"ok", true}, {"persona", *person}, {"estado", workerState}});
}

void setVersion(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto body = jsonBody(request, response);
    if (!body) return;
    if (!body->contains("version") || !((*body)["version"].is_number() || (*body)["version"].is_string()))
        return reply(response, 400, {{"error", "\"version\" (a number or a text) is required"}});
    std::lock_guard lock(state.db->mutex());
    // Inserts the setting or, when the key is already there, overwrites its value, so the call
    // works on a table with or without a version row.
    auto update = state.db->prepare(
        "INSERT INTO ajustes (clave, valor) VALUES ('version', ?1) ON CONFLICT (clave) DO UPDATE SET valor = excluded.valor");
    // Stored as JSON text, which keeps the two kinds apart: 52 is written as 52, and "52" with its
    // quotes.
    update.bind(1, (*body)["version"].dump());
    update.step();
    reply(response, 200, {{"ok", true}, {"version", (*body)["version"]}});
}

void recoveryCode(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    int64_t person = 0;
    try {
        // A missing parameter reads as an empty text, on which stoll throws, as it does on letters
        // or a number out of range; each of these ends in the 400 below.
        person = std::stoll(request.get_param_value("persona"));
    } catch (const std::exception&) {
        return reply(response, 400, {{"error", "\"persona\" is required"}});
    }
    // Taken after the parameter is parsed, so a bad request does not wait for the database. It
    // covers reading the columns too, because they belong to the running query.
    std::lock_guard lock(state.db->mutex());
    auto query = state.db->prepare("SELECT codigo, creado, intentos FROM codigos_recuperacion WHERE codigo_persona = ?1");
    query.bind(1, person);
    if (!query.step()) return reply(response, 404, {{"error", "no recovery code for that person"}});
    reply(response, 200, {{"persona", person}, {"codigo", query.text(0)}, {"creado", query.text(1)}, {"intentos", query.integer(2)}});
}

// Replaces the code last created for the person (as if that one had been e-mailed), so a test
// can pick a code with a leading zero. Six digits, as text.
void setRecoveryCode(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto body = jsonBody(request, response);
    if (!body) return;
    auto person = integerMember(*body, "persona");
    // A missing member becomes null, which fails the text test below and so needs no check of its
    // own.
    const json code = body->value("codigo", json());
    // The code must be a text because a number cannot carry a leading zero: "012345" passes, while
    // 12345 and "12345" are refused.
    const bool sixDigits = code.is_string() && code.get<std::string>().size() == 6 &&
                           code.get<std::string>().find_first_not_of("0123456789") == std::string::npos;
    if (!person || !sixDigits) return reply(response, 400, {{"error", "\"persona\" and a six-digit text \"codigo\" are required"}});
    std::lock_guard lock(state.db->mutex());
    // Resets the attempts along with the code, so tries counted against the old code do not weigh
    // on the new one. It updates an existing row and creates none, so a code must have been
    // requested for the person first.
    auto update = state.db->prepare("UPDATE codigos_recuperacion SET codigo = ?2, intentos = 0 WHERE codigo_persona = ?1");
    update.bind(1, *person).bind(2, code.get<std::string>());
    update.step();
    if (state.db->changes() == 0) return reply(response, 404, {{"error", "no recovery code for that person"}});
    reply(response, 200, {{"ok", true}, {"persona", *person}, {"codigo", code}});
}

// Everything in the message is checked first, then the optional notification is stored, and the
// push is sent last. A failed delivery therefore leaves the stored notification in place.
void push(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto body = jsonBody(request, response);
    if (!body) return;
    if (!body->contains("socket") || !(*body)["socket"].is_string()) return reply(response, 400, {{"error", "\"socket\" is required"}});
    // Checked beforehand because value() with a text default throws when the member has another
    // type.
    for (const char* text : {"title", "body"}) {
        if (body->contains(text) && !(*body)[text].is_string()) return reply(response, 400, {{"error", std::string("\"") + text + "\" must be a text"}});
    }
    push::PushMessage message;
    message.title = body->value("title", "");
    message.body = body->value("body", "");
    if (body->contains("data")) message.data = (*body)["data"];
    // Comes before the insert and the send, so a list or a text as "data" is refused without
    // leaving a trace.
    if (!message.data.is_object()) return reply(response, 400, {{"error", "\"data\" must be an object"}});

    // Optionally the push also becomes one of the worker's notifications, as a real one would.
    if (auto person = integerMember(*body, "persona")) {
        // The lock ends with this block, so a slow or dead socket in sendPush does not hold up
        // other users of the database.
        std::lock_guard lock(state.db->mutex());
        // Selecting from personas makes the insert depend on the person: an unknown code adds no
        // row and raises no error, and the push still goes out.
        auto insert = state.db->prepare(
            "INSERT INTO notificaciones (codigo_persona, texto, fecha, hora) "
            "SELECT codigo_persona, ?2, date('now', 'localtime'), strftime('%H:%M', 'now', 'localtime') FROM personas WHERE codigo_persona = ?1");
        // A push with a title alone still gives a notification with some text.
        insert.bind(1, *person).bind(2, message.body.empty() ? message.title : message.body);
        insert.step();
    }
    auto result = push::sendPush((*body)["socket"].get<std::string>(), message);
    // 502 tells a delivery that failed at the app's end from a bad request, which gets 400.
    if (!result.delivered) return reply(response, 502, {{"ok", false}, {"error", result.error}});
    reply(response, 200, {{"ok", true}, {"answer", result.answer}});
}

}  // namespace

// Registers the routes on the server. The handlers hold state by reference, so it must outlive the
// server. Those that work on the database take its mutex themselves before they call into routes
// or store, which receive the database with the lock already held.
void installAdminHandlers(httplib::Server& server, ServerState& state) {
    using Request = httplib::Request;
    using Response = httplib::Response;
    // The pattern is a regular expression in which the last slash is optional, so "/admin" and
    // "/admin/" both give the index.
    server.Get("/admin/?", [](const Request&, Response& response) { reply(response, 200, kIndex); });
    server.Get("/admin/log", [&state](const Request&, Response& response) { reply(response, 200, state.log.toJson()); });
    server.Delete("/admin/log", [&state](const Request&, Response& response) {
        state.log.clear();
        reply(response, 200, {{"ok", true}});
    });
    server.Post("/admin/log/clear", [&state](const Request&, Response& response) {
        state.log.clear();
        reply(response, 200, {{"ok", true}});
    });
    server.Get("/admin/faults", [&state](const Request&, Response& response) { reply(response, 200, state.faults.toJson()); });
    server.Post("/admin/fault", [&state](const Request& request, Response& response) { setFault(state, request, response); });
    server.Delete("/admin/fault", [&state](const Request& request, Response& response) {
        // Without the parameter the route is an empty text. setFault refuses empty routes, so
        // nothing matches and the answer is still ok. "*" clears the fallback fault, not the
        // faults of single routes.
        state.faults.clear(request.get_param_value("route"));
        reply(response, 200, {{"ok", true}});
    });
    server.Delete("/admin/faults", [&state](const Request&, Response& response) {
        state.faults.clearAll();
        reply(response, 200, {{"ok", true}});
    });
    server.Post("/admin/worker/state", [&state](const Request& request, Response& response) { setWorkerState(state, request, response); });
    server.Post("/admin/version", [&state](const Request& request, Response& response) { setVersion(state, request, response); });
    server.Get("/admin/recovery-code", [&state](const Request& request, Response& response) { recoveryCode(state, request, response); });
    server.Post("/admin/recovery-code", [&state](const Request& request, Response& response) { setRecoveryCode(state, request, response); });
    server.Post("/admin/push", [&state](const Request& request, Response& response) { push(state, request, response); });
    server.Get("/admin/position-reports", [&state](const Request&, Response& response) {
        std::lock_guard lock(state.db->mutex());
        reply(response, 200, routes::positionReports(*state.db));
    });
    server.Post("/admin/shift", [&state](const Request& request, Response& response) {
        auto body = jsonBody(request, response);
        if (!body) return;
        std::lock_guard lock(state.db->mutex());
        const json result = routes::changeShift(*state.db, *body);
        // An "error" member in the result is the sole sign of failure, and it is passed on to the
        // caller as it stands.
        reply(response, result.contains("error") ? 404 : 200, result);
    });
    server.Post("/admin/long-history", [&state](const Request& request, Response& response) {
        auto body = jsonBody(request, response);
        if (!body) return;
        const auto role = integerMember(*body, "rol");
        const auto count = integerMember(*body, "cantidad");
        // Both members are needed, and the bound on the count keeps the later cast to int exact.
        // Nothing is locked or written for a refused request.
        if (!role || !count || *count < 1 || *count > 10000)
            return reply(response, 400, {{"error", "\"rol\" and \"cantidad\" (1 to 10000) are required"}});
        std::lock_guard lock(state.db->mutex());
        // Declared after the lock, so it is destroyed before the mutex is released and no other
        // thread meets a half-finished transaction. The commit comes before the reply, so ok is
        // not reported for rows that failed to be committed.
        store::Transaction transaction(*state.db);
        const int added = store::seedLongHistory(*state.db, *role, static_cast<int>(*count));
        transaction.commit();
        reply(response, 200, {{"ok", true}, {"added", added}});
    });
    server.Post("/admin/reset", [&state](const Request&, Response& response) {
        std::lock_guard lock(state.db->mutex());
        // Works on the database alone: the request log and the faults set keep their content and
        // need their own clearing calls between tests.
        store::resetDemoStore(*state.db);
        reply(response, 200, {{"ok", true}});
    });
}

}  // namespace obrix::backend::http
