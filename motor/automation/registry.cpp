// The verb registry and the one place where a command becomes an answer.
#include <exception>
#include <map>

#include "motor/automation/driver.h"
#include "motor/automation/builtin_verbs.h"

namespace motor::automation {
namespace {

struct Registry {
    std::map<std::string, Verb> verbs;
    bool builtInsInstalled = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The driver's own verbs are installed on first use, so a verb of another area registered
// earlier under the same name is not overwritten later by surprise.
Registry& ready() {
    Registry& r = registry();
    if (!r.builtInsInstalled) {
        r.builtInsInstalled = true;
        builtin::installBuiltInVerbs([&](const std::string& name, Verb v) { r.verbs.try_emplace(name, std::move(v)); });
    }
    return r;
}

Json failure(const std::string& message) { return Json{{"ok", false}, {"error", message}}; }

}  // namespace

void registerVerb(const std::string& name, Verb handler) {
    if (!handler) return;
    ready().verbs[name] = std::move(handler);
}

void unregisterVerb(const std::string& name) { ready().verbs.erase(name); }

bool hasVerb(const std::string& name) { return ready().verbs.count(name) > 0; }

std::vector<std::string> verbNames() {
    std::vector<std::string> names;
    for (const auto& [name, v] : ready().verbs) names.push_back(name);
    return names;
}

Json execute(const Json& command) {
    Json answer;
    if (!command.is_object()) {
        answer = failure("a command is a JSON object");
    } else if (!command.contains("cmd") || !command["cmd"].is_string()) {
        answer = failure("the command has no \"cmd\" text");
    } else {
        const std::string name = command["cmd"].get<std::string>();
        auto& verbs = ready().verbs;
        auto it = verbs.find(name);
        if (it == verbs.end()) {
            answer = failure("unknown verb: " + name);
        } else {
            // A copy: the verb may register or remove verbs while it runs.
            const Verb verb = it->second;
            try {
                answer = verb(command);
                if (answer.is_null()) answer = Json::object();
                if (!answer.is_object()) answer = Json{{"value", answer}};
                if (!answer.contains("ok")) answer["ok"] = true;
            } catch (const Failure& f) {
                answer = failure(f.what());
            } catch (const Json::exception& e) {
                // A field of the wrong type reaching a typed read: a bad command, not a crash.
                answer = failure(std::string("bad command: ") + e.what());
            } catch (const std::exception& e) {
                answer = failure(std::string("verb failed: ") + e.what());
            } catch (...) {
                answer = failure("verb failed");
            }
        }
    }
    if (command.is_object() && command.contains("seq")) answer["seq"] = command["seq"];
    return answer;
}

std::string executeLine(std::string_view line) {
    Json command = Json::parse(line.begin(), line.end(), nullptr, false);
    if (command.is_discarded()) return failure("malformed JSON").dump();
    // Invalid UTF-8 in a text is replaced rather than thrown at the moment of writing.
    return execute(command).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace motor::automation
