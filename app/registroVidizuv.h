#pragma once
// The three-step sign-up. Only its first page's entry exists here so far: until the wizard is in
// the app it opens a plainly marked stand-in whose arrow leads back to the welcome screen.
namespace registroVidizuv {

void primeraPantalla();

}  // namespace registroVidizuv
