#pragma once
// The random-event run: the app binary against the demo back end, driven by a seeded stream of
// what a restless worker and a bad network do (taps on what can be touched and anywhere, drags,
// typing with emoji and control characters, the back key, alert buttons, time passing, pushes,
// the probe switched, server faults, every registered screen opened by name, restarts). It stops
// at the first sign of trouble: a crash or a sanitizer's report, no answer within 10 s, an
// exception contained in a handler, the overlay up with nothing pending, or a settled screen with
// nothing to touch. The failure names the seed and the last events, so the run can be replayed.
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/app_session.h"

namespace e2e {

struct MonkeyFigures {
    int events = 0;
    int taps = 0;
    int drags = 0;
    int typings = 0;
    int backKeys = 0;
    int alertAnswers = 0;
    int clockAdvances = 0;
    int screensOpened = 0;
    int serverFaults = 0;
    int pushes = 0;
    int probeSwitches = 0;
    int restarts = 0;
    int settledChecks = 0;
};

// Screens whose own design gives them no way out once settled (none so far).
inline const std::vector<std::string>& screensWithoutAWayOut() {
    static const std::vector<std::string> ids;
    return ids;
}

class Monkey {
public:
    // `start` starts the app on the same phone (its data folder) and returns the session.
    Monkey(unsigned seed, Backend& backend, std::function<std::unique_ptr<AppSession>()> start)
        : seed_(seed), random_(seed), backend_(backend), start_(std::move(start)) {}

    // Runs `events` events; "" when all went well, else what went wrong with the seed and the
    // last events.
    std::string run(int events) {
        app_ = start_();
        if (!app_ || !app_->started()) return report("the app did not start");
        for (int i = 0; i < events; ++i) {
            const std::string trouble = step();
            if (!trouble.empty()) return report(trouble);
            ++figures_.events;
            if (i % 50 == 49) {
                const std::string unsettled = settledCheck();
                if (!unsettled.empty()) return report(unsettled);
            }
        }
        const std::string unsettled = settledCheck();
        if (!unsettled.empty()) return report(unsettled);
        return endSession();
    }

    const MonkeyFigures& figures() const { return figures_; }

private:
    static constexpr int kAnswerMs = 10000;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }

    void note(const std::string& event) {
        last_.push_back(event);
        if (last_.size() > 200) last_.pop_front();
    }

    std::string report(const std::string& trouble) {
        std::ostringstream out;
        out << "monkey seed " << seed_ << " after " << figures_.events << " events: " << trouble << "\nlast events:\n";
        for (const auto& e : last_) out << "  " << e << "\n";
        if (app_) out << "app's error stream (end):\n" << app_->stderrTail(8000);
        return out.str();
    }

    // One command; "" or the trouble it showed.
    std::string send(const Json& command, Json* answer = nullptr) {
        note(command.dump().substr(0, 300));
        if (answer) *answer = Json::object();  // a session that ended and started again answers nothing
        const Json got = app_->sendWithin(command, kAnswerMs);
        if (got.is_null()) {
            if (!app_->running()) return expectedExit() ? "" : "the app ended (exit " + std::to_string(app_->exitCode()) + ")";
            return "no answer within 10 s (a hang)";
        }
        if (answer) *answer = got;
        return "";
    }

    // "Si" on the exit alert ends the process: a clean end is a way out, then the phone starts again.
    bool expectedExit() {
        if (!exitAsked_) return false;
        exitAsked_ = false;
        app_->waitForExit(15000);
        if (app_->exitCode() != 0) return false;
        ++figures_.restarts;
        app_ = start_();
        return app_ && app_->started();
    }

    std::vector<Json> onScreenObjects(bool touchableOnly) {
        Json dump;
        if (!send({{"cmd", "dump"}}, &dump).empty() || !dump.contains("objects")) return {};
        // Marked in the event list, so a dead end's report shows which event emptied the stage.
        if (dump["objects"].empty()) note("  (the stage is empty)");
        std::vector<Json> out;
        for (const auto& o : dump["objects"])
            if (o.value("onScreen", false) && (!touchableOnly || o.value("touchable", false))) out.push_back(o);
        return out;
    }

