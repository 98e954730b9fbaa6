#pragma once
// The shift detail as the earlier screens read it: the same reply as the live detail's, read by
// its older keys (DATOS_NEGOCIO, DATOS_PRICING, OBSERVACIONES_TURNO, DOCUMENTOS, TAREAS_TURNO and
// a few keys at the top). Every accessor reads an absent key as absent; numbers may come as
// numbers or numeric texts.
#include <optional>
#include <string>
#include <vector>

#include "filesqlite/filesqlite.h"
#include "motor/codec/json.h"

namespace resultados_descripcion {

// A document row of the confirmed shift's documents card.
struct DocumentoTurno {
    std::string nombre;  // the row's text
    std::string ruta;    // under the server's base address
};

struct TurnoDetalleAnterior {
    motor::Json datos;

    // A key of one of the blocks; absent when the block or the key is.
    std::optional<std::string> leerTexto(const char* bloque, const char* clave) const;
    std::optional<double> leerNumero(const char* bloque, const char* clave) const;
    // As drawn: "" when absent.
    std::string texto(const char* bloque, const char* clave) const;
    // A key at the top of the record, as drawn.
    std::string texto(const char* clave) const;

    // The action set; 0 (no button) for any value that is not a whole number from 1 to 5.
    int boton() const;
    // ESTADO_SERVICIO of DATOS_NEGOCIO: the state code, "" when absent.
    std::string estado() const;
    // "avatar_" + this: TIPO_NEGOCIO when it is one of the four pictures, else "Restaurante".
    std::string avatar() const;
    // The task texts of TAREAS_TURNO in order; none when the block or its list is missing.
    std::vector<std::string> tareas() const;
    // The rows of the documents whose flag is the number 1 (a text "1" is not), in card order.
    std::vector<DocumentoTurno> documentos() const;
    // VALOR_HORA x HORAS_TOTALES, a value that is not a number counting 0.
    double total() const;
    // The row kept for an offline start: absent values stored as "", an empty or missing
    // OBSERVACIONES as one blank.
    filesqlite::DatosServicio filaCache() const;
};

// The record of a decoded reply; none when the reply is not a JSON object.
std::optional<TurnoDetalleAnterior> leerTurnoDetalleAnterior(const motor::Json& respuesta);

// The header's state label.
struct EtiquetaEstado {
    enum class Color { Negro, Verde, Rojo };
    std::string texto;
    Color color = Color::Negro;
    bool codigo = false;    // the activation code goes into the code row
    bool sos = false;       // the incident button shows
    bool reportes = false;  // position reports start
};
// By the tab first (0 requests, 1 on hold, any other confirmed), then by the state code where it
// names one; BOTON 5 turns a running shift's label into "Finalizado".
EtiquetaEstado etiquetaEstado(int tab, const std::string& estado, int boton);

}  // namespace resultados_descripcion
