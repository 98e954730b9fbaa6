/*
 * Keeps one random identifier per data folder, answering from a cached copy where it can and from
 * the saved file otherwise. The cache is keyed by the file's full path, and whatever is read must
 * pass the format check before it is used.
 */
#include "motor/device/install_id.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include "motor/files/paths.h"

namespace motor::device {
namespace {

bool wellFormed(const QByteArray& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

QByteArray freshId() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Four words of four bytes make 16 bytes, which toHex turns into the 32 lower-case digits that
    // wellFormed demands.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

}  // namespace

std::string dataFolder() {
    const QString documents = QString::fromStdString(files::directoryPath(Directory::Documents));
    return QFileInfo(documents).absolutePath().toStdString();
}

std::string installId() {
    static QString cachedFor;
    static std::string cached;
    const QString path = QString::fromStdString(dataFolder()) + QStringLiteral("/install-id");
    if (path == cachedFor && !cached.empty()) return cached;

    QByteArray id;
    if (QFile in(path); in.open(QIODevice::ReadOnly)) id = in.read(64).trimmed();
    if (!wellFormed(id)) {
        id = freshId();
        // Written whole or not at all, so a crash never leaves half an identifier behind.
        QSaveFile out(path);
        // When saving fails the new identifier still serves this process through the cache; the
        // next run finds no valid file and makes another.
        if (out.open(QIODevice::WriteOnly)) {
            out.write(id + '\n');
            out.commit();
        }
    }
    cachedFor = path;
    cached = id.toStdString();
    return cached;
}

}  // namespace motor::device
