// The picture manifest against the committed picture files.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pictures are read from the source tree, whose path the build must define as OBRIX_SOURCE_DIR.
// Manifest paths are relative to this root. It has to stay above kManifest, which is built from it
// as the file's constants are set up in order.
const fs::path kResourceRoot = fs::path(OBRIX_SOURCE_DIR) / "app";
const fs::path kManifest = kResourceRoot / "Imagenes" / "manifest.tsv";

// One manifest line; `line` counts from 1 and serves the failure messages.
struct Entry {
    std::string path;
    int width = 0;
    int height = 0;
    int line = 0;
};

// Takes plain digits only, so a sign, a blank or the carriage return of a Windows line end is
// refused. Five digits at most keep std::stoi far from overflow, and zero is refused because no
// picture has a side of 0.
bool parseSize(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoi(text);
    return out > 0;
}

// Reads "path<TAB>width<TAB>height" lines; a malformed line is reported, not skipped.
std::vector<Entry> readManifest(std::vector<std::string>& problems) {
    std::vector<Entry> entries;
    std::ifstream in(kManifest);
    // An unreadable manifest becomes a problem as well, so the fixture can tell it from one that
    // is merely empty.
    if (!in) {
        problems.push_back("cannot open " + kManifest.string());
        return entries;
    }
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::vector<std::string> fields;
        std::stringstream split(raw);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        Entry entry;
        entry.line = number;
        // The count is tested first, since the later terms index `fields`. A blank line has no
        // fields and is reported too. The sizes are written into `entry` as they are checked.
        if (fields.size() != 3 || fields[0].empty() || !parseSize(fields[1], entry.width) ||
            !parseSize(fields[2], entry.height)) {
            problems.push_back("line " + std::to_string(number) + " is not path<TAB>width<TAB>height: " + raw);
            continue;
        }
        entry.path = fields[0];
        entries.push_back(entry);
    }
    return entries;
}

// rfind with position 0 can match only at the start, which makes it a prefix test. The closing
// slash keeps out a sibling folder such as "Imagenes2/".
bool underPictureFolder(const std::string& path) {
    return path.rfind("Imagenes/", 0) == 0 || path.rfind("Calendario/Imagenes/", 0) == 0;
}

// Exact and lower case: "a.PNG" or "a.jpeg" does not count as a picture here.
bool isPicture(const fs::path& path) {
    return path.extension() == ".png" || path.extension() == ".jpg";
}

// Reads the manifest anew for each test, into a list in file order and a map by path.
class Manifest : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> problems;
        entries_ = readManifest(problems);
        // Bad lines are reported one by one without stopping, so a single run shows them all. An
        // empty list is fatal, and then the test body doesn't run; otherwise the loops over it
        // would pass without checking anything.
        for (const auto& problem : problems) ADD_FAILURE() << problem;
        ASSERT_FALSE(entries_.empty()) << "the manifest lists no picture";
        // A path listed twice keeps its last entry in the map, which is why uniqueness is checked
        // on the list.
        for (const auto& entry : entries_) byPath_[entry.path] = entry;
    }

    std::vector<Entry> entries_;
    std::map<std::string, Entry> byPath_;
};

// The order is std::string's, by character code, so capitals come before small letters:
// "Imagenes/Z.png" goes ahead of "Imagenes/a.png". `previous` starts empty, which is less than any
// listed path, so the first entry passes. The set also finds repeats that are not next to each
// other.
TEST_F(Manifest, PathsAreUniqueSortedAndStayInsideThePictureFolders) {
    std::set<std::string> seen;
    std::string previous;
    for (const auto& entry : entries_) {
        EXPECT_TRUE(seen.insert(entry.path).second) << "listed twice: " << entry.path;
        EXPECT_LT(previous, entry.path) << "line " << entry.line << " is out of order";
        previous = entry.path;
        EXPECT_TRUE(underPictureFolder(entry.path)) << entry.path;
        EXPECT_EQ(entry.path.find(".."), std::string::npos) << entry.path;
        EXPECT_EQ(entry.path.find('\\'), std::string::npos) << entry.path;
        EXPECT_TRUE(isPicture(entry.path)) << "neither PNG nor JPEG: " << entry.path;
    }
}

// The manifest's side of the match: each listed picture must be on disk and decode fully. A
// missing or broken file ends the test at once, while a wrong format or size is noted and the loop
// goes on.
TEST_F(Manifest, EveryEntryDecodesAtItsListedSize) {
    for (const auto& entry : entries_) {
        const fs::path file = kResourceRoot / entry.path;
        ASSERT_TRUE(fs::is_regular_file(file)) << "missing: " << entry.path;
        QImageReader reader(QString::fromStdString(file.string()));
        // Qt names the format "jpeg" whatever the extension, so ".jpg" has to be translated before
        // the comparison.
        const QByteArray expectedFormat = file.extension() == ".jpg" ? "jpeg" : "png";
        EXPECT_EQ(reader.format(), expectedFormat) << entry.path << " is not stored as its extension says";
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << entry.path << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), entry.width) << entry.path;
        EXPECT_EQ(image.height(), entry.height) << entry.path;
    }
}

