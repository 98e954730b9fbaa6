/*
 * Turns the JSON text of a picked place into a Lugar and stores a worker's pair of places. lugarDe
 * does the reading and yields nothing when the coordinates can't be used, so guardarUbicaciones
 * takes places that have already been read. Saving writes the same data twice: as two rows in
 * ubicaciones and as flat columns in personas. For those columns the city and district names are
 * also turned into numeric codes, with 0 for names not in the lists.
 */
#include "backend/routes/location_records.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace obrix::backend::routes {

using nlohmann::json;

std::optional<Lugar> lugarDe(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const json r = json::parse(*text, nullptr, false);
    if (!r.is_object()) return std::nullopt;
    // Accepts a coordinate as a JSON number or as a string, so 4.65 and "4.65" read the same. Text
    // that std::stod refuses counts as absent instead of throwing out of the route.
    const auto numero = [&](const char* k) -> std::optional<double> {
        if (!r.contains(k)) return std::nullopt;
        if (r[k].is_number()) return r[k].get<double>();
        if (r[k].is_string()) {
            try {
                return std::stod(r[k].get<std::string>());
            } catch (...) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    // An absent key, a value that isn't a string and the text "nil" all become an empty string;
    // unlike a coordinate, a missing text doesn't reject the place.
    const auto texto = [&](const char* k) {
        return r.contains(k) && r[k].is_string() && r[k].get<std::string>() != "nil" ? r[k].get<std::string>() : std::string();
    };
    auto lat = numero("LATITUD");
    auto lon = numero("LONGITUD");
    if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) return std::nullopt;
    // The key with the lowercase first letter is read first, and the fully uppercase one is the
    // fallback when it gives nothing. Both spellings must stay exactly as they are.
    Lugar l{*lat, *lon, texto("DIRECCION"), texto("NOMBRE_SEDE"), texto("CIUDAD"), texto("lOCALIDAD")};
    if (l.localidad.empty()) l.localidad = texto("LOCALIDAD");
    return l;
}

// The match is exact, accents and capitals included: "Bogotá" gives 11001 while "Bogota" gives 0.
int codigoCiudad(const std::string& ciudad) {
    if (ciudad == "Bogotá") return 11001;
    if (ciudad == "Medellín") return 5001;
    return 0;
}

int codigoLocalidad(const std::string& localidad) {
    static const std::vector<std::pair<std::string, int>> conocidas = {
        {"Chapinero", 2}, {"Engativá", 10}, {"Laureles", 11}, {"Teusaquillo", 13}, {"El Poblado", 14}};
    for (const auto& [nombre, codigo] : conocidas)
        if (nombre == localidad) return codigo;
    return 0;
}

// The old rows are deleted before the new ones go in, so repeated saves leave two rows per person
// instead of piling up.
void guardarUbicaciones(store::Database& db, int64_t person, const Lugar& casa, const Lugar& frecuente) {
    auto drop = db.prepare("DELETE FROM ubicaciones WHERE codigo_persona = ?1");
    drop.bind(1, person);
    drop.step();
    for (const auto& [lugar, tipo] : {std::pair{casa, 3}, std::pair{frecuente, 4}}) {
        auto add = db.prepare(
            "INSERT INTO ubicaciones (codigo_persona, tipo, latitud, longitud, direccion, nombre_sede, ciudad, localidad) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        add.bind(1, person).bind(2, tipo).bind(3, lugar.latitud).bind(4, lugar.longitud).bind(5, lugar.direccion)
            .bind(6, lugar.sede).bind(7, lugar.ciudad).bind(8, lugar.localidad);
        add.step();
    }
    auto update = db.prepare(R"SQL(
        UPDATE personas SET direccion = ?1, direccion_alt = ?2, i_ciudad = ?3, c_locacion = ?4, i_barrio = ?5,
            c_barrio = ?6, i_locacion_frec = ?7, c_locacion_frec = ?8, i_barrio_frec = ?9, c_barrio_frec = ?10
        WHERE codigo_persona = ?11)SQL");
    // Names are stored next to their codes, so a city or district whose code is 0 can still be
    // told by its name.
    update.bind(1, casa.direccion).bind(2, frecuente.direccion).bind(3, codigoCiudad(casa.ciudad))
        .bind(4, casa.ciudad).bind(5, codigoLocalidad(casa.localidad)).bind(6, casa.localidad)
        .bind(7, codigoCiudad(frecuente.ciudad)).bind(8, frecuente.ciudad)
        .bind(9, codigoLocalidad(frecuente.localidad)).bind(10, frecuente.localidad).bind(11, person);
    update.step();
}

}  // namespace obrix::backend::routes
