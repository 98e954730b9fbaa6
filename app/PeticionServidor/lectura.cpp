/*
 * Turns a decoded reply into optional values. The keyed readers start from valor, which folds a
 * reply that is not an object, a missing key and a null into one nullptr, so a typed reader only
 * decides which kinds it accepts. Columnas settles how many rows a list has, and Fila reads one
 * cell of a column with the same conversions.
 */
#include "PeticionServidor/lectura.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "motor/codec/numbers.h"

namespace PeticionServidor {

using motor::Json;

// The pointer leads into r itself, so it is good only while r lives unchanged.
const Json* valor(const Json& r, std::string_view clave) {
    if (!r.is_object()) return nullptr;
    auto it = r.find(clave);
    if (it == r.end() || it->is_null()) return nullptr;
    return &*it;
}

bool presente(const Json& r, std::string_view clave) { return valor(r, clave) != nullptr; }

std::optional<std::string> textoDe(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return motor::codec::numberText(v.get<double>());
    return std::nullopt;
}

std::optional<std::string> leerTexto(const Json& r, std::string_view clave) {
    const Json* v = valor(r, clave);
    return v ? textoDe(*v) : std::nullopt;
}

std::optional<double> leerNumero(const Json& r, std::string_view clave) {
    const Json* v = valor(r, clave);
    return v ? motor::codec::numberFrom(*v) : std::nullopt;
}

std::optional<std::string> leerCodigo(const Json& r, std::string_view clave) {
    const Json* v = valor(r, clave);
    if (!v) return std::nullopt;
    // Unsigned is asked first: nlohmann's is_number_integer is true of unsigned values too, and
    // one above the int64 range would not survive the signed read.
    if (v->is_number_unsigned()) return std::to_string(v->get<std::uint64_t>());
    if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        return n >= 0 ? std::optional(std::to_string(n)) : std::nullopt;
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // Written as a negation so that NaN, which fails the comparisons, is refused as well. 7.0
        // passes; 2.5 fails the floor test.
        if (!(d >= 0 && d < 1e15 && std::floor(d) == d)) return std::nullopt;
        return motor::codec::numberText(d);
    }
    if (!v->is_string()) return std::nullopt;
    const std::string& s = v->get_ref<const std::string&>();
    // all_of is true of an empty text, hence the separate check. Leading zeros stay: "007" is
    // returned as "007".
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return s;
}

bool esInicioDeSesion(const Json& r) { return leerCodigo(r, "codigo_persona").has_value(); }

std::optional<Json> leerBloque(const Json& r, std::string_view clave) {
    const Json* v = valor(r, clave);
    if (!v || !(v->is_object() || v->is_array())) return std::nullopt;
    return *v;
}

const Json* Fila::valor(std::string_view columna) const {
    const Json* col = PeticionServidor::valor(*lista_, columna);
    if (!col || !col->is_array() || indice_ >= col->size()) return nullptr;
    const Json& v = (*col)[indice_];
    return v.is_null() ? nullptr : &v;
}

std::optional<std::string> Fila::leerTexto(std::string_view columna) const {
    const Json* v = valor(columna);
    return v ? textoDe(*v) : std::nullopt;
}

std::optional<double> Fila::leerNumero(std::string_view columna) const {
    const Json* v = valor(columna);
    return v ? motor::codec::numberFrom(*v) : std::nullopt;
}

Fila Columnas::iterator::operator*() const { return Fila(lista_, i_); }

Columnas::Columnas(const Json& lista, std::vector<std::string> columnas, std::optional<std::string> conteo)
    : lista_(lista.is_object() ? lista : Json::object()) {
    // SIZE_MAX means nothing has limited the rows yet; if that lasts to the end, there are none. A
    // column that is missing or not an array counts as length 0 and empties the list.
    std::size_t n = SIZE_MAX;
    for (const auto& c : columnas) {
        const Json* col = PeticionServidor::valor(lista_, c);
        n = std::min<std::size_t>(n, col && col->is_array() ? col->size() : 0);
    }
    if (conteo) {
        if (auto cuenta = leerNumero(lista_, *conteo)) {
            const double c = std::floor(*cuenta);
            // Columns of 3 and 5 with a count of 4 give 3 rows; a count of 2.9 gives 2. From 1e12
            // up the count sets no limit, so a huge value is never cast.
            n = c <= 0 ? 0 : std::min<std::size_t>(n, c >= 1e12 ? SIZE_MAX : static_cast<std::size_t>(c));
        }
    }
    filas_ = n == SIZE_MAX ? 0 : n;
}

}  // namespace PeticionServidor
