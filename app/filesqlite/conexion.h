#pragma once
// The store's one connection and the two ways statements run on it. Statement texts come from
// this module alone; every value reaches SQLite as a bound parameter.
#include <optional>
#include <string>
#include <vector>

#include "app/filesqlite/filesqlite.h"
#include "motor/log/log.h"

namespace filesqlite::detalle {

using Valores = std::vector<std::string>;
// The operation's name ("filesqlite.Ver_Datos_Login"), a literal of the source. The store writes
// nothing to the log: the name only says, where a statement runs, whose it is.
using Operacion = motor::log::Literal;

// The file's connection, counted: the first level opens the file (setting a damaged one aside
// and starting afresh), the last one closes it. abrirConexion answers the new level, 0 when the
// store could not be opened.
int abrirConexion();
void cerrarConexion();

// One level of opening for as long as it lives: operations that open the store themselves use
// it, so an opening made by their caller stays in place.
class Apertura {
public:
    Apertura();
    ~Apertura();
    Apertura(const Apertura&) = delete;
    Apertura& operator=(const Apertura&) = delete;
    explicit operator bool() const { return abierta_; }

private:
    bool abierta_;
};

// Runs one statement to its end with the values bound in order; false when it failed.
bool ejecutar(Operacion operacion, const std::string& sql, const Valores& valores = {});

// Runs one query; every value comes back as text ("" for NULL). nullopt when it failed.
std::optional<Filas> consultar(Operacion operacion, const std::string& sql,
                               const Valores& valores = {});

}  // namespace filesqlite::detalle
