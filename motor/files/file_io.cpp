#include "motor/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace motor::files {
namespace {
QString qpath(const std::string& path) { return QString::fromStdString(path); }
}  // namespace

bool exists(const std::string& path) {
    const QFileInfo info(qpath(path));
    return info.exists() && info.isFile();
}

bool remove(const std::string& path) {
    const QString p = qpath(path);
    QFileInfo info(p);
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isDir()) return false;
    return QFile::remove(p);
}

std::optional<std::string> readBytes(const std::string& path) {
    QFile file(qpath(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return data.toStdString();
}

bool writeAtomic(const std::string& path, std::string_view bytes) {
    QSaveFile file(qpath(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool makeDirectory(const std::string& path) { return QDir().mkpath(qpath(path)); }

}  // namespace motor::files
