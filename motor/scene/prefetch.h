#pragma once
// Resource pictures decoded ahead, on helper threads, while the app is still starting: the first
// screen then finds its pictures ready instead of decoding them one after the other. What is
// drawn does not change; a name that no screen uses later only costs its decoding. Sanitizer
// builds decode on the spot (see prefetch.cpp).
#include <string>
#include <vector>

namespace motor::display {

// Resource names, as newImage takes them ("Imagenes/..."). Asking again for a name asked for before
// does nothing. Asked before the application object exists, JPEG photos start decoding at once
// (libjpeg needs nothing of Qt) and the other pictures when the application object is made.
void prefetch(const std::vector<std::string>& resourceNames);

}  // namespace motor::display
