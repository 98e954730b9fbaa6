/*
 * Checks the file layer from the names up: which texts may become part of a path, how paths are
 * joined, and how whole files are written, read and removed. The name and path checks are mostly
 * tables of input and expected result, so a new rule is a new row. The file test works on the
 * disk, first in a fresh folder and then in the temporary one, and runs the same steps in both.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "tests/support/environment.h"

namespace {
using namespace motor::files;
using motor::Json;

TEST(SafeNames, PlainDigitsAndCodeTexts) {
    // One to 18 ASCII digits are accepted: the 18-digit row passes and the 19-digit one fails.
    // With that limit a value fits a signed 64-bit integer. Signs, spaces, a decimal point and
    // digits of other scripts are refused.
    const std::vector<std::pair<std::string, bool>> digits = {
        {"57", true},  {"0", true},    {"007", true}, {"123456789012345678", true}, {"1234567890123456789", false},
        {"", false},   {"-1", false},  {"+1", false}, {" 57", false},               {"57 ", false},
        {"5.0", false}, {"5a", false}, {"٣", false},
    };
    for (const auto& [text, ok] : digits) EXPECT_EQ(isPlainDigits(text), ok) << text;

    // Whole numbers become decimal text under the same 18-digit limit, while texts are kept as
    // written, so 0057 keeps its zeros. A floating value is refused even when it is whole, as 5.0
    // shows.
    const std::vector<std::pair<Json, std::optional<std::string>>> codes = {
        {Json(57), "57"},
        {Json(0), "0"},
        {Json(999999999999999999ULL), "999999999999999999"},
        {Json(1000000000000000000ULL), std::nullopt},
        {Json(-1), std::nullopt},
        {Json(5.5), std::nullopt},
        {Json(5.0), std::nullopt},
        {Json("0057"), "0057"},
        {Json("57"), "57"},
        {Json("../57"), std::nullopt},
        {Json("57;DROP"), std::nullopt},
        {Json(""), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},
    };
    for (const auto& [value, text] : codes) EXPECT_EQ(codeText(value), text) << value.dump();
}

TEST(SafeNames, PathComponentsAndAlbumNames) {
    // A component is refused when it is empty, a dot entry, or holds a slash of either kind, a
    // line break or a NUL. Just the exact names . and .. are special, so ..jpg passes. The NUL row
    // gives its length, otherwise the text would end at the a.
    const std::vector<std::pair<std::string, bool>> components = {
        {"Foto57.jpg", true}, {"idioma2.png", true}, {"a b.jpg", true}, {"..jpg", true},
        {"", false},          {".", false},          {"..", false},     {"a/b.jpg", false},
        {"/etc", false},      {"a\\b", false},       {"x\ny", false},   {std::string("a\0b", 3), false},
    };
    for (const auto& [name, ok] : components) EXPECT_EQ(isSafeComponent(name), ok) << name;

    // Album names are held to a tighter rule: a space is refused here though it passes above, as
    // is a non-ASCII letter. The last extension counts, in upper or lower case, and something must
    // stand before it, so .jpg alone fails.
    const std::vector<std::pair<std::string, bool>> album = {
        {"FotoAlbum12-3.jpg", true}, {"foto_1.JPEG", true}, {"x.Png", true},      {"FotoAlbum12-3.jpg.php", false},
        {"../x.jpg", false},         {".jpg", false},       {"a b.jpg", false},   {"x.gif", false},
        {"x.jpg/", false},           {"", false},           {"x", false},         {"ñ.jpg", false},
    };
    for (const auto& [name, ok] : album) EXPECT_EQ(isSafeAlbumName(name), ok) << name;

    // The cut comes after the last slash of either kind. A path ending in a slash therefore gives
    // an empty text, and leading parent steps vanish with the folders.
    const std::vector<std::pair<std::string, std::string>> last = {
        {"Archivos/Obrix/FotoAlbum/FotoAlbum12-3.jpg", "FotoAlbum12-3.jpg"},
        {"FotoAlbum12-3.jpg", "FotoAlbum12-3.jpg"},
        {"a\\b\\c.png", "c.png"},
        {"dir/", ""},
        {"", ""},
        {"../../x.jpg", "x.jpg"},
    };
    for (const auto& [path, component] : last) EXPECT_EQ(lastComponent(path), component) << path;
}

TEST(Paths, JoinPutsExactlyOneSeparator) {
    EXPECT_EQ(join("/data/documents", "Foto57.jpg"), "/data/documents/Foto57.jpg");
    EXPECT_EQ(join("/data/documents/", "Foto57.jpg"), "/data/documents/Foto57.jpg");
    EXPECT_EQ(join("/data/documents/", "/Foto57.jpg"), "/data/documents/Foto57.jpg");
    // The root keeps its slash without gaining a second one, and an empty folder adds none, so a
    // relative name does not turn into an absolute one.
    EXPECT_EQ(join("/", "x"), "/x");
    EXPECT_EQ(join("", "x"), "x");
    EXPECT_EQ(pathFor("ObrixT.db", motor::Directory::Documents),
              join(directoryPath(motor::Directory::Documents), "ObrixT.db"));
}

// The same promises in a persistent folder (flushed to disk before the rename) and in the
// temporary one (throw-away files, renamed without the flush).
TEST(FileIo, AtomicWriteReplacesWholeFilesAndFailsCleanly) {
    setDataRoot(obrix_test::freshDir("files-io-data"));
    const std::string temporary = join(directoryPath(motor::Directory::Temporary), "files-io");
    // The folder has to be made first, because writeAtomic does not create missing folders, as the
    // failing write further down shows.
    ASSERT_TRUE(makeDirectory(temporary));
    for (const std::string& dir : {obrix_test::freshDir("files-io"), temporary}) {
        SCOPED_TRACE(dir);
        const std::string path = join(dir, "datos.bin");
        EXPECT_FALSE(exists(path));
        EXPECT_FALSE(readBytes(path).has_value());
        EXPECT_TRUE(remove(path));  // absent: nothing to do

        // The explicit length of 4 keeps the NUL in the text. Reading the same four bytes back
        // shows that content is neither cut at a NUL nor converted.
        const std::string bytes("a\0b\xff", 4);
        ASSERT_TRUE(writeAtomic(path, bytes));
        EXPECT_TRUE(exists(path));
        EXPECT_EQ(readBytes(path), bytes);
        ASSERT_TRUE(writeAtomic(path, "nuevo"));
        EXPECT_EQ(readBytes(path), "nuevo");
        // Hidden files are counted too, so a helper file left behind by either write would make
        // this more than 1.
        EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // A write that cannot succeed reports false.
        EXPECT_FALSE(writeAtomic(join(dir, "no-such-folder/x.bin"), "x"));
        EXPECT_FALSE(exists(dir));  // a folder is not a file
        EXPECT_FALSE(remove(dir));
        EXPECT_TRUE(remove(path));
        EXPECT_FALSE(exists(path));

        ASSERT_TRUE(makeDirectory(join(dir, "a/b")));
        // An empty file differs from an absent one: reading it gives an empty text, where the
        // absent file above gave no value.
        EXPECT_TRUE(writeAtomic(join(dir, "a/b/c.txt"), ""));
        EXPECT_EQ(readBytes(join(dir, "a/b/c.txt")), "");
    }
}

}  // namespace
