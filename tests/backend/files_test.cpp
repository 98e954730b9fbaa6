// Pictures the app downloads and the files it uploads, through the real server.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/admin/request_log.h"
#include "tests/backend/demo_server.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the bytes compare exactly. A file that cannot be opened gives an empty
// string and no error, so a missing file shows up as a mismatch against non-empty content.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every regular file under a folder, relative to it.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root).string());
    }
    // Directory iteration has no fixed order; sorting makes the result the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

// The expected pictures are read straight from the source tree, not from the test's data folder,
// so they do not depend on what the server stores.
const fs::path kAssets = fs::path(OBRIX_SOURCE_DIR) / "backend" / "data";

class BackendFiles : public obrix_test::DemoServerTest {
protected:
    // A cap of 1 KiB lets a test reach the limit with a short string, while the small texts
    // uploaded elsewhere in this suite stay below it.
    void adjustOptions(obrix::backend::ServerOptions& o) override { o.maxUploadBytes = 1024; }

    // The file name travels in a header and the content is the bare request body, not a multipart
    // form. The content type is image/jpeg for every upload, even for the recording with an mp3
    // name.
    httplib::Result upload(const std::string& endpoint, const std::string& filename, const std::string& content) {
        httplib::Headers headers = {{"filename", filename}};
        return client->Put(path(endpoint).c_str(), headers, content, "image/jpeg");
    }
};

TEST_F(BackendFiles, DownloadsServeTheCommittedPicturesAndRefuseEverythingElse) {
    struct Case {
        std::string below;
        int status;
        std::string contentType;
    };
    // The refusals cover a picture that does not exist, parent steps written plainly and
    // percent-encoded, a hidden name, and files outside the picture folders. The database does
    // exist in the data folder, so its 404 shows that being there is not enough to be served.
    const Case cases[] = {
        {"Archivos/Obrix/Foto/Foto101.jpg", 200, "image/jpeg"},
        {"Archivos/Negocio/Fotonegocio/Fotonegocio1.jpg", 200, "image/jpeg"},
        {"Archivos/Obrix/FotoAlbum/FotoAlbum101-0.jpg", 200, "image/jpeg"},
        {"Archivos/Obrix/Salud/Salud101.jpg", 200, "image/jpeg"},
        {"imagenes/Idiomas/idioma2.png", 200, "image/png"},
        {"Archivos/Obrix/Foto/Foto103.jpg", 404, ""},  // the worker without a photo
        {"Archivos/../CMakeLists.txt", 404, ""},
        {"Archivos/Obrix/%2e%2e/%2e%2e/CMakeLists.txt", 404, ""},
        {"Archivos/Obrix/Foto/.hidden.jpg", 404, ""},
        {"obrix_demo.db", 404, ""},
        {"CMakeLists.txt", 404, ""},
    };
    for (const auto& c : cases) {
        auto result = client->Get(path(c.below).c_str());
        ASSERT_TRUE(result) << c.below;
        EXPECT_EQ(result->status, c.status) << c.below;
        if (c.status == 200) {
            EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType) << c.below;
            EXPECT_EQ(result->body, readFile(kAssets / c.below)) << c.below;
        } else {
            // A JPEG starts with these two bytes, so finding them in a refusal would mean that
            // picture data was sent along with the 404.
            EXPECT_EQ(result->body.find("\xff\xd8"), std::string::npos) << "a refusal is no picture: " << c.below;
        }
    }
    auto photo = client->Get("/Archivos/Obrix/Foto/Foto101.jpg");  // outside the base path
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->status, 404);
}

