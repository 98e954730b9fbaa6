#pragma once
// The shift detail "Detalle de turno": one shift (or, in mode 2, an offer) with its seven
// sections, the overlays its rows open (map, tasks, policies, documents), the buttons of the
// action set the server names and the incident button.
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"
#include "motor/codec/json.h"

namespace fichaDetalleTurno {

// Opens the detail. code, area and back target are kept for later openings: an empty one keeps
// the value given before. mode 2 opens an offer; any other value, or none, a shift.
void fichaDeBusqueda(const std::string& codigo, const std::string& area, accionNavegacion volver = {},
                     std::optional<int> modo = std::nullopt);
void destroyInterface();
bool visible();

// The overlays, each over the detail and removed by its own back arrow.
void VisualizarUbicacion(const motor::Json& ubicacion);
void VisualizarTareas(const motor::Json& tareas);
void VisualizarPoliticaRotura(const std::string& politica);
void VisualizarPoliticaPropina(const std::string& politica);
void VisualizarDocumentos(const motor::Json& documentos);
// Opens the document viewer on a full address.
void VerDocumento(const std::string& direccion);

}  // namespace fichaDetalleTurno
