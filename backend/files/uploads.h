#pragma once
// The PUT upload endpoints ("Subir...php"). Each takes the raw file and the name in the
// "filename" header, and keeps it in its own folder under Archivos/Obrix/ of the data folder,
// where the app then finds it again at "Archivos/Obrix/<folder>/<name>".
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>

namespace obrix::backend::files {

struct UploadEndpoint {
    std::string name;    // e.g. "SubirFotoObx.php"
    std::string folder;  // e.g. "Foto"
    std::regex pattern;  // the file names this folder accepts
    std::string patternText;
};

// Nothing for a name that is not an upload endpoint.
const UploadEndpoint* findUploadEndpoint(std::string_view name);

// The last component of the header's name, whatever separators it used ("../../x/Foto1.jpg"
// gives "Foto1.jpg", "C:\\fotos\\Foto1.jpg" too).
std::string reduceToBaseName(std::string_view filenameHeader);

struct UploadOutcome {
    int status = 200;        // 200 stored, 400 refused name, 500 could not write
    std::string message;
    std::string storedName;  // the base name kept
    std::string serverPath;  // "Archivos/Obrix/<folder>/<name>"
};

// Writes the file under dataDir/Archivos/Obrix/<folder>/, replacing one of the same name; the
// file appears whole or not at all. The size cap is checked by the caller while reading.
UploadOutcome storeUpload(const UploadEndpoint& endpoint, std::string_view filenameHeader, std::string_view content,
                          const std::filesystem::path& dataDir);

}  // namespace obrix::backend::files
