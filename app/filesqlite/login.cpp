// The kept sign-in: the e-mail lives in LOGIN, the password in the platform's secure storage keyed
// by that e-mail. The secret lives and dies with its row.
#include "app/filesqlite/filesqlite.h"
#include "app/filesqlite/tablas.h"
#include "motor/secure/secure_store.h"

namespace filesqlite {

using namespace detalle;

namespace {

std::string correoAdelantado;  // whose password is being read ahead

// The row of that number holds no password any more.
bool sinClaveEnFila(Operacion operacion, const std::string& numero) {
    return leerFilas(operacion, LOGIN, "CLAVE", "rowid = ? AND length(CAST(CLAVE AS BLOB)) > 0", {numero}).empty();
}

std::vector<std::string> correosGuardados(Operacion operacion) {
    std::vector<std::string> correos;
    for (const auto& fila : leerFilas(operacion, LOGIN, "CORREO_ELECTRONICO")) {
        correos.push_back(fila["CORREO_ELECTRONICO"]);
    }
    return correos;
}

void olvidarClaves(Operacion operacion) {
    for (const auto& correo : correosGuardados(operacion)) {
        if (!correo.empty()) motor::secure::remove(correo);
    }
}

// Empties CLAVE of the row the password was read from, found by its row number: the e-mail may be
// stored in a form that no longer compares equal to its text (a BLOB). When the row does not take
// the change (a trigger refusing it, a table without row numbers), the table is written anew with
// the e-mail alone, which also takes the table's triggers with it.
void vaciarClave(Operacion operacion, const Registro& fila, const std::string& correo) {
    const std::string numero = fila["FILA"];
    if (!numero.empty() &&
        ejecutar(operacion, "UPDATE LOGIN SET CLAVE = '' WHERE rowid = ?", {numero}) &&
        sinClaveEnFila(operacion, numero)) {
        return;
    }
    reemplazarFila(operacion, LOGIN, {correo, ""});
}

// A password found in the file (written before secure storage held it) moves there. The column
// is emptied only once secure storage answers the same secret back: with storage out of reach
// the row keeps it, so the kept sign-in still works and the move is tried again next time.
std::string trasladarClave(Operacion operacion, const Registro& fila) {
    const std::string correo = fila["CORREO_ELECTRONICO"];
    const std::string claveEnArchivo = fila["CLAVE"];
    bool trasladada = correo.empty();  // a password without its e-mail can never be used
    if (!correo.empty()) {
        motor::secure::set(correo, claveEnArchivo);
        trasladada = motor::secure::get(correo) == claveEnArchivo;
    }
    if (trasladada) vaciarClave(operacion, fila, correo);
    return correo.empty() ? std::string() : claveEnArchivo;
}

}  // namespace

bool Insertar_Valores_Login(const std::string& correo, const std::string& clave) {
    constexpr Operacion op = "filesqlite.Insertar_Valores_Login";
    Apertura apertura;
    if (!apertura) return false;
    olvidarClaves(op);
    if (!reemplazarFila(op, LOGIN, {correo, ""})) return false;
    // A secret left for this e-mail by an earlier store (a replaced file) must not come back.
    if (!correo.empty()) motor::secure::remove(correo);
    if (!correo.empty() && !clave.empty()) motor::secure::set(correo, clave);
    return true;
}

bool Eliminar_login() {
    constexpr Operacion op = "filesqlite.Eliminar_login";
    Apertura apertura;
    if (!apertura) return false;
    olvidarClaves(op);
    return eliminarTabla(op, LOGIN);
}

Filas Ver_Datos_Login() {
    constexpr Operacion op = "filesqlite.Ver_Datos_Login";
    Apertura apertura;
    if (!apertura) return {};
    Filas filas = leerFilas(op, LOGIN, "rowid AS FILA, CORREO_ELECTRONICO, CLAVE");
    // A table of another shape (without row numbers, say) still gives its rows.
    if (filas.empty()) filas = consultar(op, "SELECT CORREO_ELECTRONICO, CLAVE FROM LOGIN").value_or(Filas{});
    for (auto& fila : filas) {
        const std::string correo = fila["CORREO_ELECTRONICO"];
        std::string clave;
        if (!fila["CLAVE"].empty()) {
            clave = trasladarClave(op, fila);
        } else if (!correo.empty()) {
            clave = motor::secure::get(correo).value_or("");
        }
        fila.columnas.erase("FILA");
        fila.columnas["CLAVE"] = clave;
    }
    return filas;
}

void adelantarClaveLogin() {
    constexpr Operacion op = "filesqlite.adelantarClaveLogin";
    Apertura apertura;
    if (!apertura) return;
    const auto correos = correosGuardados(op);
    if (correos.empty() || correos.front().empty()) return;
    correoAdelantado = correos.front();
    motor::secure::readAhead(correoAdelantado);
}

void trasLeerClaveLogin(std::function<void()> luego) { motor::secure::whenRead(correoAdelantado, std::move(luego)); }

}  // namespace filesqlite