    static std::string randomTextPiece(int kind) {
        static const char* const pieces[] = {"a", "Ñ", "é", "7", "0", ".", ",", "@", " ", "😀", "👩‍🔧", "\t",
                                             "\x01", "\n", "'", "\"", "\\", "%", "&", "=", "+", "🇨🇴", "\xEF\xBF\xBD"};
        return pieces[kind % (sizeof pieces / sizeof *pieces)];
    }

    std::string randomText() {
        std::string text;
        const int length = pick(10) == 0 ? 200 + pick(400) : 1 + pick(12);
        for (int i = 0; i < length; ++i) text += randomTextPiece(pick(23));
        return text;
    }

    std::string step() {
        const int roll = pick(100);
        if (roll < 30) return tapSomething();
        if (roll < 38) return tapAnywhere();
        if (roll < 45) return drag();
        if (roll < 52) return typeSomething();
        if (roll < 56) return backKey();
        if (roll < 64) return answerAlert();
        if (roll < 76) return advanceClock();
        if (roll < 84) return waitReal();
        if (roll < 89) return openScreen();
        if (roll < 93) return serverFault();
        if (roll < 95) return push();
        if (roll < 97) return switchProbe();
        if (roll < 98) return restart();
        return tapSomething();
    }

    std::string tapSomething() {
        const auto objects = onScreenObjects(true);
        if (objects.empty()) return tapAnywhere();
        const Json& o = objects[static_cast<std::size_t>(pick(static_cast<int>(objects.size())))];
        const Json& b = o["bounds"];
        ++figures_.taps;
        return send({{"cmd", "tap"},
                     {"x", b.value("x", 0.0) + b.value("width", 0.0) / 2},
                     {"y", b.value("y", 0.0) + b.value("height", 0.0) / 2}});
    }

    std::string tapAnywhere() {
        ++figures_.taps;
        return send({{"cmd", "tap"}, {"x", between(0, 768)}, {"y", between(0, 1024)}});
    }

    std::string drag() {
        ++figures_.drags;
        return send({{"cmd", "drag"},
                     {"x0", between(0, 768)},
                     {"y0", between(0, 1024)},
                     {"x1", between(0, 768)},
                     {"y1", between(0, 1024)},
                     {"steps", 1 + pick(8)}});
    }

    std::string typeSomething() {
        std::vector<Json> natives;
        for (const auto& o : onScreenObjects(false))
            if (o.value("kind", "") == "native") natives.push_back(o);
        ++figures_.typings;
        if (!natives.empty()) {
            const Json& o = natives[static_cast<std::size_t>(pick(static_cast<int>(natives.size())))];
            const Json& b = o["bounds"];
            const std::string t = send({{"cmd", "tap"},
                                        {"x", b.value("x", 0.0) + b.value("width", 0.0) / 2},
                                        {"y", b.value("y", 0.0) + b.value("height", 0.0) / 2}});
            if (!t.empty()) return t;
        }
        // With no field focused the driver refuses the command, which is an answer too.
        return send({{"cmd", "type"}, {"text", randomText()}});
    }

    std::string backKey() {
        ++figures_.backKeys;
        return send({{"cmd", "key"}, {"name", "back"}});
    }

    std::string answerAlert() {
        Json answer;
        if (const std::string t = send({{"cmd", "alerts"}}, &answer); !t.empty()) return t;
        const auto alerts = answer.value("alerts", Json::array());
        if (alerts.empty()) return tapSomething();
        const auto buttons = alerts.front().value("buttons", Json::array());
        if (buttons.empty()) return "";
        const int index = 1 + pick(static_cast<int>(buttons.size()));
        const std::string label = buttons[static_cast<std::size_t>(index - 1)].is_string()
                                      ? buttons[static_cast<std::size_t>(index - 1)].get<std::string>()
                                      : "";
        exitAsked_ = label == "Si" && alerts.front().value("message", "").find("salir") != std::string::npos;
        ++figures_.alertAnswers;
        if (const std::string t = send({{"cmd", "pressAlert"}, {"index", index}}); !t.empty() || !exitAsked_) return t;
        // "Si" on the exit alert ends the process, cleanly.
        if (!app_->waitForExit(15000)) return "\"Si\" on the exit alert did not end the app";
        return expectedExit() ? "" : "the app did not end cleanly after \"Si\" (exit " + std::to_string(app_->exitCode()) + ")";
    }

