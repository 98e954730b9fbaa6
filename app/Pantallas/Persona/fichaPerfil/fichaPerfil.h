#pragma once
// The profile hub "Perfil Vidizuv": the signed-in worker's profile as businesses see it, drawn
// from the local copy of the record and the home's fields, leading to every editor of it. It
// opens as a new screen after the caller has removed its own; its overlays (the whole
// description, the work documents) lie over it and remove only themselves.
#include <string>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace fichaPerfil {

void fichaDePerfil();
void destroyInterface();
bool visible();

// The overlays over the hub.
void VisualizarPerfil();
void VisualizarDocumentos(const motor::Json& bloque);
// The document viewer over the current screen.
void VerDocumento(const std::string& url);

// Touch-handler builders of the hub's controls. A touch that moves beyond the drag threshold
// belongs to the hub's scroll view and fires nothing.
motor::TouchListener redireccionPerfil(motor::Object grupo, accionNavegacion accion);  // close and open
motor::TouchListener redireccionPerfilSinEliminar(accionNavegacion accion);          // open over
motor::TouchListener EliminarGrupo(motor::Object grupo);                             // close an overlay

// The reply of the areas refresh: refills AREAS_PERSONA when the reply lists areas.
void networkExpEstArea(const PeticionServidor::Respuesta& respuesta);

// The description as the hub previews it: whole up to 180 bytes, else its first 180 bytes (cut
// back to the last whole character) followed by "...Ver más".
std::string vistaPrevia(const std::string& descripcion);

}  // namespace fichaPerfil
