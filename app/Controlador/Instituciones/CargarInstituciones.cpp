/*
 * Searches institutions on the server and turns the reply into selectable rows. main hands
 * busqueda::buscar the request from peticion and a callback that draws what filas reads out of the
 * reply. The results group is kept in a file-wide handle, so quitarResultados can remove it from
 * outside a search.
 */
#include "Controlador/Instituciones/CargarInstituciones.h"

#include "PeticionServidor/lectura.h"
#include "Vista/busqueda.h"
#include "busquedaInstitucion.h"

namespace CargarInstituciones {
namespace {
motor::Object resultados;

double conteo(const motor::Json& r) { return PeticionServidor::leerNumero(r, "tam").value_or(0); }
}  // namespace

std::string mayusculas(const std::string& texto) {
    std::string t = texto;
    // Works byte by byte, and the bytes of a UTF-8 accented letter fall outside a to z, so
    // "Bogotá" becomes "BOGOTá".
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

std::vector<Institucion> filas(const motor::Json& r) {
    std::vector<Institucion> lista;
    // A `tam` that is missing, not a number, zero or negative yields an empty list before any
    // column is read.
    if (conteo(r) <= 0) return lista;
    for (const PeticionServidor::Fila& f : PeticionServidor::Columnas(r, {"idInstitucion", "NombreInstitucion"}, "tam"))
        lista.push_back({f.texto("idInstitucion"), mayusculas(f.texto("NombreInstitucion"))});
    return lista;
}

PeticionServidor::Peticion peticion(const std::string& texto) {
    return {.ruta = "InstitucionEducativa/ConsultarInstituciones",
            .campos = {{"NombreInstitucion", texto}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda", "Busqueda"),
            .falloTransporte = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización"),
            .noJson = PeticionServidor::Aviso::conTexto("No ha sido posible realizar la búsqueda, intentalo nuevamente")};
}

void main(const std::string& texto, const controlBotones::DestinoBusqueda& destino) {
    const motor::widgets::ScrollView lista = busquedaInstitucion::lista();
    // The list and the destination are captured by value because the callback runs with the reply,
    // when main's own arguments may be gone. The raised name is both the row's label and the name
    // given to the selection listener.
    busqueda::buscar(lista, resultados, peticion(texto), [lista, destino](const motor::Json& r, motor::Object grupo) {
        std::vector<busqueda::Resultado> dibujadas;
        for (const Institucion& i : filas(r))
            dibujadas.push_back({i.nombre, controlBotones::InstitucionSeleccionada(lista, grupo, i.nombre, i.codigo, destino)});
        return dibujadas;
    }, 20);
}

void quitarResultados() { resultados.remove(); }

}  // namespace CargarInstituciones
