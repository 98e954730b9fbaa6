/*
 * Turns a requested relative path into a file on disk and picks its content type. The path is
 * checked as text, component by component, before the file system is touched; then the data folder
 * and the assets folder are tried in that order and the first regular file wins. No state is kept.
 */
#include "backend/files/downloads.h"

#include <algorithm>
#include <cctype>

namespace obrix::backend::files {
namespace {

bool isNameCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; }

}  // namespace

bool isDownloadablePath(std::string_view relativePath) {
    if (relativePath.empty()) return false;
    std::size_t start = 0;
    bool first = true;
    // The "<=" lets a trailing slash yield one more, empty component, which is refused: for
    // "Archivos/" start becomes 9, equal to the size. For "Archivos" it becomes 9 against a size
    // of 8 and the loop ends.
    while (start <= relativePath.size()) {
        std::size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        std::string_view component = relativePath.substr(start, end - start);
        if (component.empty() || component.front() == '.') return false;
        if (!std::all_of(component.begin(), component.end(), [](char c) { return isNameCharacter(static_cast<unsigned char>(c)); }))
            return false;
        if (first && component != "Archivos" && component != "imagenes") return false;
        first = false;
        start = end + 1;
    }
    return !first;
}

std::optional<std::filesystem::path> resolveDownload(std::string_view relativePath, const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& assetsDir) {
    if (!isDownloadablePath(relativePath)) return std::nullopt;
    for (const auto& root : {dataDir, assetsDir}) {
        if (root.empty()) continue;
        std::filesystem::path candidate = root / std::filesystem::path(std::string(relativePath));
        std::error_code error;
        // The error_code form returns false for a missing or unreadable path instead of throwing,
        // so the next root is tried.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::string contentTypeFor(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-cased first, so "Foto1.JPG" is served as image/jpeg too.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".png") return "image/png";
    if (extension == ".mp3") return "audio/mpeg";
    if (extension == ".pdf") return "application/pdf";
    return "application/octet-stream";
}

}  // namespace obrix::backend::files
