#pragma once
// The end-of-shift clearance, "Paz y salvo": the worker accepts and sends the clearance document
// to the business of the shift, may read it first, and then rates the business. The screen has no
// way back: the worker leaves it only by accepting.
#include <optional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"

namespace pazysalvo {

// Draws the clearance for the shift; the state code is kept from an earlier opening when none is
// given.
void main(const std::string& codigoTurno, std::optional<std::string> estado = std::nullopt);

// The acceptance as sent: 6 for a shift in state "FE", 7 for any other.
PeticionServidor::Peticion FinalizarTurno(int tipoRespuesta);
int tipoRespuesta();

}  // namespace pazysalvo
