// Pictures as the scene decodes them: the first bytes choose the decoder whatever the file is
// called, a picture decoded ahead is the very one decoded on the spot, and the decoded pictures
// kept are those shown plus a bounded few no object shows any more.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "motor/detail/node.h"
#include "motor/scene/display.h"
#include "motor/scene/image_decode.h"
#include "motor/scene/picture_cache.h"
#include "motor/scene/prefetch.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace display = motor::display;

// 4 x 3: an opaque red corner, a half-transparent blue one, the rest opaque white.
QImage sample() {
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgba(255, 0, 0, 255));
    img.setPixel(3, 2, qRgba(0, 0, 255, 128));
    return img;
}

QByteArray encoded(const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sample().save(&buffer, format);
    return bytes;
}

void writeFile(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class Pictures : public obrix_test::EngineTest {
protected:
    std::string root;
    void SetUp() override {
        obrix_test::EngineTest::SetUp();
        root = obrix_test::freshDir("pictures");
        motor::files::setResourceRoot(root);
    }
    void TearDown() override {
        motor::files::setResourceRoot(OBRIX_SOURCE_DIR "/app");
        obrix_test::EngineTest::TearDown();
    }
};

TEST_F(Pictures, TheContentChoosesTheDecoderNotTheName) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool decodes;
        bool lossless;  // its pixels come back exactly
    };
    const std::vector<Case> cases = {
        {"foto.png", encoded("PNG"), true, true},
        {"foto-png.jpg", encoded("PNG"), true, true},
        {"foto-jpeg.png", encoded("JPEG"), true, false},
        {"mapa-de-bits.png", encoded("BMP"), true, false},  // asked of every decoder; BMP keeps no alpha
        {"vacia.png", QByteArray(), false, false},
        {"rota.png", encoded("PNG").left(40), false, false},
        {"texto.jpg", QByteArray("no es una imagen"), false, false},
    };
    for (const auto& c : cases) {
        const std::string path = root + "/" + c.name;
        writeFile(path, c.bytes);
        const QImage img = motor::detail::decodePicture(QString::fromStdString(path));
        EXPECT_EQ(!img.isNull(), c.decodes) << c.name;
        EXPECT_EQ(static_cast<bool>(display::newImage({}, c.name)), c.decodes) << c.name;
        if (!c.decodes) continue;
        EXPECT_EQ(img.size(), QSize(4, 3)) << c.name;
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << c.name;
        if (c.lossless) {
            EXPECT_EQ(img, sample().convertToFormat(QImage::Format_ARGB32_Premultiplied)) << c.name;
        }
    }
    EXPECT_TRUE(motor::detail::decodePicture(QString::fromStdString(root + "/no-esta.png")).isNull());
}

// Photos go to libjpeg directly rather than to Qt's plugin: whatever Qt's decoder makes of a
// photo (colour, grey, progressive, cut short anywhere), the engine's path makes the same, give
// or take the few levels of the fast transform both use.
TEST_F(Pictures, APhotoDecodesAsQtsOwnDecoderDecodesIt) {
    QImage photo(37, 29, QImage::Format_RGB32);  // sizes off the 8 x 8 blocks, a gradient to compress
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 7, y * 8, (x + y) * 4));
    auto jpeg = [&](const QImage& img, bool progressive) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        writer.write(img);
        return bytes;
    };
    auto byQt = [](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        reader.setQuality(49);
        QImage img;
        reader.read(&img);
        if (!img.isNull()) img.convertTo(QImage::Format_ARGB32_Premultiplied);
        return img;
    };
    const QByteArray colour = jpeg(photo, false);
    std::vector<std::pair<std::string, QByteArray>> cases = {
        {"colour", colour},
        {"progressive", jpeg(photo, true)},
        {"grey", jpeg(photo.convertToFormat(QImage::Format_Grayscale8), false)},
        {"only the header", colour.left(20)},
        {"not a picture after the marker", QByteArray("\xff\xd8\xff") + QByteArray(200, 'x')},
    };
    for (int cut : {colour.size() / 3, colour.size() / 2, colour.size() - 10})
        cases.push_back({"cut at " + std::to_string(cut), colour.left(cut)});
    for (const auto& [name, bytes] : cases) {
        const std::string path = root + "/photo.jpg";
        writeFile(path, bytes);
        const QImage ours = motor::detail::decodePicture(QString::fromStdString(path));
        const QImage theirs = byQt(bytes);
        ASSERT_EQ(ours.isNull(), theirs.isNull()) << name;
        if (ours.isNull()) continue;
        ASSERT_EQ(ours.size(), theirs.size()) << name;
        EXPECT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied) << name;
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 2) << name;
    }
}

