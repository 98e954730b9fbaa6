#pragma once
// The home's counters (emergency state, notification count, hours worked) and the emergency
// switch. The home draws them in their first state (switch off, badge hidden, hours "0") and calls
// buscar_actividad once a record is drawn; the replies write into the home as currently drawn, so
// a reply that arrives after the home was redrawn or left changes only the module's fields.
#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/object.h"

namespace menu_trab_prin {

// Called once a record is drawn, except when the record names a shift in progress.
void buscar_actividad();

// The three requests and their replies.
void networkListenerdisponibilidad(const PeticionServidor::Respuesta& respuesta);
void cantidad_n();
void networkListenernotificaciones(const PeticionServidor::Respuesta& respuesta);
void busqueda_horas();
void NlBuscarHistorial2(const PeticionServidor::Respuesta& respuesta);

// The bell's swing: seven swings, then at rest tilted 35 degrees with the badge upright.
void Animacion();
void GIRAR_IZQUIERDA();
void GIRAR_DERECHA();

// The emergency switch's touch handler (acts on release).
bool cambiar_estado(const motor::TouchEvent& event);
// Sends the switch-off of the active emergency availability.
void borrar_estado();
void networkListenereliminarhorario(const PeticionServidor::Respuesta& respuesta);

// The unseen count from the server's count and the stored seen count of `codigoPersona`: the
// difference when the server has more; nullopt with `animar` false when it has not; nullopt with
// `animar` true when no seen count of that person is stored.
struct Insignia {
    std::optional<int> cantidad;
    bool animar = false;
};
Insignia insigniaPara(int cantidadServidor, const std::string& codigoPersona);

// The bell's number text of the last animation (tests, automation); a null handle when none.
motor::Object numeroCampana();

}  // namespace menu_trab_prin
