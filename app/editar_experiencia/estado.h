#pragma once
// What the editor's files share: the screen, its lists and the form open over them.
#include <string>
#include <vector>

#include "Vista/pantalla.h"
#include "actualizar_datos/campo_etiqueta.h"
#include "editar_experiencia/editar_experiencia.h"
#include "motor/widgets/scroll_view.h"

namespace editar_experiencia::estado {

inline pantalla::Pantalla pantallaEditor{"editar_experiencia"};
// The form's bar lies over the editor's own, in a group of its own.
inline pantalla::Pantalla barraFormulario{"formulario_editar_experiencia"};

inline std::string codigoPersona;
inline std::string codigoRol;
inline motor::widgets::ScrollView vista;
inline motor::Object contenidoListas;  // the two cards
inline motor::Object flechaRegresar;   // the back arrow and its touch area, which slide out
inline motor::Object areaRegresar;
inline std::vector<Fila> estudios;
inline std::vector<Fila> experiencia;

// Draws the two cards from the rows held.
void dibujarListas();
// The add links.
void formulario_estudio();
void formulario_experiencia();
// Closes an open form (with its bar), leaving the lists in place.
void cerrarFormulario();

}  // namespace editar_experiencia::estado
