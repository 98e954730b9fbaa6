/*
 * Receives uploaded files: a fixed table maps an endpoint name to a folder and a file name
 * pattern, and storeUpload checks the name and writes the content. The caller looks the endpoint
 * up first and passes it on. The content goes to a temporary file in the target folder and is
 * renamed at the end, so a reader sees the old file or the complete new one.
 */
#include "backend/files/uploads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace obrix::backend::files {
namespace {

const std::vector<UploadEndpoint>& endpoints() {
    // Built once, on first use, and kept until the program ends, so the pointers that
    // findUploadEndpoint returns stay valid.
    static const std::vector<UploadEndpoint> table = [] {
        auto make = [](const char* name, const char* folder, const char* pattern) {
            return UploadEndpoint{name, folder, std::regex(pattern), pattern};
        };
        return std::vector<UploadEndpoint>{
            make("SubirFotoObx.php", "Foto", "Foto[0-9]+\\.jpg"),
            make("SubirFotoObxAlbum.php", "FotoAlbum", "FotoAlbum[0-9]+-[0-9]+\\.jpg"),
            make("SubirSaludObx.php", "Salud", "Salud[0-9]+\\.jpg"),
            make("SubirRutObx.php", "Rut", "Rut[0-9]+\\.jpg"),
            // Recordings go to one folder of their own, whatever the app's local file was called.
            make("SubirIdioma.php", "Grabacion", "Grabacion[0-9]+-[0-9]+\\.mp3"),
        };
    }();
    return table;
}

bool writeAll(int fd, std::string_view content) {
    std::size_t written = 0;
    // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from what has been written.
    while (written < content.size()) {
        ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

const UploadEndpoint* findUploadEndpoint(std::string_view name) {
    for (const auto& endpoint : endpoints()) {
        if (endpoint.name == name) return &endpoint;
    }
    return nullptr;
}

std::string reduceToBaseName(std::string_view filenameHeader) {
    std::size_t cut = filenameHeader.find_last_of("/\\");
    std::string_view base = cut == std::string_view::npos ? filenameHeader : filenameHeader.substr(cut + 1);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.remove_suffix(1);
    while (!base.empty() && (base.front() == ' ' || base.front() == '\t')) base.remove_prefix(1);
    return std::string(base);
}

UploadOutcome storeUpload(const UploadEndpoint& endpoint, std::string_view filenameHeader, std::string_view content,
                          const std::filesystem::path& dataDir) {
    std::string name = reduceToBaseName(filenameHeader);
    // regex_match must cover the whole name: for "Foto" it takes "Foto12.jpg" and refuses
    // "Foto12.jpg.php". The patterns allow no separator and no leading dot, so the name stays
    // inside its folder and cannot clash with the temporary files.
    if (name.empty() || !std::regex_match(name, endpoint.pattern))
        return {400, "nombre de archivo no permitido para " + endpoint.name + " (se espera " + endpoint.patternText + ")", name, ""};

    std::filesystem::path folder = dataDir / "Archivos" / "Obrix" / endpoint.folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {500, "no se pudo crear la carpeta de destino", name, ""};

    // Written beside the target under a hidden temporary name, then renamed over it.
    std::string temporary = (folder / ".subida-XXXXXX").string();
    // mkstemp replaces the X characters in place, so it needs a writable, zero-terminated buffer;
    // the later rename and unlink use the name found there.
    std::vector<char> pathBuffer(temporary.begin(), temporary.end());
    pathBuffer.push_back('\0');
    int fd = mkstemp(pathBuffer.data());
    if (fd < 0) return {500, std::string("no se pudo escribir: ") + std::strerror(errno), name, ""};
    // mkstemp creates the file readable by its owner alone.
    fchmod(fd, 0644);
    // Flushed to disk before the rename, so that a crash does not leave the final name on partial
    // content.
    bool ok = writeAll(fd, content) && fsync(fd) == 0;
    // close stands first in the condition so that it runs even after a failed write; its own error
    // counts as a failure too.
    ok = (close(fd) == 0) && ok;
    if (ok) ok = std::rename(pathBuffer.data(), (folder / name).c_str()) == 0;
    if (!ok) {
        // Removes the temporary file so that failed uploads do not pile up in the folder.
        unlink(pathBuffer.data());
        return {500, "no se pudo escribir el archivo", name, ""};
    }
    return {200, "archivo recibido", name, "Archivos/Obrix/" + endpoint.folder + "/" + name};
}

}  // namespace obrix::backend::files
