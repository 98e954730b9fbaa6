#include "motor/scene/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace motor::detail {
namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to
// the decoding function, which then gives up on the picture.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void stayQuiet(j_common_ptr, int) {}  // corrupt-data warnings: the picture still decodes

// The decoding itself, kept apart from any C++ object with a destructor so that a jump out of
// libjpeg skips none. Fills `out` (allocated here once the size is known); false on any error.
// `cmyk` tells the caller to hand the picture to Qt's decoder instead.
bool decodeInto(const QByteArray& bytes, QImage& out, bool& cmyk) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOut;
    errors.base.emit_message = stayQuiet;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        cmyk = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Straight into the scene's byte order (one 32-bit pixel, blue first in memory on this
    // little-endian machine), so no pass over the pixels follows.
    info.out_color_space = JCS_EXT_BGRX;
    // The fast inverse transform and plain upsampling: a photo decodes in about two thirds of the
    // time, with differences of a level or two in a colour channel that a phone's screen does not
    // show (the splash's first frame waits for its background).
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (out.isNull() || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<QImage> decodeJpeg(const QByteArray& bytes) {
    QImage img;
    bool cmyk = false;
    if (decodeInto(bytes, img, cmyk)) return img;
    if (cmyk) return std::nullopt;
    return QImage();
}

}  // namespace motor::detail
