#pragma once
// Decoding pictures for the scene, and the resource pictures decoded ahead of their first use.
// Engine-internal.
#include <QImage>
#include <QString>
#include <optional>

namespace motor::detail {

// The picture in the file, premultiplied; a null image when it is missing or does not decode.
// Safe on any thread.
QImage decodePicture(const QString& path);

// Whether the file's first bytes announce a JPEG photo.
bool announcesJpeg(const QString& path);
// The photo decoded by libjpeg alone, premultiplied: what may decode before the application object
// exists (Qt's decoders are plugins it finds). A null image when the file is missing; none when
// libjpeg leaves it to Qt's decoder (CMYK, or not a JPEG at all).
std::optional<QImage> decodePhotoWithoutPlugins(const QString& path);

// The picture decoded ahead for this resource path (waiting for it when its decoding is still
// under way), handed over once; none when it was not asked for ahead or was left to the spot.
std::optional<QImage> takePrefetched(const QString& path);

// Starts the pictures asked for ahead before the application object existed whose decoding needs
// Qt's decoders; the application object's constructor calls it.
void prefetchWaitingForApplication();

}  // namespace motor::detail
