// The older profile's pure parts: the summary's lines, the area rows, the stars, the price checks.
#include "PeticionServidor/lectura.h"
#include "Vista/input.h"
#include "contacto.h"
#include "motor/codec/numbers.h"

namespace contacto {

// Reads two independent blocks of the reply. Whatever is absent leaves its fields of Resumen at
// their defaults, so a missing block is not an error.
Resumen resumen(const motor::Json& r) {
    Resumen x;
    // A block without its first entry says no more than an absent one.
    const auto estudios = PeticionServidor::leerBloque(r, "ESTUDIOS");
    if (estudios) {
        const PeticionServidor::Columnas filas(*estudios, {"NIVEL_ACADEMICO"});
        if (!filas.empty()) {
            x.estudios = filas[0].texto("NIVEL_ACADEMICO");
            x.confirmacionEstudios = filas[0].texto("APROBADO");
            // Compared as text: 1 and "1" confirm, "1.0" does not.
            x.estudiosValidados = filas[0].texto("COD_APROB") == "1";
        }
    }
    const auto experiencia = PeticionServidor::leerBloque(r, "EXPERIENCIA");
    // Unlike the studies, experience has no approval code to compare: a present TIEMPO_EXPERIENCIA
    // is enough to mark it validated.
    if (experiencia && PeticionServidor::presente(*experiencia, "TIEMPO_EXPERIENCIA")) {
        x.experiencia = PeticionServidor::texto(*experiencia, "TIEMPO_EXPERIENCIA") + " años";
        x.confirmacionExperiencia = "Validado";
        x.experienciaValidada = true;
    }
    return x;
}

// Three names go in each of the first two rows and the rest in the third: 8 names give 3, 3 and 2,
// and 10 give 3, 3 and 4. No names give no rows.
std::vector<std::vector<std::string>> filasDeAreas(const std::vector<std::string>& nombres) {
    std::vector<std::vector<std::string>> filas;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::size_t fila = i < 3 ? 0 : i < 6 ? 1 : 2;
        // The index never skips a row, so this adds one row at a time and leaves no empty ones.
        if (filas.size() <= fila) filas.resize(fila + 1);
        filas[fila].push_back(nombres[i]);
    }
    return filas;
}

// Whole stars from 0 to 5, with the fraction dropped: 4.7 gives 4. Text that is no number, or a
// negative one, gives 0.
int estrellas(const std::string& calificacion) {
    const auto n = motor::codec::numberFromText(calificacion);
    if (!n || *n < 0) return 0;
    // The cap is tested before the cast, because converting a double too large for an int is
    // undefined.
    return *n >= 5 ? 5 : static_cast<int>(*n);
}

// Returns the alert to show, or nullopt when the price may be sent. 4499 is refused and 4500
// passes.
std::optional<std::string> precioRechazado(const std::string& precio) {
    if (precio.empty()) return "Debes indicar el precio por hora primero";
    const auto valor = input::enteroTecleado(precio);
    // The field's first text ("$11,000") or a decimal is no price typed.
    if (!valor) return "Debes indicar el precio por hora primero";
    if (*valor < 4500) return "El valor mínimo debe ser mayor a $4,500";
    return std::nullopt;
}

// The price travels as the typed text, not as the parsed number, so callers run precioRechazado
// first.
PeticionServidor::Peticion peticionPrecio(const std::string& precio, const std::string& codigoRol) {
    const auto aviso = PeticionServidor::Aviso::conFrase("No se ha podido realizar la solicitud");
    return {.ruta = "Persona/ActualizarValorHora",
            .campos = {{"valor_precio", precio}, {"codigo_rol_persona", codigoRol, true}},
            .estilo = PeticionServidor::Estilo::Error,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar el proceso"),
            .falloTransporte = aviso,
            .noJson = aviso};
}

}  // namespace contacto
