#include "Vista/pantalla.h"

#include <algorithm>
#include <map>
#include <vector>

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/scene/display.h"

namespace pantalla {
namespace {

// Every screen module's scaffold, in the order they were constructed. The lists are never
// destroyed: scaffolds are module statics whose destructors may run after any function's statics.
std::vector<Pantalla*>& registro() {
    static auto* todas = new std::vector<Pantalla*>;
    return *todas;
}

// Screens by the moment they were opened, the latest last.
std::vector<Pantalla*>& abiertas() {
    static auto* orden = new std::vector<Pantalla*>;
    return *orden;
}

void seguir(const accionNavegacion& siguiente) {
    if (siguiente) motor::protectedCall("navigation", siguiente);
}

void olvidar(Pantalla* p) {
    auto& a = abiertas();
    a.erase(std::remove(a.begin(), a.end(), p), a.end());
}

}  // namespace

bool Vigente::operator()() const {
    auto actual = generacionActual_.lock();
    return actual && *actual == generacion_ && grupo_.alive();
}

Pantalla::Pantalla(motor::log::Literal id) : nombre_(id), id_(id.c_str()), generacion_(std::make_shared<unsigned>(0)) {
    registro().push_back(this);
}

Pantalla::~Pantalla() {
    auto& r = registro();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    olvidar(this);
}

motor::Object Pantalla::abrir() {
    terminarDibujo();
    grupo_.remove();
    ++*generacion_;
    grupo_ = motor::display::newGroup();
    grupo_.setId(id_);
    olvidar(this);
    abiertas().push_back(this);
    return grupo_;
}

void Pantalla::cerrar() {
    terminarDibujo();
    // Which screen went, so a stage left empty can be traced to the screen that left it.
    if (grupo_.alive()) motor::log::event(nombre_, "closed", 0);
    ++*generacion_;
    grupo_.remove();
    // A handle keeps its object in memory: a closed screen lets its pictures go.
    grupo_ = {};
    olvidar(this);
}

void Pantalla::alTerminar(std::function<void()> f) {
    if (f) alTerminar_.push_back(std::move(f));
}

void Pantalla::terminarDibujo() {
    // Taken out first: a hook that opens or closes this screen again starts with an empty list.
    auto hooks = std::move(alTerminar_);
    alTerminar_.clear();
    for (auto& f : hooks) motor::protectedCall("screen-end", f);
}

Vigente Pantalla::vigente() const { return Vigente(generacion_, *generacion_, grupo_); }

void Pantalla::salirA(const accionNavegacion& siguiente) {
    cerrar();
    seguir(siguiente);
}

motor::TouchListener Pantalla::ir(accionNavegacion siguiente) {
    return controlBotones::alSoltar([this, siguiente = std::move(siguiente)] { salirA(siguiente); });
}

void navegar(motor::Object grupo, const accionNavegacion& siguiente) {
    for (Pantalla* p : registro())
        if (p->grupo() == grupo && p->visible()) {
            p->salirA(siguiente);
            return;
        }
    grupo.remove();
    seguir(siguiente);
}

void cerrarTodas() {
    for (Pantalla* p : registro()) p->cerrar();
}

void salirDeTodas(const accionNavegacion& siguiente) {
    cerrarTodas();
    seguir(siguiente);
}

std::string actual() {
    auto& a = abiertas();
    for (auto it = a.rbegin(); it != a.rend(); ++it)
        if ((*it)->visible()) return (*it)->id();
    return "";
}

bool abierta(const std::string& id) {
    for (Pantalla* p : registro())
        if (p->id() == id && p->visible()) return true;
    return false;
}

namespace {
std::vector<std::pair<std::string, accionNavegacion>>& listaEntradas() {
    static auto* lista = new std::vector<std::pair<std::string, accionNavegacion>>;
    return *lista;
}
}  // namespace

void registrarEntrada(const std::string& id, accionNavegacion abrir) {
    for (auto& [nombre, entrada] : listaEntradas())
        if (nombre == id) {
            entrada = std::move(abrir);
            return;
        }
    listaEntradas().emplace_back(id, std::move(abrir));
}

const std::vector<std::pair<std::string, accionNavegacion>>& entradas() { return listaEntradas(); }

namespace {
std::map<std::string, Operacion>& listaOperaciones() {
    static auto* lista = new std::map<std::string, Operacion>;
    return *lista;
}
}  // namespace

void registrarOperacion(const std::string& nombre, Operacion operacion) { listaOperaciones()[nombre] = std::move(operacion); }

const Operacion* operacion(const std::string& nombre) {
    const auto it = listaOperaciones().find(nombre);
    return it == listaOperaciones().end() ? nullptr : &it->second;
}

std::vector<std::string> operaciones() {
    std::vector<std::string> nombres;
    for (const auto& [nombre, op] : listaOperaciones()) nombres.push_back(nombre);
    return nombres;
}

}  // namespace pantalla
