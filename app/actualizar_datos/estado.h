#pragma once
// What the editor's files share: the screen, its form's inputs and its proof rows.
#include <string>

#include "Vista/pantalla.h"
#include "actualizar_datos/campo_etiqueta.h"
#include "motor/widgets/scroll_view.h"

namespace actualizar_datos::estado {

inline pantalla::Pantalla pantallaIdentidad{"actualizar_datos"};
inline std::string codigo_persona;

struct Formulario {
    motor::widgets::ScrollView scroll;
    Campo primerNombre, segundoNombre, primerApellido, segundoApellido, numeroDocumento, dia, mes, anio, correo,
        telefono, perfil;
    motor::Object etiquetaTipo;         // the drop-down's label
    motor::Object debajoDelTipo;        // the part of the form that slides under the open list
    motor::Object botonSalud, botonRut; // "Subir documento"
    motor::Object filaSalud, filaRut;   // the proof rows over them
    double ySalud = 0, yRut = 0;        // where the buttons stand in their group
};
inline Formulario form;

// Draws the form into the scroll view.
void formulario(motor::Object grupo);
// The document-type options, id and name.
const char* nombreTipo(const std::string& id);
// The proof row over its button ("Salud" or "Rut").
void cargo_foto(const std::string& documento);
// The local file of a proof, "" when the person code is not plain digits.
std::string archivoComprobante(const std::string& documento);
motor::TouchListener subir_documento(const std::string& documento);

}  // namespace actualizar_datos::estado
