/*
 * Writes bytes to a separate file and swaps it in for the target on commit. The constructor sets
 * exactly one of the two file objects, and the other methods branch on which one it is. Callers
 * open, write, then commit or cancel.
 */
#include "motor/files/replacing_file.h"

#include <cstdio>

namespace motor::files {

ReplacingFile::ReplacingFile(const QString& target, bool durable) : target_(target) {
    // The quick file lies in the target's own folder because a rename cannot cross file systems.
    if (durable) durable_ = std::make_unique<QSaveFile>(target);
    else quick_ = std::make_unique<QTemporaryFile>(target + QStringLiteral(".XXXXXX"));
}

bool ReplacingFile::open() {
    if (durable_) return durable_->open(QIODevice::WriteOnly);
    return quick_->open();
}

bool ReplacingFile::write(std::string_view bytes) {
    QIODevice* out = durable_ ? static_cast<QIODevice*>(durable_.get()) : quick_.get();
    return out->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

bool ReplacingFile::commit() {
    if (durable_) return durable_->commit();
    // Hands Qt's buffered bytes to the system, so a late write error stops the rename.
    if (!quick_->flush()) return false;
    // rename(2) replaces the target in one step (QFile::rename would refuse an existing one).
    const QByteArray from = QFile::encodeName(quick_->fileName());
    const QByteArray to = QFile::encodeName(target_);
    quick_->close();
    if (std::rename(from.constData(), to.constData()) != 0) return false;  // the temporary goes with quick_
    quick_->setAutoRemove(false);
    return true;
}

void ReplacingFile::cancel() {
    if (durable_) durable_->cancelWriting();
    else quick_->close();  // removed with quick_
}

}  // namespace motor::files
