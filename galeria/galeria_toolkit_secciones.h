#pragma once
// The sections of the toolkit gallery, each drawn at the sheet's cursor, which it leaves below
// itself. Internal to the gallery.
#include "galeria/hoja_galeria.h"

namespace galeria_toolkit::secciones {

using hoja_galeria::Hoja;

void textosPorCodigo(Hoja& h);
void textosPorColor(Hoja& h);
void textosPorFuente(Hoja& h);
void textosDeEstiloFijo(Hoja& h);

void botonesDeTexto(Hoja& h);
void botonesDeImagen(Hoja& h);
void pestanas(Hoja& h);
void marcosDeCampo(Hoja& h);

void iconos(Hoja& h);
void formas(Hoja& h);
void estrellas(Hoja& h);

void marcoDePantalla(Hoja& h);
void paneles(Hoja& h);
void fotos(Hoja& h);
void entradas(Hoja& h);
void cargaYAlerta(Hoja& h);
void propiedadesYDinero(Hoja& h);
void componentes(Hoja& h);
void disponibilidad(Hoja& h);

// A dark strip across the samples, from top to top + alto, for white texts and shapes.
void fondoOscuro(const Hoja& h, double arriba, double alto);
// The status line of a section: the sample's handlers write what the last touch did into it.
motor::Object lineaDeEstado(Hoja& h, const std::string& inicial);

}  // namespace galeria_toolkit::secciones
