#pragma once
// Incoming push notifications. Each remote notification is shown in an alert with its title and
// body, marks the worker's record for reloading from the server and, while the home is the
// current screen, draws the home anew. Registration events and local notifications change
// nothing. The app sends nothing to a push service itself.
#include <optional>
#include <string>

#include "motor/push/push.h"

namespace pushwoosh {

// Last in the start-up sequence: the notification the app was launched with, if any, is handled
// at once, then listenerNotificacion is installed for the rest of the run (a second call
// replaces it). The application code is kept and not used.
void registerForPushNotifications(const std::string& codigoAplicacion,
                                  const std::optional<motor::push::Event>& notificacionDeArranque);

// The handling of one notification event.
void listenerNotificacion(const motor::push::Event& evento);

// The title and the body as the platform's event holds them: the alert part on iOS, the data
// payload on Android; "" for a part that is absent.
struct Textos {
    std::string titulo;
    std::string cuerpo;
};
Textos textosDe(const motor::push::Event& evento);

}  // namespace pushwoosh
