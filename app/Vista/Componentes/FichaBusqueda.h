#pragma once
#include <cstddef>

#include "motor/codec/json.h"
#include "motor/widgets/scroll_view.h"

namespace componente {

// Row i of the offers (the column-wise POSTULACION) as a card whose top edge is at y, centred on
// x, width wide: the business avatar with the business's stars, the area, the type of business,
// the date with the start and end times, "Valor por hora: $" with the value in thousands, and the
// arrow "icono_cambiar". A touch area over the whole card, its id the row's index, carries the
// offers list's handler (ofertas::InformacionPostulacion). Returns the card's bottom edge.
double FichaBusqueda(const motor::Json& ofertas, double x, double y, double width, motor::widgets::ScrollView vista,
                     std::size_t i);

}  // namespace componente
