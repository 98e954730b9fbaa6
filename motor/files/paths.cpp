/*
 * Resolves the app's folders from one shared pair of roots. The data root is settled on first
 * need, when a default is chosen if none was set and the writable subfolders are created; setting
 * a new root repeats that work at once. The resource root is only stored.
 */
#include "motor/files/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace motor::files {
namespace {
struct Roots {
    QString data;
    QString resource = QStringLiteral(OBRIX_RESOURCE_DIR);
    bool ready = false;
};
Roots& roots() {
    static Roots r;
    return r;
}
void ensure() {
    auto& r = roots();
    if (r.ready) return;
    // A root set earlier is kept. An empty one given to setDataRoot also lands here and gets the
    // default.
    if (r.data.isEmpty()) {
        r.data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (r.data.isEmpty()) r.data = QDir::homePath() + QStringLiteral("/.obrix");
    }
    QDir().mkpath(r.data + QStringLiteral("/documents"));
    QDir().mkpath(r.data + QStringLiteral("/temporary"));
    r.ready = true;
}
}  // namespace

void setDataRoot(const std::string& root) {
    roots().data = QString::fromStdString(root);
    // Without this, ensure would return early and the new root's folders would not be created.
    roots().ready = false;
    ensure();
}

void setResourceRoot(const std::string& root) { roots().resource = QString::fromStdString(root); }

std::string directoryPath(Directory dir) {
    ensure();
    switch (dir) {
        case Directory::Resource: return roots().resource.toStdString();
        case Directory::Documents: return (roots().data + QStringLiteral("/documents")).toStdString();
        case Directory::Temporary: return (roots().data + QStringLiteral("/temporary")).toStdString();
    }
    return {};
}

std::string pathFor(const std::string& name, Directory dir) { return directoryPath(dir) + "/" + name; }

// Joining "/data//" and "/a.jpg" gives "/data/a.jpg". A folder of "/" keeps its only slash, and an
// empty folder returns the name untouched.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::size_t skip = 0;
    while (skip < name.size() && name[skip] == '/') ++skip;
    if (path != "/") path += '/';
    return path + name.substr(skip);
}

}  // namespace motor::files
