/*
 * Turns a grid of RGB pixels into a complete PNG held in a string. encodePng lays the rows out as
 * raw bytes, compresses them with zlib as one block, and wraps header, data and end marker in
 * chunks through appendChunk. appendBigEndian writes the numbers in the byte order PNG requires,
 * whatever the machine's own. There is no shared state; bad sizes and failed compression are
 * reported by exceptions.
 */
#include "backend/maps/png_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace obrix::backend::maps {
namespace {

// Highest byte first: 256 becomes 00 00 01 00.
void appendBigEndian(std::string& out, uint32_t value) {
    out += static_cast<char>((value >> 24) & 0xFF);
    out += static_cast<char>((value >> 16) & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data together, which is why
// both are joined before crc32 runs.
void appendChunk(std::string& out, const char type[4], const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed(type, 4);
    typed += data;
    out += typed;
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<Rgb>& pixels) {
    // Both sides are widened before multiplying, so large sizes cannot overflow int. The sign
    // tests come first because a negative value would widen to a huge one.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("encodePng: size does not match the pixels");

    std::string raw;
    // Each row takes one filter byte plus three per pixel, so a 2 by 2 image needs 14 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // filter type "none" for every row
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            raw += static_cast<char>(p.r);
            raw += static_cast<char>(p.g);
            raw += static_cast<char>(p.b);
        }
    }
    // compressBound gives the worst-case size. compress2 reads compressedSize as the room
    // available and overwrites it with the length used, to which the buffer is then cut.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("encodePng: compression failed");
    compressed.resize(compressedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    header += '\x08';  // bit depth
    header += '\x02';  // colour type: RGB
    header += '\0';    // compression
    header += '\0';    // filter
    header += '\0';    // interlace
    // PNG requires IHDR first and IEND last.
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace obrix::backend::maps
