#include "motor/render/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <future>

namespace motor::fonts {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// As with pictures decoded ahead: the leak checker misreads the thread storage libraries get on a
// helper thread.
constexpr bool kRegisterAhead = false;
#else
constexpr bool kRegisterAhead = true;
#endif

bool loaded = false;
QString ubuntuFamily;
std::shared_future<QString> ahead;  // the family, once the helper thread has registered the faces

// Qt's font database is thread-safe; the family of the registered faces.
QString registerFaces() {
    QString family;
    const QString dir = QStringLiteral(OBRIX_FONT_DIR);
    for (const char* file : {"Ubuntu_300Light.ttf", "Ubuntu_400Regular.ttf", "Ubuntu_500Medium.ttf", "Ubuntu_700Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(dir + QStringLiteral("/") + QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) family = families.first();
    }
    return family;
}

// The font database goes with the application object: the helper thread must be done by then.
void finishRegistering() {
    if (ahead.valid()) ahead.wait();
}

}  // namespace

void registerAhead() {
    if (!kRegisterAhead || loaded || ahead.valid() || !QCoreApplication::instance()) return;
    ahead = std::async(std::launch::async, registerFaces).share();
    qAddPostRoutine(finishRegistering);
}

void ensureLoaded() {
    if (loaded) return;
    loaded = true;
    ubuntuFamily = ahead.valid() ? ahead.get() : registerFaces();
}

QFont fontFor(const std::string& name, int pixelSize) {
    ensureLoaded();
    QFont f;
    int weight = -1;
    if (name == "Ubuntu-R") weight = QFont::Normal;
    else if (name == "Ubuntu-M") weight = QFont::Medium;
    else if (name == "Ubuntu-B") weight = QFont::Bold;
    else if (name == "Ubuntu-L") weight = QFont::Light;
    if (weight >= 0 && !ubuntuFamily.isEmpty()) {
        f = QFont(ubuntuFamily);
        f.setWeight(static_cast<QFont::Weight>(weight));
    } else {
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    }
    f.setPixelSize(pixelSize);
    // Unhinted outlines scale linearly, so one reference layout serves every size exactly.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

}  // namespace motor::fonts
