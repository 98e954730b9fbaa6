/*
 * Adds finished shifts by running one prepared INSERT per row, with all values derived from the
 * row number.
 */
#include "backend/store/history_seed.h"

namespace obrix::backend::store {

int seedLongHistory(Database& db, int64_t roleCode, int count) {
    // Every value is computed here from the row's number; only numbers are bound.
    auto insert = db.prepare(
        "INSERT INTO servicios (codigo_servicio, codigo_negocio, codigo_area, codigo_rol, fecha, hora_inicio, hora_fin, "
        "horas, valor_hora, estado) VALUES ((SELECT COALESCE(MAX(codigo_servicio), 0) + 1 FROM servicios), "
        "1 + ?1 % 3, 1, ?2, date('now', 'localtime', '-' || (1 + ?1) || ' days'), "
        "CASE ?1 % 3 WHEN 0 THEN '07:00' WHEN 1 THEN '12:00' ELSE '18:00' END, "
        "CASE ?1 % 3 WHEN 0 THEN '15:00' WHEN 1 THEN '18:00' ELSE '22:30' END, "
        "CASE ?1 % 3 WHEN 0 THEN 8 WHEN 1 THEN 6 ELSE 4.5 END, 12000 + 500 * (?1 % 4), 'FINALIZADO')");
    // Row 4, for example, falls five days back at business 2, 12:00 to 18:00, six hours at 12000.
    int added = 0;
    for (int i = 0; i < count; ++i) {
        // A statement that has been stepped must be reset before it takes new values.
        insert.reset();
        insert.bind(1, static_cast<int64_t>(i)).bind(2, roleCode);
        insert.step();
        added += db.changes();
    }
    return added;
}

}  // namespace obrix::backend::store