// The other direction of the decoding test: together they make the manifest and the two folders
// hold the same pictures. Files that isPicture refuses, the manifest itself among them, are passed
// over.
TEST_F(Manifest, EveryPictureFileOnDiskIsListed) {
    for (const char* folder : {"Imagenes", "Calendario/Imagenes"}) {
        const fs::path root = kResourceRoot / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            if (!item.is_regular_file() || !isPicture(item.path())) continue;
            // Made relative to the resource root and written with forward slashes on any platform,
            // so that it has the form of the map's keys.
            const std::string relative = fs::relative(item.path(), kResourceRoot).generic_string();
            EXPECT_TRUE(byPath_.count(relative)) << "not in the manifest: " << relative;
        }
    }
}

// Names the toolkit builds from parts rather than writing out whole.
TEST_F(Manifest, PicturesWhoseNamesAreBuiltAtRunTimeAllExist) {
    // A search of the code for these whole names finds nothing, so a lost file would show only
    // when its screen is drawn. Looking in the manifest is enough, as the decoding test ties the
    // manifest to the disk.
    std::vector<std::string> required;
    for (const char* tab : {"btn_solicitudes", "btn_porConfirmar", "btn_Confirmado"}) {
        required.push_back(std::string("Imagenes/") + tab + ".png");
        required.push_back(std::string("Imagenes/") + tab + "_over.png");
    }
    // Four codes by two states: "1" and "_on" give Imagenes/transporte/1_on.png, eight names in
    // all.
    for (const char* code : {"1", "2", "3", "4"})
        for (const char* state : {"_on", "_off"})
            required.push_back(std::string("Imagenes/transporte/") + code + state + ".png");
    for (const char* kind : {"Bar", "Cafe", "Hotel", "Restaurante"})
        required.push_back(std::string("Imagenes/avatar_") + kind + ".png");
    for (const char* entry : {"btn_perfil", "btn_notificaciones", "btn_billetera", "btn_ofertas", "btn_hablar",
                              "btn_cerrarsesion"})
        required.push_back(std::string("Imagenes/") + entry + "_txt.png");
    for (const auto& path : required) EXPECT_TRUE(byPath_.count(path)) << "missing: " << path;
}

// Sizes that the screens depend on exactly, not just in proportion.
TEST_F(Manifest, PicturesPlacedByTheirOwnGeometryKeepIt) {
    struct Expected {
        const char* path;
        int width;
        int height;
        const char* why;
    };
    const Expected table[] = {
        {"Imagenes/checkboxsheet3.png", 130, 65, "two 65 x 65 frames"},
        {"Imagenes/btn_campana.png", 45, 45, "drawn 45 x 45 before its scale"},
        {"Imagenes/background.jpg", 768, 1024, "the content area"},
        {"Imagenes/menu_fondo.png", 540, 3000, "the side-menu panel"},
        {"Calendario/Imagenes/icono_dia_seleccionado.png", 30, 30, "the picked mark of the week strip"},
    };
    for (const auto& expected : table) {
        const auto found = byPath_.find(expected.path);
        // Fatal, because the lines after it read through the iterator.
        ASSERT_NE(found, byPath_.end()) << expected.path;
        EXPECT_EQ(found->second.width, expected.width) << expected.path << ": " << expected.why;
        EXPECT_EQ(found->second.height, expected.height) << expected.path << ": " << expected.why;
    }
    // The switch's knob shares the track's canvas: the home centres all three on one point.
    const auto& track = byPath_.at("Imagenes/mask_on_off.png");
    // at() throws for an unlisted picture, which fails the test instead of comparing with an empty
    // entry.
    for (const char* piece : {"Imagenes/fondo_on_off.png", "Imagenes/btn_on_off.png"}) {
        EXPECT_EQ(byPath_.at(piece).width, track.width) << piece;
        EXPECT_EQ(byPath_.at(piece).height, track.height) << piece;
    }
}

// Pictures stretched to a width and a height in a fixed ratio are drawn in that
// ratio, so stretching them never distorts them.
TEST_F(Manifest, PicturesStretchedInAFixedRatioAreDrawnInIt) {
    struct Ratio {
        const char* path;
        double widthOverHeight;
    };
    const Ratio table[] = {
        {"Imagenes/avatar_Restaurante.png", 3.4 / 3.1}, {"Imagenes/avatar_Bar.png", 3.4 / 3.1},
        {"Imagenes/avatar_Cafe.png", 3.4 / 3.1},        {"Imagenes/avatar_Hotel.png", 3.4 / 3.1},
        {"Imagenes/logo.png", 1.1},                     {"Imagenes/album_vacio.png", 1.2},
        {"Imagenes/FondoFoto.png", 0.85},               {"Imagenes/seccion_calificacion.png", 4.0},
        {"Imagenes/panelInformacion.png", 2.5},         {"Imagenes/panel_detalle.png", 0.5},
        {"Imagenes/btn_verde.png", 1 / 0.3},            {"Imagenes/btn_rojo.png", 1 / 0.3},
        {"Imagenes/btn_amarillo.png", 1 / 0.3},         {"Imagenes/navbar.png", 10.0},
    };
    for (const auto& expected : table) {
        const auto found = byPath_.find(expected.path);
        ASSERT_NE(found, byPath_.end()) << expected.path;
        // The cast comes before the division; with whole numbers 340 / 310 would be 1.
        const double ratio = double(found->second.width) / found->second.height;
        // Dividing by the expected ratio makes the margin 1% of it, whatever its size: 10.0
        // accepts 9.9 to 10.1, and 0.5 accepts 0.495 to 0.505. That leaves room for sizes rounded
        // to whole pixels.
        EXPECT_NEAR(ratio / expected.widthOverHeight, 1.0, 0.01) << expected.path << " is " << ratio;
    }
}

}  // namespace
