#pragma once
// A file written whole and then put in place of the target at once: readers see the old content or
// the new one, and a cancelled write leaves the old file as it was. A durable one reaches the disk
// before it takes the target's place (QSaveFile); a throw-away one (a download into the temporary
// folder, fetched again when lost) skips that wait, which costs a disk flush per file.
// Engine-internal.
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <string_view>

namespace motor::files {

class ReplacingFile {
public:
    ReplacingFile(const QString& target, bool durable);
    bool open();
    bool write(std::string_view bytes);
    // Puts the written file in place; false (the target untouched) when it cannot.
    bool commit();
    void cancel();

private:
    QString target_;
    std::unique_ptr<QSaveFile> durable_;
    std::unique_ptr<QTemporaryFile> quick_;
};

}  // namespace motor::files
