#pragma once
// JPEG pictures decoded by libjpeg straight into the scene's pixel format. Engine-internal.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace motor::detail {

// The photo in `bytes` as an opaque RGB32 image; a null image when the bytes are not a JPEG that
// decodes. nullopt for a JPEG this path leaves to Qt's decoder (CMYK and YCCK colour). Uses no
// Qt plugin, so it is safe on any thread, even before the application object exists.
std::optional<QImage> decodeJpeg(const QByteArray& bytes);

}  // namespace motor::detail
