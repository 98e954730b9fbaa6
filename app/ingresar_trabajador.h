#pragma once
// What remains in use of the older sign-in module: the photo-refresh mark. While it is 1 the next
// drawing of the home downloads the worker's photo again; the home sets it to 0, sign-out to 1.
namespace ingresar_trabajador {
extern int ingreso;
}  // namespace ingresar_trabajador
