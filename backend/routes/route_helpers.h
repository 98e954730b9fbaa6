#pragma once
// Small pieces shared by the route files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/store/database.h"

namespace obrix::backend::routes {

// Column-wise list, as most replies carry them: one array per column, aligned by index.
class ColumnTable {
public:
    explicit ColumnTable(std::vector<std::string> columns);
    void addRow(std::vector<nlohmann::json> values);
    std::size_t size() const { return rows_; }
    // {"COL1": [...], "COL2": [...]}
    nlohmann::json toJson() const;

private:
    std::vector<std::string> columns_;
    std::vector<nlohmann::json> values_;
    std::size_t rows_ = 0;
};

// A whole number stays an integer in JSON (8, not 8.0); 4.5 stays 4.5.
nlohmann::json numberValue(double value);

// The person's code for a role code, or nothing when no worker has that role.
std::optional<int64_t> personForRole(store::Database& db, int64_t roleCode);
bool personExists(store::Database& db, int64_t personCode);

// The worker's areas with their skill counts, column-wise (CODIGO_AREA, NOMBRE_AREA and
// NUMERO_HABILIDADADES, so spelt), by area code: the summary the profile and the areas and
// skills saves answer with.
ColumnTable areasSummary(store::Database& db, int64_t roleCode);

// A text from the "textos" table, "" when missing.
std::string storedText(store::Database& db, const std::string& key);

// Characters, not bytes: an accented letter counts once.
std::size_t utf8Length(const std::string& text);

}  // namespace obrix::backend::routes
