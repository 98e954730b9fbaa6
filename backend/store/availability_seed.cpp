// The availability seed: Valentina (role 201) has three slots on 10 March 2026 and one on the
// 12th; the special dates are the Colombian holidays of spring and of the year's end.
#include "backend/store/seed.h"

namespace obrix::backend::store {

void seedAvailability(Database& db) {
    db.exec(R"SQL(
INSERT INTO horarios_disponibles (codigo_rol, fecha, hora_inicio, hora_fin, minuto_inicio, minuto_fin, precio, tipo) VALUES
 (201, '2026-03-10', '7:00', '11:00', 420, 660, 18000, 1),
 (201, '2026-03-10', '12:00', '16:30', 720, 990, 20000, 1),
 (201, '2026-03-10', '18:00', '22:00', 1080, 1320, 22000, 1),
 (201, '2026-03-12', '8:30', '14:00', 510, 840, 18000, 2),
 (202, '2026-03-11', '9:00', '13:00', 540, 780, 15000, 1);
INSERT INTO fechas_especiales (fecha) VALUES
 ('2026-03-05'), ('2026-03-10'), ('2026-03-23'), ('2026-04-02'), ('2026-04-03'), ('2026-05-01'),
 ('2026-12-08'), ('2026-12-25'), ('2027-01-01'), ('2028-02-29');
)SQL");
}

}  // namespace obrix::backend::store
