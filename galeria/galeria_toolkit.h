#pragma once
// The toolkit gallery: a sample of every member of the app's drawing vocabulary on one scroll
// view, each labelled with its name: the text factory with every size code, colour and font and
// the fixed-style texts; the text, image and tab buttons; field frames; icons of each sizing kind;
// shapes; star rows; the title bar, banner and backgrounds; panels; the photo cache's circles and
// frames; the form inputs; the loading overlay and the one-button alert; the common properties'
// builders and the money formatter.
#include <string>

namespace galeria_toolkit {

inline const std::string kIdVista = "galeria-toolkit";
inline const std::string kIdBotonCarga = "galeria-carga";
// The person and business code of the sample photos, and the code of a photo the device lacks.
inline constexpr int kCodigoFoto = 900;
inline constexpr int kCodigoSinFoto = 901;
// The form variable the selectable star row writes.
inline const std::string kVariableEstrellas = "galeria_estrellas";
// How long the loading overlay stays up once asked for.
inline constexpr double kCargaMs = 3000;

// Builds the gallery in one group on top of whatever shows; a gallery already up is replaced.
// The sample photos are written into the documents folder first when they are not there.
void main();
void destroyInterface();
bool visible();

}  // namespace galeria_toolkit
