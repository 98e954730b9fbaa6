#include "motor/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "motor/files/paths.h"
#include "motor/files/replacing_file.h"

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
    // The temporary folder holds what is fetched or made again when lost (flags, a picked photo's
    // copy): its files take the target's place without waiting for the disk, as downloads there do.
    const std::string temporary = directoryPath(Directory::Temporary) + "/";
    ReplacingFile file(qpath(path), path.rfind(temporary, 0) != 0);
    if (!file.open()) return false;
    if (!file.write(bytes)) {
        file.cancel();
        return false;
    }
    return file.commit();
}

bool makeDirectory(const std::string& path) { return QDir().mkpath(qpath(path)); }

}  // namespace motor::files
