/*
 * Searches places of one type on the server and lists the matches for picking. main passes buscar
 * the request and a callback; the callback runs filas over the reply and pairs each place's name
 * with the listener that hands it to the form. The results handle is shared by main and
 * quitarResultados, so the rows can be taken away without a new search.
 */
#include "Controlador/Locaciones/CargarLocaciones.h"

#include "PeticionServidor/lectura.h"
#include "Vista/busqueda.h"
#include "busquedaLocalidad.h"

namespace CargarLocaciones {
namespace {
motor::Object resultados;

// The server's count, as a number; a count that is no number lists nothing.
double conteo(const motor::Json& r) { return PeticionServidor::leerNumero(r, "tam").value_or(0); }
}  // namespace

std::vector<Locacion> filas(const motor::Json& r) {
    std::vector<Locacion> lista;
    // Without a positive count no column is read and the search lists nothing.
    if (conteo(r) <= 0) return lista;
    for (const PeticionServidor::Fila& f : PeticionServidor::Columnas(r, {"IdLocacion", "NombreLocacion"}, "tam")) {
        // Compared as the text it is: this place is never offered.
        if (f.texto("IdLocacion") == "11229") continue;
        // The list can be shorter than the server's count: a `tam` of 3 with one excluded place
        // gives two rows, so callers must go by the list's size.
        lista.push_back({f.texto("IdLocacion"), f.texto("NombreLocacion")});
    }
    return lista;
}

PeticionServidor::Peticion peticion(const std::string& texto, int tipoLocacion) {
    return {.ruta = "Locacion/ConsultarLocaciones",
            .campos = {{"NombreLocacion", texto}, {"tipoLocacion", std::to_string(tipoLocacion)}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización", "Actualización"),
            .falloTransporte = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización"),
            .noJson = PeticionServidor::Aviso::conTexto("No ha sido posible realizar la actualización, intentalo nuevamente")};
}

// `tipoLocacion` only shapes the request; the reply's rows are not filtered by type here.
void main(const std::string& texto, int tipoLocacion, const controlBotones::DestinoBusqueda& destino) {
    const motor::widgets::ScrollView lista = busquedaLocalidad::lista();
    // Captured by value, since the reply can come after main has returned and its reference
    // arguments have ended.
    busqueda::buscar(lista, resultados, peticion(texto, tipoLocacion), [lista, destino](const motor::Json& r, motor::Object grupo) {
        std::vector<busqueda::Resultado> dibujadas;
        for (const Locacion& l : filas(r))
            dibujadas.push_back({l.nombre, controlBotones::LocacionSeleccionada(lista, grupo, l.nombre, l.codigo, destino)});
        return dibujadas;
    }, 25);
}

void quitarResultados() { resultados.remove(); }

}  // namespace CargarLocaciones
