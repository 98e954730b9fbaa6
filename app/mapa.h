#pragma once
// An earlier map view "mapa" that shows the device's position with one marker. Nothing opens it
// and it has no way out of its own.
namespace mapa {

void main();

}  // namespace mapa
