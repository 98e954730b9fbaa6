#include "app/filesqlite/tablas.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace filesqlite::detalle {
namespace {

std::string unidas(const std::vector<std::string>& partes, const char* separador) {
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) texto += separador;
        texto += partes[i];
    }
    return texto;
}

std::string marcadores(std::size_t cantidad) {
    return unidas(std::vector<std::string>(cantidad, "?"), ", ");
}

bool insertar(Operacion operacion, const Tabla& tabla, const Valores& valores, const char* verbo) {
    const auto columnas = columnasDe(tabla);
    return ejecutar(operacion, std::string(verbo) + " INTO " + tabla.nombre + " (" +
                                   unidas(columnas, ", ") + ") VALUES (" +
                                   marcadores(valores.size()) + ")",
                    valores);
}

// Something else under a table's name (a view, an index, a trigger left by a damaged or foreign
// file) would make every creation and drop of the table fail for good: it goes, so the table can
// be made again. The statement's kind comes from this fixed list, never from the file.
bool quitarLoQueNoEsTabla(Operacion operacion, const Tabla& tabla) {
    const auto otros = consultar(
        operacion, "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE AND type != 'table'",
        {tabla.nombre});
    if (!otros) return false;
    for (const auto& otro : *otros) {
        static const std::pair<const char*, const char*> borrados[] = {
            {"view", "DROP VIEW IF EXISTS "}, {"index", "DROP INDEX IF EXISTS "}, {"trigger", "DROP TRIGGER IF EXISTS "}};
        for (const auto& [tipo, sentencia] : borrados) {
            if (otro["type"] == tipo && !ejecutar(operacion, std::string(sentencia) + tabla.nombre)) return false;
        }
    }
    return true;
}

}  // namespace

// The first word of each declaration between commas. Read by hand rather than through string
// streams: those set up the C++ locale, whose code the start would otherwise keep mapped.
std::vector<std::string> columnasDe(const Tabla& tabla) {
    std::vector<std::string> columnas;
    const std::string_view definicion = tabla.definicion;
    constexpr std::string_view blancos = " \t\n\v\f\r";
    std::size_t inicio = 0;
    while (inicio < definicion.size()) {
        const std::size_t fin = std::min(definicion.find(',', inicio), definicion.size());
        const std::string_view declaracion = definicion.substr(inicio, fin - inicio);
        const std::size_t palabra = declaracion.find_first_not_of(blancos);
        if (palabra != std::string_view::npos) {
            const std::size_t hasta = std::min(declaracion.find_first_of(blancos, palabra), declaracion.size());
            columnas.emplace_back(declaracion.substr(palabra, hasta - palabra));
        }
        inicio = fin + 1;
    }
    return columnas;
}

bool existeTabla(Operacion operacion, const Tabla& tabla) {
    Apertura apertura;
    if (!apertura) return false;
    const auto filas =
        consultar(operacion, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                  {tabla.nombre});
    return filas && !filas->empty();
}

bool crearTabla(Operacion operacion, const Tabla& tabla) {
    Apertura apertura;
    if (!apertura || !quitarLoQueNoEsTabla(operacion, tabla)) return false;
    return ejecutar(operacion, std::string("CREATE TABLE IF NOT EXISTS ") + tabla.nombre + " (" +
                                   tabla.definicion + ")");
}

bool eliminarTabla(Operacion operacion, const Tabla& tabla) {
    Apertura apertura;
    if (!apertura || !quitarLoQueNoEsTabla(operacion, tabla)) return false;
    return ejecutar(operacion, std::string("DROP TABLE IF EXISTS ") + tabla.nombre);
}

bool agregarFila(Operacion operacion, const Tabla& tabla, const Valores& valores) {
    Apertura apertura;
    if (!apertura) return false;
    return insertar(operacion, tabla, valores, "INSERT OR IGNORE");
}

bool reemplazarFila(Operacion operacion, const Tabla& tabla, const Valores& valores) {
    Apertura apertura;
    if (!apertura) return false;
    // One savepoint: a single write to the file, and a failed drop or create changes nothing.
    if (!ejecutar(operacion, "SAVEPOINT reemplazo")) return false;
    if (!eliminarTabla(operacion, tabla) || !crearTabla(operacion, tabla)) {
        ejecutar(operacion, "ROLLBACK TO reemplazo");
        ejecutar(operacion, "RELEASE reemplazo");
        return false;
    }
    // The old row is gone either way: a row that cannot be stored leaves the table empty rather
    // than keeping the previous one (another worker's record, an older shift).
    const bool escrita = insertar(operacion, tabla, valores, "INSERT");
    if (!ejecutar(operacion, "RELEASE reemplazo")) {
        ejecutar(operacion, "ROLLBACK TO reemplazo");
        ejecutar(operacion, "RELEASE reemplazo");
        return false;
    }
    return escrita;
}

Filas leerFilas(Operacion operacion, const Tabla& tabla, const std::string& columnas,
                const std::string& filtro, const Valores& valores) {
    Apertura apertura;
    if (!apertura || !existeTabla(operacion, tabla)) return {};
    std::string sql = "SELECT " + (columnas.empty() ? unidas(columnasDe(tabla), ", ") : columnas) +
                      " FROM " + tabla.nombre;
    if (!filtro.empty()) sql += " WHERE " + filtro;
    sql += std::string(" ORDER BY ") + tabla.orden;
    return consultar(operacion, sql, valores).value_or(Filas{});
}

}  // namespace filesqlite::detalle
