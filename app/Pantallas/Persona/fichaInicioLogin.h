#pragma once
// The welcome and sign-in screens.
namespace fichaInicioLogin {
void fichaLogin();
}  // namespace fichaInicioLogin
