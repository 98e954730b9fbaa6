#include "motor/scene/image_decode.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include "motor/scene/jpeg_decode.h"

namespace motor::detail {
namespace {

// The format a picture's first bytes announce (its content decides, never its name); empty for
// any other, which every decoder is then asked about. Naming it spares loading the other formats'
// decoders at the first picture (the SVG one brings a library of its own).
QByteArray announcedFormat(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff")) return QByteArrayLiteral("jpeg");
    return {};
}

// Qt's decoders, chosen by the announced format (asked of all of them when there is none).
QImage decodeWithQt(QIODevice& device, const QByteArray& format) {
    QImageReader reader(&device, format);
    if (format.isEmpty()) reader.setDecideFormatFromContent(true);
    else reader.setAutoDetectImageFormat(false);  // else every decoder is loaded to be asked first
    // JPEG's fast inverse transform, as the engine's own JPEG path decodes.
    if (format == "jpeg") reader.setQuality(49);
    QImage img;
    if (!reader.read(&img)) return {};
    return img;
}

// In place: an opaque photo (RGB32) only changes its tag, without a copy of its pixels.
void premultiply(QImage& img) { img.convertTo(QImage::Format_ARGB32_Premultiplied); }

}  // namespace

bool announcesJpeg(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && announcedFormat(file.peek(8)) == "jpeg";
}

std::optional<QImage> decodePhotoWithoutPlugins(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    auto img = decodeJpeg(file.readAll());
    if (img) premultiply(*img);
    return img;
}

QImage decodePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = announcedFormat(file.peek(8));
    QImage img;
    if (format == "jpeg") {
        // Photos go to libjpeg directly: no plugin to look up and load, and the pixels come out
        // in the scene's format. The few it leaves (CMYK) go to Qt's decoder.
        const QByteArray bytes = file.readAll();
        if (auto decoded = decodeJpeg(bytes)) {
            img = std::move(*decoded);
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            img = decodeWithQt(buffer, format);
        }
    } else {
        img = decodeWithQt(file, format);
    }
    if (img.isNull()) return {};
    premultiply(img);
    return img;
}

}  // namespace motor::detail
