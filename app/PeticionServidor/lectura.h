#pragma once
// Reading the servers' replies. Every reader reports absence instead of guessing: a key that is
// missing, null, or of a kind the reader cannot use gives nullopt (or false), never a silent ""
// or 0. The drawing code picks its own fallback where the screen needs one.
//
// Lists arrive column-wise: an object of parallel arrays, one per column, often beside a count
// ("cantidad": 3, "C_NOMBRE": [..], "I_CODIGO": [..]). `Columnas` yields the rows cut to the
// smaller of the count (where the list has one) and the length of every column it is asked for,
// so a short column or a count larger than the columns never reads past an array.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/codec/json.h"

namespace PeticionServidor {

// The value under `clave` when `r` is an object that holds it and it is not null.
const motor::Json* valor(const motor::Json& r, std::string_view clave);
bool presente(const motor::Json& r, std::string_view clave);
// A text: strings as they are, numbers in shortest form; booleans, arrays, objects: nullopt.
std::optional<std::string> leerTexto(const motor::Json& r, std::string_view clave);
std::optional<std::string> textoDe(const motor::Json& v);
// A number from a number or a numeric text ("12", "-3.5").
std::optional<double> leerNumero(const motor::Json& r, std::string_view clave);
// A code the server names something by (a person code): a whole number of zero or more, as a
// number or a text of digits alone, given as its digits. Anything else ("", "abc", -1, 2.5, false)
// names nothing and is absent.
std::optional<std::string> leerCodigo(const motor::Json& r, std::string_view clave);
// A reply that signs a worker in: it names the worker by a usable person code. Anything else (an
// empty object, a list, a refusal the style let through) is no sign-in.
bool esInicioDeSesion(const motor::Json& r);
// A block (object or array) kept as it came; other kinds are absent.
std::optional<motor::Json> leerBloque(const motor::Json& r, std::string_view clave);

class Columnas;

// One row of a column-wise list. It shares the list it came from, so it stays readable after the
// Columnas is gone. Reading a column the list was not built with is still safe: a column shorter
// than the row gives nullopt.
class Fila {
public:
    std::size_t indice() const { return indice_; }
    const motor::Json* valor(std::string_view columna) const;
    std::optional<std::string> leerTexto(std::string_view columna) const;
    std::optional<double> leerNumero(std::string_view columna) const;
    // As drawn: an absent text is "", an absent number 0.
    std::string texto(std::string_view columna) const { return leerTexto(columna).value_or(""); }
    double numero(std::string_view columna) const { return leerNumero(columna).value_or(0); }

private:
    friend class Columnas;
    Fila(std::shared_ptr<const motor::Json> lista, std::size_t indice) : lista_(std::move(lista)), indice_(indice) {}
    std::shared_ptr<const motor::Json> lista_;
    std::size_t indice_;
};

class Columnas {
public:
    // `lista` is the object holding the columns; `columnas` are those the reader relies on;
    // `conteo` names the count key, when the list has one. A count that is absent or not a
    // number leaves the columns to decide; a negative count gives no rows.
    Columnas(const motor::Json& lista, std::vector<std::string> columnas, std::optional<std::string> conteo = {});

    std::size_t size() const { return filas_; }
    bool empty() const { return filas_ == 0; }
    Fila operator[](std::size_t i) const { return Fila(lista_, i); }

    class iterator {
    public:
        iterator(std::shared_ptr<const motor::Json> lista, std::size_t i) : lista_(std::move(lista)), i_(i) {}
        Fila operator*() const;
        iterator& operator++() { ++i_; return *this; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
    private:
        std::shared_ptr<const motor::Json> lista_;
        std::size_t i_;
    };
    iterator begin() const { return {lista_, 0}; }
    iterator end() const { return {lista_, filas_}; }

private:
    std::shared_ptr<const motor::Json> lista_;
    std::size_t filas_ = 0;
};

}  // namespace PeticionServidor
