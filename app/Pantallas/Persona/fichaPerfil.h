#pragma once
// The profile hub. It opens as a new screen after the caller has removed its own.
namespace fichaPerfil {
void fichaDePerfil();
}  // namespace fichaPerfil
