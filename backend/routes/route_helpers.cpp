/*
 * Turns query results into the column-wise JSON that the routes reply with, and answers the small
 * lookups they share. Rows go into a ColumnTable one at a time and come out as one array per
 * column, as areasSummary does from start to end. The lookups prepare their own statement on the
 * caller's database and keep no state between calls.
 */
#include "backend/routes/route_helpers.h"

#include <cmath>
#include <stdexcept>

namespace obrix::backend::routes {

// columns_ is declared before values_, so it is filled first and its size can be read here; the
// parameter has been moved from by then.
ColumnTable::ColumnTable(std::vector<std::string> columns)
    : columns_(std::move(columns)), values_(columns_.size(), nlohmann::json::array()) {}

void ColumnTable::addRow(std::vector<nlohmann::json> values) {
    // Checked before anything is appended, so a refused row leaves the arrays equally long.
    if (values.size() != columns_.size()) throw std::logic_error("ColumnTable: row width does not match the columns");
    for (std::size_t i = 0; i < values.size(); ++i) values_[i].push_back(std::move(values[i]));
    ++rows_;
}

nlohmann::json ColumnTable::toJson() const {
    // A table without rows still gives its column names, each with an empty array.
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t i = 0; i < columns_.size(); ++i) out[columns_[i]] = values_[i];
    return out;
}

nlohmann::json numberValue(double value) {
    double whole = std::round(value);
    // 4.5 rounds to 5, differs by 0.5 and stays a double. The 9e15 limit keeps the cast within
    // int64_t.
    if (std::fabs(value - whole) < 1e-9 && std::fabs(whole) < 9e15) return static_cast<int64_t>(whole);
    return value;
}

std::optional<int64_t> personForRole(store::Database& db, int64_t roleCode) {
    auto query = db.prepare("SELECT codigo_persona FROM personas WHERE codigo_rol = ?1");
    query.bind(1, roleCode);
    if (!query.step()) return std::nullopt;
    return query.integer(0);
}

bool personExists(store::Database& db, int64_t personCode) {
    auto query = db.prepare("SELECT 1 FROM personas WHERE codigo_persona = ?1");
    query.bind(1, personCode);
    return query.step();
}

ColumnTable areasSummary(store::Database& db, int64_t roleCode) {
    ColumnTable areas({"CODIGO_AREA", "NOMBRE_AREA", "NUMERO_HABILIDADADES"});
    auto a = db.prepare(
        "SELECT pa.codigo_area, ar.descripcion, pa.habilidades FROM persona_areas pa JOIN areas ar "
        "ON ar.codigo_area = pa.codigo_area WHERE pa.codigo_rol = ?1 ORDER BY pa.codigo_area");
    a.bind(1, roleCode);
    while (a.step()) areas.addRow({a.integer(0), a.text(1), a.integer(2)});
    return areas;
}

std::string storedText(store::Database& db, const std::string& key) {
    auto query = db.prepare("SELECT valor FROM textos WHERE clave = ?1");
    query.bind(1, key);
    return query.step() ? query.text(0) : std::string();
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "ñ" is C3 B1, of which
        // only C3 counts.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace obrix::backend::routes
