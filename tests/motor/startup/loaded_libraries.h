#pragma once
// Which shared objects this process has mapped: the start-up tests check that a part's libraries
// come only with its first use.
#include <link.h>
#include <string>
#include <vector>

namespace obrix_test {

inline std::vector<std::string> loadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// The first loaded library whose name holds `piece`, or "" when none does.
inline std::string loadedLibrary(const std::string& piece) {
    for (const auto& name : loadedLibraries())
        if (name.find(piece) != std::string::npos) return name;
    return {};
}

}  // namespace obrix_test
