/*
 * Copies a file into the configured folder, creating the folder if needed and numbering the name
 * until it is free.
 */
#include "motor/media/photo_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "motor/settings/settings.h"

namespace motor::media {

std::optional<std::string> saveToPhotoLibrary(const std::string& file) {
    const QString folder = QString::fromStdString(settings::get("media.library"));
    if (folder.isEmpty()) return std::nullopt;
    const QFileInfo source(QString::fromStdString(file));
    if (!source.isFile() || !QDir().mkpath(folder)) return std::nullopt;

    // Never replaces a photo already in the library.
    const QDir dir(folder);
    QString target = dir.filePath(source.fileName());
    for (int n = 1; QFileInfo::exists(target); ++n) {
        // The name is split at its first dot, so a taken "trip.old.jpg" becomes "trip-1.old.jpg".
        const QString suffix = source.completeSuffix().isEmpty() ? QString() : QStringLiteral(".") + source.completeSuffix();
        target = dir.filePath(source.baseName() + QStringLiteral("-%1").arg(n) + suffix);
    }
    // QFile::copy refuses an existing target, so a file that appears after the loop makes the copy
    // fail and is not overwritten.
    if (!QFile::copy(source.absoluteFilePath(), target)) return std::nullopt;
    return target.toStdString();
}

}  // namespace motor::media
