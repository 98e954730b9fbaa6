#pragma once
// Pictures the app downloads under the base path: "Archivos/..." (worker, business, album and
// document photos) and "imagenes/..." (language flags). Files uploaded at run time (in the data
// folder) come before the committed demo pictures (the assets folder).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace obrix::backend::files {

// Only plain names of letters, digits, ".", "-" and "_" joined by "/", first component
// "Archivos" or "imagenes", no component that begins with "." (so no ".." and no hidden files).
bool isDownloadablePath(std::string_view relativePath);

std::optional<std::filesystem::path> resolveDownload(std::string_view relativePath, const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& assetsDir);

std::string contentTypeFor(const std::filesystem::path& file);

}  // namespace obrix::backend::files