    std::string advanceClock() {
        static const double steps[] = {16, 100, 250, 1000, 2000, 5000, 30000};
        const double ms = pick(60) == 0 ? 3600000 : steps[pick(7)];
        ++figures_.clockAdvances;
        return send({{"cmd", "advance"}, {"ms", ms}});
    }

    std::string waitReal() { return send({{"cmd", "wait"}, {"ms", 10 + pick(150)}}); }

    std::string openScreen() {
        Json answer;
        if (const std::string t = send({{"cmd", "screens"}}, &answer); !t.empty()) return t;
        if (!answer.contains("screens")) return "";  // the phone started again meanwhile
        const auto ids = answer["screens"];
        if (ids.empty()) return "no screen is registered";
        ++figures_.screensOpened;
        return send({{"cmd", "openScreen"}, {"id", ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))]},
                     {"persona", 101}});
    }

    std::string serverFault() {
        // The back end's own faults, and replies that decode but say nothing usable.
        static const Json faults[] = {
            {{"kind", "not-json"}},
            {{"kind", "http-500"}},
            {{"kind", "drop"}},
            {{"kind", "delay"}},
            {{"kind", "reply"}, {"body", "{}"}},
            {{"kind", "reply"}, {"body", "[1,2,3]"}},
            {{"kind", "reply"}, {"status", 500}, {"body", R"({"error":"Internal"})"}},
            {{"kind", "short-body"}, {"body", R"({"code":1,"codigo_persona":101})"}},
        };
        std::vector<std::string> routes{"*"};
        for (const auto& r : backend_.requests())
            if (!r.route.empty()) routes.push_back(r.route);
        Json fault = faults[pick(8)];
        fault["route"] = routes[static_cast<std::size_t>(pick(static_cast<int>(routes.size())))];
        fault["times"] = 1;
        if (fault["kind"] == "delay") fault["ms"] = 200 + pick(2500);
        note("fault " + fault.dump());
        backend_.admin("/admin/fault", fault);
        ++figures_.serverFaults;
        return "";
    }

    std::string push() {
        ++figures_.pushes;
        return send({{"cmd", "push"}, {"title", "Obrix"}, {"body", randomText()}, {"data", Json::object()}});
    }

    std::string switchProbe() {
        ++figures_.probeSwitches;
        static const Json answers[] = {false, nullptr, nullptr};
        return send({{"cmd", "probe"}, {"reachable", answers[pick(3)]}});
    }

    // The process ends through the protocol and the phone starts again with what it kept.
    std::string restart() {
        note("restart");
        const std::string ended = endSession();
        if (!ended.empty()) return ended;
        ++figures_.restarts;
        app_ = start_();
        if (!app_ || !app_->started()) return "the app did not start again";
        return "";
    }

    // A request the back end holds (received, not yet answered nor dropped).
    bool requestPending() {
        for (const auto& r : backend_.requests())
            if (r.status == 0 && r.fault != "drop") return true;
        return false;
    }

    // A request that names no worker was sent (the server can only refuse it).
    std::string requestWithoutPerson() {
        static const char* const personFields[] = {"i_codigo_persona", "codigo_persona", "CodigoPersona", "codigoPersona"};
        for (const auto& r : backend_.requests())
            for (const auto& f : r.fields)
                for (const char* name : personFields)
                    if (f.name == name && f.value.empty()) return r.route + " was sent with an empty " + name;
        return "";
    }

    // Lets the replies come and the due timers fire, then judges the screen as the worker sees it.
    std::string settledCheck() {
        ++figures_.settledChecks;
        if (const std::string t = requestWithoutPerson(); !t.empty()) return t;
        for (int i = 0; i < 200 && requestPending(); ++i)
            if (const std::string t = send({{"cmd", "wait"}, {"ms", 25}}); !t.empty()) return t;
        if (const std::string t = send({{"cmd", "wait"}, {"ms", 100}}); !t.empty()) return t;
        Json errors;
        if (const std::string t = send({{"cmd", "errors"}}, &errors); !t.empty()) return t;
        if (!errors.value("errors", Json::array()).empty()) return "contained errors: " + errors["errors"].dump();
        if (requestPending()) return "";  // the network is still busy: judged at the next check
        // The overlay goes up a moment before its request leaves, and some screens hold it for a
        // moment of their own: it must come down once nothing is pending and that time has passed.
        for (int look = 0;; ++look) {
            Json overlay;
            if (const std::string t = send({{"cmd", "find"}, {"id", "PantallaCarga"}}, &overlay); !t.empty()) return t;
            if (!overlay.value("ok", false)) break;
            if (requestPending()) return "";
            if (look == 12) return "the loading overlay is up with no request pending";
            // A screen may hold the overlay for a while of its own clock (the clearance's 2 s).
            if (const std::string t = send({{"cmd", "advance"}, {"ms", 250}}); !t.empty()) return t;
            if (const std::string t = send({{"cmd", "wait"}, {"ms", 30}}); !t.empty()) return t;
        }
        // Something to touch, or an alert to answer; else time passes (the splash's and the
        // start's timers, a reply they wait for) and the screen is looked at again.
        std::string current;
        for (int round = 0; round < 8; ++round) {
            Json alerts;
            if (const std::string t = send({{"cmd", "alerts"}}, &alerts); !t.empty()) return t;
            if (!alerts.value("alerts", Json::array()).empty()) return "";
            if (!onScreenObjects(true).empty()) return "";
            Json screens;
            if (const std::string t = send({{"cmd", "screens"}}, &screens); !t.empty()) return t;
            current = screens.value("current", "");
            for (const auto& id : screensWithoutAWayOut())
                if (id == current) return "";
            for (int i = 0; i < 100 && requestPending(); ++i)
                if (const std::string t = send({{"cmd", "wait"}, {"ms", 25}}); !t.empty()) return t;
            if (const std::string t = send({{"cmd", "advance"}, {"ms", 1000}}); !t.empty()) return t;
            if (const std::string t = send({{"cmd", "wait"}, {"ms", 100}}); !t.empty()) return t;
        }
        return "a settled screen with nothing to touch (screen \"" + current + "\"; on the stage: " + stageIds() + ")";
    }

    // The named objects on the stage, seen or not, for a dead end's report.
    std::string stageIds() {
        Json dump;
        if (!send({{"cmd", "dump"}}, &dump).empty() || !dump.contains("objects")) return "no dump";
        std::string ids;
        int named = 0;
        for (const auto& o : dump["objects"]) {
            const std::string id = o.value("id", "");
            if (id.empty() || ++named > 40) continue;
            ids += id + (o.value("onScreen", false) ? "" : "(unseen)") + " ";
        }
        return std::to_string(dump["objects"].size()) + " objects, " + ids;
    }

    // Quits once the back end has answered, and wants a clean exit (a sanitizer's report at exit
    // makes it fail).
    std::string endSession() {
        for (int i = 0; i < 200 && requestPending(); ++i) app_->sendWithin({{"cmd", "wait"}, {"ms", 25}}, kAnswerMs);
        app_->sendWithin({{"cmd", "wait"}, {"ms", 100}}, kAnswerMs);
        Json errors = app_->sendWithin({{"cmd", "errors"}}, kAnswerMs);
        if (errors.is_null()) return app_->running() ? "no answer within 10 s (a hang)" : "the app ended";
        if (!errors.value("errors", Json::array()).empty()) return "contained errors: " + errors["errors"].dump();
        const int code = app_->quit();
        if (code != 0) return "the app did not end cleanly (exit " + std::to_string(code) + ")";
        return "";
    }

    unsigned seed_;
    std::mt19937 random_;
    Backend& backend_;
    std::function<std::unique_ptr<AppSession>()> start_;
    std::unique_ptr<AppSession> app_;
    std::deque<std::string> last_;
    MonkeyFigures figures_;
    bool exitAsked_ = false;
};

}  // namespace e2e
