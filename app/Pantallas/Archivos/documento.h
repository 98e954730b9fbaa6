#pragma once
// The document viewer "Documentos": one server document in an in-app web view, opened over the
// current screen (which stays underneath, untouched), with a reload, a link that opens the
// document outside the app, and "volver".
#include <string>

namespace documento {

// Opens the viewer for the document's full address (server base, "/", the path as listed). With
// `compacto` the web view is half the visible height high and the download link is left out.
void pantallaDocumento(const std::string& direccion, bool compacto = false);

// What the web view loads for an address: a ".pdf" through the online document viewer (the
// `viewer.documents` setting, asked with url=<address>&embedded=true), anything else directly.
std::string direccionCargada(const std::string& direccion);
// The online viewer's address for a document. The document's address is percent-encoded except
// for unreserved characters, ":" and "/", so an ordinary address goes out byte for byte while a
// "&", "#", "?", "+", "%" or space in a server path cannot rewrite the viewer's own query.
std::string direccionVisor(const std::string& direccion);

// Removes the viewer; harmless when it is not open.
void cerrar();

}  // namespace documento
