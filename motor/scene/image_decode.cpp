#include "motor/scene/image_decode.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace motor::detail {
namespace {

// The format a picture's first bytes announce (its content decides, never its name); empty for
// any other, which every decoder is then asked about. Naming it spares loading the other formats'
// decoders at the first picture (the SVG one brings a library of its own).
QByteArray announcedFormat(QIODevice& file) {
    const QByteArray head = file.peek(8);
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff")) return QByteArrayLiteral("jpeg");
    return {};
}

}  // namespace

QImage decodePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = announcedFormat(file);
    QImageReader reader(&file, format);
    if (format.isEmpty()) reader.setDecideFormatFromContent(true);
    else reader.setAutoDetectImageFormat(false);  // else every decoder is loaded to be asked first
    // JPEG's fast inverse transform: the splash's 764 x 1028 background decodes in about two
    // thirds of the time (its first frame waits for it), with differences of a level or two in
    // a colour channel that a phone's screen does not show.
    if (format == "jpeg") reader.setQuality(49);
    QImage img;
    if (!reader.read(&img)) return {};
    // In place: an opaque photo (RGB32) only changes its tag, without a copy of its pixels.
    img.convertTo(QImage::Format_ARGB32_Premultiplied);
    return img;
}

}  // namespace motor::detail
