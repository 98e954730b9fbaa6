/*
 * Reads the decoded fields of a request and builds the reply a handler returns. text() finds the
 * field, and integer() and number() build on it, so a missing, undecodable or malformed value
 * reaches the handler as the same nullopt. json() and text() fill a RouteReply, overriding its
 * defaults where needed.
 */
#include "backend/routing/route.h"

#include <charconv>

namespace obrix::backend::routing {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> RouteRequest::text(std::string_view name) const {
    for (const auto& field : fields) {
        // The first match decides: if it did not decode, a later field of the same name is not
        // tried.
        if (field.name == name) return field.valid ? std::optional<std::string>(field.value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int64_t> RouteRequest::integer(std::string_view name) const {
    auto value = text(name);
    if (!value) return std::nullopt;
    std::string_view digits = trimmed(*value);
    int64_t result = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // The whole text must be consumed: "57x" stops at the x and is refused, as is a value beyond
    // int64_t.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return result;
}

std::optional<double> RouteRequest::number(std::string_view name) const {
    auto value = text(name);
    if (!value) return std::nullopt;
    std::string_view digits = trimmed(*value);
    double result = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // from_chars ignores the locale, so "2,5" stops at the comma and is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return result;
}

RouteReply RouteReply::json(const nlohmann::json& value) {
    RouteReply reply;
    // With the replace handler, invalid UTF-8 becomes U+FFFD; the default handler would throw.
    reply.body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return reply;
}

RouteReply RouteReply::text(std::string message, int status) {
    RouteReply reply;
    reply.status = status;
    reply.body = std::move(message);
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

}  // namespace obrix::backend::routing
