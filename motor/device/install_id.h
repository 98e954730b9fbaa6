#pragma once
// The install's own identity, kept in the data folder (the folder that holds documents/ and
// temporary/). Engine-internal: the app reads it through device::deviceId().
#include <string>

namespace motor::device {

// The data folder, without a trailing slash.
std::string dataFolder();

// 32 lower-case hex digits, made from the system's random source on first use and saved in
// <data folder>/install-id; read back on later runs. Re-read when the data folder changes.
std::string installId();

}  // namespace motor::device