TEST_F(Pictures, APictureDecodedAheadIsTheOneDecodedOnTheSpot) {
    const std::vector<std::pair<std::string, QByteArray>> files = {
        {"fondo.jpg", encoded("JPEG")},
        {"logo.png", encoded("PNG")},
        {"falta.png", QByteArray()},  // never written: missing
    };
    for (const auto& [name, bytes] : files) {
        if (bytes.isEmpty()) continue;
        writeFile(root + "/ahead-" + name, bytes);
        writeFile(root + "/spot-" + name, bytes);
    }
    std::vector<std::string> ahead;
    for (const auto& file : files) ahead.push_back("ahead-" + file.first);
    display::prefetch(ahead);
    display::prefetch(ahead);  // asked twice: decoded once
    for (const auto& [name, bytes] : files) {
        const motor::Object early = display::newImage({}, "ahead-" + name);
        const motor::Object late = display::newImage({}, "spot-" + name);
        ASSERT_EQ(static_cast<bool>(early), !bytes.isEmpty()) << name;
        ASSERT_EQ(static_cast<bool>(late), !bytes.isEmpty()) << name;
        if (!early) continue;
        EXPECT_EQ(early.node()->image, late.node()->image) << name;
        // The resource cache serves the picture from then on.
        EXPECT_EQ(display::newImage({}, "ahead-" + name).node()->image, early.node()->image) << name;
    }
}

// A PNG of side x side pixels, 4 bytes each once decoded.
QByteArray square(int side) {
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(qRgba(20, 160, 140, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

bool cached(const std::string& root, const std::string& name) {
    return motor::detail::cachedPicture(QString::fromStdString(root + "/" + name)).has_value();
}

TEST_F(Pictures, TheCacheKeepsWhatIsShownAndABoundedFewOfTheRest) {
    using motor::detail::kUnusedPictureBytes;
    const int bigSide = 700;  // 1.9 MB decoded: over the bound on its own
    ASSERT_GT(static_cast<std::size_t>(bigSide) * bigSide * 4, kUnusedPictureBytes);
    writeFile(root + "/fondo-a.png", square(bigSide));
    writeFile(root + "/fondo-b.png", square(bigSide));
    writeFile(root + "/icono.png", square(40));
    {
        // Shown, both large pictures stay whatever their size; a second object shares the first's.
        const motor::Object a = display::newImage({}, "fondo-a.png");
        const motor::Object b = display::newImage({}, "fondo-b.png");
        const motor::Object a2 = display::newImage({}, "fondo-a.png");
        ASSERT_TRUE(a && b && a2);
        EXPECT_EQ(a.node()->image.constBits(), a2.node()->image.constBits());
        motor::detail::trimPictures();
        EXPECT_TRUE(cached(root, "fondo-a.png"));
        EXPECT_TRUE(cached(root, "fondo-b.png"));
        // One object of two gone: the picture is still shown.
        motor::Object(a2).remove();
        motor::detail::trimPictures();
        EXPECT_TRUE(cached(root, "fondo-a.png"));
        const motor::Object small = display::newImage({}, "icono.png");
        motor::Object(a).remove();
        motor::Object(b).remove();
        motor::Object(small).remove();
    }
    // The objects and their handles gone, the engine trims at the next turn of the event loop.
    motor::processEvents();
    EXPECT_FALSE(cached(root, "fondo-a.png"));
    EXPECT_FALSE(cached(root, "fondo-b.png"));
    EXPECT_TRUE(cached(root, "icono.png"));  // small: kept for the next screen
    EXPECT_LE(motor::detail::unusedPictureBytes(), kUnusedPictureBytes);
    // Let go of, a picture decodes again when next shown.
    const motor::Object again = display::newImage({}, "fondo-a.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again.node()->image.size(), QSize(bigSide, bigSide));
}

TEST_F(Pictures, OfThePicturesNoObjectShowsTheLastUsedStay) {
    const int side = 200;  // 160 kB decoded
    const int count = 20;  // 3.2 MB in all: over the bound
    for (int i = 0; i < count; ++i) {
        writeFile(root + "/p" + std::to_string(i) + ".png", square(side));
        motor::Object shown = display::newImage({}, "p" + std::to_string(i) + ".png");
        ASSERT_TRUE(shown);
        shown.remove();
    }
    motor::processEvents();
    EXPECT_LE(motor::detail::unusedPictureBytes(), motor::detail::kUnusedPictureBytes);
    EXPECT_TRUE(cached(root, "p" + std::to_string(count - 1) + ".png"));
    EXPECT_FALSE(cached(root, "p0.png"));
}

}  // namespace
