#include "motor/render/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace motor::fonts {
namespace {
bool loaded = false;
QString ubuntuFamily;
}  // namespace

void ensureLoaded() {
    if (loaded) return;
    loaded = true;
    const QString dir = QStringLiteral(OBRIX_FONT_DIR);
    for (const char* file : {"Ubuntu_300Light.ttf", "Ubuntu_400Regular.ttf", "Ubuntu_500Medium.ttf", "Ubuntu_700Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(dir + QStringLiteral("/") + QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) ubuntuFamily = families.first();
    }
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
