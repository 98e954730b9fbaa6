#pragma once
// The console log (stderr). A line names what happened and nothing else: a route, a phase and an
// HTTP status, or a fixed engine text. Every text must be a literal of the program's source
// (Literal accepts nothing else, checked by the compiler), so a request body, a reply, a
// password or a worker's code read at run time cannot reach a log line. Routes handed on through
// other functions travel as Literal too:
//
//     void enviar(motor::log::Literal ruta, ...);   // enviar("Persona/Login", ...) compiles
//     motor::log::event(ruta, "reply", 200);          // "[obrix] Persona/Login reply 200"
#include <string>
#include <string_view>
#include <vector>

namespace motor::log {

class Literal {
public:
    // consteval: a call with a text built at run time does not compile.
    consteval Literal(const char* text) : text_(text ? text : "") {}
    const char* c_str() const { return text_; }
    std::string_view view() const { return text_; }

private:
    const char* text_;
};

// status is an HTTP status; 0 means none. Other numbers (which could be codes) print as "-".
void event(Literal route, Literal phase, int status);
// Byte counts of a transfer.
void progress(Literal route, long long bytes, long long total);
void note(Literal text);

// Silenced, lines still reach every Capture but not stderr.
void setSilent(bool silent);
bool silent();

// Collects the lines written while it lives (nested captures each get every line).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view piece) const;

private:
    friend void write(const std::string& line);
    std::vector<std::string> lines_;
};

}  // namespace motor::log
