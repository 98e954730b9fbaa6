// The app's own pictures through the engine: every one decodes, and contact sheets of them are
// saved in the test output folder so a person can look them over.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "motor/render/screenshot.h"
#include "motor/scene/display.h"
#include "tests/support/engine_fixture.h"

namespace display = motor::display;
using motor::Object;

namespace {

// Resource names ("Imagenes/navbar.png") of every picture shipped under the app folder.
std::vector<std::string> appImages() {
    const QString root = QStringLiteral(OBRIX_SOURCE_DIR "/app");
    std::vector<std::string> names;
    // A folder that doesn't exist yields no entries, so a tree without pictures gives an empty
    // list, and the test is then skipped.
    for (const char* folder : {"Imagenes", "Calendario/Imagenes"}) {
        QDirIterator it(root + QStringLiteral("/") + QString::fromLatin1(folder),
                        {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) names.push_back(QDir(root).relativeFilePath(it.next()).toStdString());
    }
    // Directory order isn't fixed; sorting keeps each picture in the same cell from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

constexpr int kColumns = 6;
constexpr int kRows = 8;
// Six columns and eight rows give 48 cells of 128 by 125 units; the height left over from 1024 is
// the 24 units above the first row.
constexpr double kCellWidth = 768.0 / kColumns;
constexpr double kCellHeight = 1000.0 / kRows;

// One page of the contact sheet: each picture fitted into its cell on a grey ground, named under it.
void buildPage(const std::vector<std::string>& names, size_t first) {
    Object page = display::newGroup();
    display::newRect(page, 384, 512, 768, 1024).setFill(motor::Color{0.85, 0.85, 0.85, 1});
    for (size_t i = first; i < std::min(names.size(), first + kColumns * kRows); ++i) {
        const size_t cell = i - first;
        // Cell 7 is column 1, row 1: its centre is at 1.5 * 128 = 192 and its top at 24 + 125 =
        // 149.
        const double cx = (static_cast<double>(cell % kColumns) + 0.5) * kCellWidth;
        const double top = 24 + static_cast<double>(cell / kColumns) * kCellHeight;
        const auto size = display::imageSize(names[i]);
        // A picture without a usable size leaves its cell empty but is still named, so the gap can
        // be traced.
        if (size && size->width > 0 && size->height > 0) {
            // Fits the picture into 116 by 95 units and keeps its proportions: 232 by 95 is
            // halved. The limit of 1 stops small pictures from being enlarged.
            const double k = std::min({(kCellWidth - 12) / size->width, (kCellHeight - 30) / size->height, 1.0});
            Object img = display::newImageRect(page, names[i], motor::Directory::Resource, size->width * k,
                                               size->height * k);
            img.setPosition(cx, top + (kCellHeight - 24) / 2);
        }
        display::TextOptions o;
        o.parent = page;
        // With no slash, find_last_of gives npos, which wraps to 0 when one is added, so the whole
        // name is kept.
        o.text = names[i].substr(names[i].find_last_of('/') + 1);
        o.font = "Ubuntu-R";
        o.fontSize = 10;
        o.x = cx;
        o.y = top + kCellHeight - 12;
        display::newText(o).setFill(motor::Color{0.1, 0.1, 0.1, 1});
    }
}

class AppImages : public obrix_test::EngineTest {
protected:
    void SetUp() override { startEngine("tablet"); }
};

TEST_F(AppImages, EveryPictureDecodesAndTheContactSheetsAreSaved) {
    const auto names = appImages();
    if (names.empty()) GTEST_SKIP() << "no pictures under app/Imagenes yet";
    std::vector<std::string> broken;
    for (const auto& n : names) {
        const auto size = display::imageSize(n);
        Object probe = display::newImage({}, n);
        if (!size || size->width <= 0 || size->height <= 0 || !probe) broken.push_back(n);
        probe.remove();
    }
    // The message is evaluated only on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(broken.empty()) << "does not decode: " << broken.front();

    const QString dir = QStringLiteral(OBRIX_TEST_OUTPUT_DIR "/screenshots");
    QDir().mkpath(dir);
    for (size_t first = 0, pageNo = 1; first < names.size(); first += kColumns * kRows, ++pageNo) {
        // Each page gets a fresh engine; otherwise the sheets would pile up on one stage.
        motor::shutdown();
        startEngine("tablet");
        buildPage(names, first);
        const auto png = motor::render::screenshotPng();
        // One page is enough to check that a second screenshot of an unchanged scene gives the
        // same bytes.
        if (pageNo == 1) {
            EXPECT_EQ(motor::render::screenshotPng(), png);
        }
        QFile out(dir + QStringLiteral("/app-images-%1.png").arg(pageNo));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size()));
    }
}

}  // namespace
