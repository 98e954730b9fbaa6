#include "motor/modules/module_loader.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace motor::modules {
namespace {

struct Loaded {
    std::unique_ptr<QLibrary> library;  // null when no candidate loaded
};

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::map<std::string, Loaded>& loadedModules() {
    static std::map<std::string, Loaded> modules;
    return modules;
}

// Set by tests; empty: the build's module folder, then the binary's.
QString& testFolder() {
    static QString folder;
    return folder;
}

QStringList candidates(const char* name) {
    const QString file = QStringLiteral("libmotor_") + QString::fromUtf8(name) + QStringLiteral(".so");
    if (!testFolder().isEmpty()) return {testFolder() + QLatin1Char('/') + file};
    QStringList paths;
#ifdef MOTOR_MODULE_DIR
    paths << QStringLiteral(MOTOR_MODULE_DIR "/") + file;
#endif
    // The binary's folder as the application object gives it, read here without one: a module
    // may load on another thread before that object exists.
    paths << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/') + file;
    return paths;
}

// Called with the guard held. A failed load is remembered too: one attempt per process.
Loaded& load(const char* name) {
    auto [it, inserted] = loadedModules().try_emplace(name);
    if (!inserted) return it->second;
    for (const QString& path : candidates(name)) {
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load()) continue;
        it->second.library = std::move(library);
        break;
    }
    return it->second;
}

}  // namespace

EntryPoint entryPoint(const char* name, const char* symbol) {
    std::lock_guard lock(guard());
    Loaded& module = load(name);
    if (!module.library) return nullptr;
    return module.library->resolve(symbol);
}

bool isLoaded(const char* name) {
    std::lock_guard lock(guard());
    auto it = loadedModules().find(name);
    return it != loadedModules().end() && it->second.library != nullptr;
}

void lookIn(const std::string& folder) {
    std::lock_guard lock(guard());
    testFolder() = QString::fromStdString(folder);
}

}  // namespace motor::modules