TEST_F(BackendFiles, UploadsKeepOnlyTheBaseNameInTheirOwnFolderAndOnlyTheFolderPattern) {
    struct Case {
        std::string endpoint;
        std::string filename;
        int status;
        std::string storedAt;  // below the data folder, when stored
    };
    // Folder parts are cut off at either kind of slash before the name is judged:
    // "../../../Foto104.jpg" is stored as Foto104.jpg, while "../obrix_demo.db" is refused because
    // what remains does not fit the folder's pattern. Each endpoint has its own pattern, so a Rut
    // name is refused by the Salud endpoint.
    const Case cases[] = {
        {"SubirFotoObx.php", "Foto103.jpg", 200, "Archivos/Obrix/Foto/Foto103.jpg"},
        {"SubirFotoObx.php", "../../../Foto104.jpg", 200, "Archivos/Obrix/Foto/Foto104.jpg"},
        {"SubirFotoObx.php", "..\\..\\Foto105.jpg", 200, "Archivos/Obrix/Foto/Foto105.jpg"},
        {"SubirFotoObxAlbum.php", "/tmp/FotoAlbum103-0.jpg", 200, "Archivos/Obrix/FotoAlbum/FotoAlbum103-0.jpg"},
        {"SubirSaludObx.php", "Salud57.jpg", 200, "Archivos/Obrix/Salud/Salud57.jpg"},
        {"SubirRutObx.php", "Rut57.jpg", 200, "Archivos/Obrix/Rut/Rut57.jpg"},
        {"SubirIdioma.php", "Grabacion57-2.mp3", 200, "Archivos/Obrix/Grabacion/Grabacion57-2.mp3"},
        {"SubirFotoObx.php", "FotoAlbum103-1.jpg", 400, ""},  // another folder's name
        {"SubirFotoObx.php", "Foto103.png", 400, ""},
        {"SubirFotoObx.php", "../obrix_demo.db", 400, ""},
        {"SubirFotoObx.php", "..", 400, ""},
        {"SubirFotoObx.php", "", 400, ""},
        {"SubirSaludObx.php", "Rut57.jpg", 400, ""},
        {"SubirNada.php", "Foto103.jpg", 404, ""},
    };
    for (const auto& c : cases) {
        // The name as sent is part of the content, so a stored file can be matched to the case
        // that wrote it.
        std::string content = "contenido de " + c.filename;
        auto result = upload(c.endpoint, c.filename, content);
        ASSERT_TRUE(result) << c.filename;
        EXPECT_EQ(result->status, c.status) << c.endpoint << " " << c.filename << ": " << result->body;
        if (c.status != 200) continue;
        EXPECT_EQ(readFile(fs::path(dataDir) / c.storedAt), content) << c.storedAt;
        // The one relative path serves three times: as the place on disk, as the ruta in the
        // reply, and as the address of the download below.
        EXPECT_EQ(nlohmann::json::parse(result->body)["ruta"], c.storedAt);
        auto back = client->Get(path(c.storedAt).c_str());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->body, content) << "the app finds the upload at its server path";
    }
    // Nothing landed outside Archivos/Obrix/<folder>/, nothing half-written stayed behind.
    for (const auto& name : filesUnder(dataDir)) {
        // The database and its companion files, whose names continue with "-", belong to the
        // server and are no uploads. Calling rfind with position 0 tests for a prefix.
        if (name == "obrix_demo.db" || name.rfind("obrix_demo.db-", 0) == 0) continue;
        EXPECT_EQ(name.rfind("Archivos/Obrix/", 0), 0u) << name;
        EXPECT_EQ(fs::path(name).filename().string().front() == '.', false) << name;
    }
}

TEST_F(BackendFiles, UploadsAreCappedAndARefusedOneWritesNothing) {
    // The limit is inclusive: 1024 bytes pass and 1025 get a 413.
    auto atCap = upload("SubirFotoObx.php", "Foto101.jpg", std::string(1024, 'a'));
    ASSERT_TRUE(atCap);
    EXPECT_EQ(atCap->status, 200);
    auto overCap = upload("SubirFotoObx.php", "Foto102.jpg", std::string(1025, 'b'));
    ASSERT_TRUE(overCap);
    EXPECT_EQ(overCap->status, 413);
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "Archivos/Obrix/Foto/Foto102.jpg"));

    // An upload replaces the committed demo picture of the same name.
    auto photo = client->Get(path("Archivos/Obrix/Foto/Foto101.jpg").c_str());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->body, std::string(1024, 'a'));
    auto untouched = client->Get(path("Archivos/Obrix/Foto/Foto102.jpg").c_str());
    ASSERT_TRUE(untouched);
    // The refused upload left no file in the data folder, so the committed picture is still the
    // one served under that name.
    EXPECT_EQ(untouched->body, readFile(kAssets / "Archivos/Obrix/Foto/Foto102.jpg"));

    auto entries = server->requestLog().entries();
    // Stops the test before entries[1] could be read past the end.
    ASSERT_GE(entries.size(), 2u);
    // The log runs from the oldest request on: index 0 is the upload at the cap and index 1 the
    // refused one, with the two downloads after them. A request added earlier in this test would
    // shift the index.
    const auto& refused = entries[1];
    EXPECT_EQ(refused.method, "PUT");
    EXPECT_EQ(refused.route, "SubirFotoObx.php");
    EXPECT_EQ(refused.details.at("filename"), "Foto102.jpg");
    EXPECT_EQ(refused.details.at("bytes"), "1025");
    EXPECT_EQ(refused.status, 413);
}

}  // namespace
