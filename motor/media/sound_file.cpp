/*
 * Reads, writes and converts uncompressed WAV and AIFF files, each handled whole in memory as a
 * QByteArray. WAV input goes through parseWav, which walks the chunks into a Wav record, and then
 * through usable, which must approve the record before its counts are divided by or its data
 * offset is read. inspect reports on either container, while wavToAiff turns the samples parseWav
 * located into big-endian signed ones. Output is assembled by wavBytes or aiffBytes and handed to
 * writeWhole.
 */
#include "motor/media/sound_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace motor::media::sound {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

// The lowest byte comes first in the file, so the loop starts from the last one: bytes 40 1F give
// 0x1F40, which is 8000. Neither this nor be checks bounds; the caller must know that at + bytes
// lies inside b. The unsigned char cast stops bytes from 0x80 up being sign-extended over the bits
// already gathered.
std::uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint32_t be(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
void putLe(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putBe(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// AIFF keeps its sample rate as an 80-bit IEEE extended number.
void putExtended(QByteArray& b, int rate) {
    // The loop finds the highest set bit of rate, and the shift moves that bit to bit 63, where
    // the format keeps its explicit leading one. For 8000 the exponent is 12, stored as 16395, and
    // the mantissa is 8000 << 51. The rate must be positive, which usable and writeSilence check
    // beforehand.
    int exponent = 0;
    while ((std::uint64_t{1} << (exponent + 1)) <= static_cast<std::uint64_t>(rate)) ++exponent;
    const std::uint64_t mantissa = static_cast<std::uint64_t>(rate) << (63 - exponent);
    putBe(b, static_cast<std::uint32_t>(16383 + exponent), 2);
    putBe(b, static_cast<std::uint32_t>(mantissa >> 32), 4);
    putBe(b, static_cast<std::uint32_t>(mantissa & 0xFFFFFFFFu), 4);
}
double readExtended(const QByteArray& b, qsizetype at) {
    // The mask drops the sign bit. The mantissa counts in units of 2^-63, hence exponent - 63
    // below: 8000 << 51 scaled by 2^(12 - 63) is 8000 again.
    const int exponent = static_cast<int>(be(b, at, 2) & 0x7FFF) - 16383;
    const std::uint64_t mantissa = (std::uint64_t{be(b, at + 2, 4)} << 32) | be(b, at + 6, 4);
    return std::ldexp(static_cast<double>(mantissa), exponent - 63);
}

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    qsizetype dataAt = -1;
    qsizetype dataSize = 0;
    bool complete = false;  // the data chunk is all there
};

Wav parseWav(const QByteArray& b) {
    Wav w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return w;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            w.format = static_cast<int>(le(b, body, 2));
            w.channels = static_cast<int>(le(b, body + 2, 2));
            w.sampleRate = static_cast<int>(le(b, body + 4, 4));
            w.bits = static_cast<int>(le(b, body + 14, 2));
            // An extensible header keeps the real format code in the first two bytes of its
            // sub-format field, 24 bytes into the chunk.
            if (w.format == kExtensible && size >= 40 && body + 26 <= b.size())
                w.format = static_cast<int>(le(b, body + 24, 2));
        } else if (id == "data") {
            // The walk ends at the data chunk, so a format chunk placed after it is not seen;
            // format then stays 0 and usable refuses the file.
            w.dataAt = body;
            w.complete = body + size <= b.size();
            // The size is cut to the bytes present. A chunk that claims 1000 bytes with 600 left
            // gives dataSize 600 and complete false; inspect rejects such a file, while wavToAiff
            // converts what is there.
            w.dataSize = std::min<qsizetype>(size, b.size() - body);
            return w;
        }
        // Chunks start on even offsets, so an odd size is followed by one pad byte that the size
        // does not count: a body of 5 bytes advances by 6.
        at = body + size + (size & 1);
    }
    return w;
}

bool usable(const Wav& w) {
    const bool known = (w.format == kPcm && (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32)) ||
                       (w.format == kFloat && w.bits == 32);
    return known && w.channels > 0 && w.sampleRate > 0 && w.dataAt >= 0;
}

QByteArray wavBytes(int channels, int rate, int bits, const QByteArray& samples) {
    QByteArray b("RIFF");
    putLe(b, static_cast<std::uint32_t>(36 + samples.size()), 4);
    b.append("WAVEfmt ");
    putLe(b, 16, 4);
    putLe(b, kPcm, 2);
    putLe(b, static_cast<std::uint32_t>(channels), 2);
    putLe(b, static_cast<std::uint32_t>(rate), 4);
    putLe(b, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    putLe(b, static_cast<std::uint32_t>(channels * bits / 8), 2);
    putLe(b, static_cast<std::uint32_t>(bits), 2);
    b.append("data");
    putLe(b, static_cast<std::uint32_t>(samples.size()), 4);
    b.append(samples);
    if (samples.size() & 1) b.append('\0');
    return b;
}

// samples are big-endian signed, as AIFF keeps them.
QByteArray aiffBytes(int channels, int rate, int bits, const QByteArray& samples) {
    const int frameBytes = channels * bits / 8;
    const auto frames = static_cast<std::uint32_t>(frameBytes ? samples.size() / frameBytes : 0);
    QByteArray b("FORM");
    const qsizetype ssnd = 8 + samples.size();
    // The form size covers everything after its own field: the type (4), the COMM header and body
    // (8 + 18), the SSND header (8), its body and the pad byte. One second of 16-bit mono at 8000
    // Hz has 16000 sample bytes, so ssnd is 16008 and the form size 16046.
    putBe(b, static_cast<std::uint32_t>(4 + 8 + 18 + 8 + ssnd + (samples.size() & 1)), 4);
    b.append("AIFFCOMM");
    putBe(b, 18, 4);
    putBe(b, static_cast<std::uint32_t>(channels), 2);
    putBe(b, frames, 4);
    putBe(b, static_cast<std::uint32_t>(bits), 2);
    putExtended(b, rate);
    b.append("SSND");
    putBe(b, static_cast<std::uint32_t>(ssnd), 4);
    putBe(b, 0, 4);  // offset
    putBe(b, 0, 4);  // block size
    b.append(samples);
    if (samples.size() & 1) b.append('\0');
    return b;
}

bool writeWhole(const std::string& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves a file already at path as it was.
    QSaveFile out(QString::fromStdString(path));
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QByteArray readAll(const std::string& path) {
    QFile in(QString::fromStdString(path));
    // A file that cannot be opened gives empty bytes, which fail the signature checks of the
    // callers just as a foreign file does.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

}  // namespace

Container containerFor(const std::string& path) {
    const QString p = QString::fromStdString(path).toLower();
    return p.endsWith(QLatin1String(".aif")) || p.endsWith(QLatin1String(".aiff")) ? Container::Aiff : Container::Wav;
}

Info inspect(const std::string& path) {
    const QByteArray b = readAll(path);
    Info info;
    if (b.startsWith("RIFF")) {
        const Wav w = parseWav(b);
        if (!usable(w) || !w.complete) return info;
        info.container = Container::Wav;
        info.channels = w.channels;
        info.sampleRate = w.sampleRate;
        info.bitsPerSample = w.bits;
        // usable has ensured at least one channel and 8 bits, so the divisor is not zero. 16000
        // bytes of 16-bit mono make 8000 frames.
        info.frames = w.dataSize / (w.channels * w.bits / 8);
        info.valid = true;
        return info;
    }
    if (b.size() < 12 || !b.startsWith("FORM") || b.mid(8, 4) != "AIFF") return info;
    bool haveComm = false, haveData = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = be(b, at + 4, 4);
        const qsizetype body = at + 8;
        // An early return may leave some fields filled in, but valid is still false, so callers
        // must look at valid first.
        if (body + size > b.size()) return info;
        if (id == "COMM" && size >= 18) {
            info.channels = static_cast<int>(be(b, body, 2));
            info.frames = be(b, body + 2, 4);
            info.bitsPerSample = static_cast<int>(be(b, body + 6, 2));
            info.sampleRate = static_cast<int>(std::lround(readExtended(b, body + 8)));
            haveComm = true;
        } else if (id == "SSND" && size >= 8) {
            haveData = true;
            // The sound data must hold the frames COMM promised; the 8 bytes taken off are the
            // offset and block size fields. The comparison is made only when COMM came before
            // SSND.
            if (haveComm && info.channels > 0 && info.bitsPerSample > 0 &&
                (size - 8) < info.frames * info.channels * (info.bitsPerSample / 8))
                return info;
        }
        at = body + size + (size & 1);
    }
    info.container = Container::Aiff;
    info.valid = haveComm && haveData && info.channels > 0 && info.sampleRate > 0;
    return info;
}

bool writeSilence(const std::string& path, Container container, int durationMs, int sampleRate) {
    if (durationMs < 0 || sampleRate <= 0) return false;
    // Widening before the multiplication keeps long durations from overflowing int. The division
    // rounds down: 250 ms at 8000 Hz is 2000 frames, and 1 ms at 11025 Hz is 11.
    const qsizetype frames = static_cast<qsizetype>(sampleRate) * durationMs / 1000;
    const QByteArray samples(frames * 2, '\0');
    return writeWhole(path, container == Container::Aiff ? aiffBytes(1, sampleRate, 16, samples)
                                                         : wavBytes(1, sampleRate, 16, samples));
}

bool wavToAiff(const std::string& wavPath, const std::string& aiffPath) {
    const QByteArray b = readAll(wavPath);
    const Wav w = parseWav(b);
    if (!usable(w)) return false;
    const int inBytes = w.bits / 8;
    // Rounding down drops a partial sample at the end of cut data, so the loops below stay inside
    // b.
    const qsizetype count = w.dataSize / inBytes;
    QByteArray out;
    int outBits = w.bits;
    if (w.format == kFloat) {
        outBits = 16;
        out.reserve(count * 2);
        for (qsizetype i = 0; i < count; ++i) {
            const std::uint32_t raw = le(b, w.dataAt + i * 4, 4);
            float f;
            std::memcpy(&f, &raw, sizeof f);
            // Clamping comes before the narrowing cast, so a sample over full scale flattens
            // instead of wrapping: 0.5 becomes 16384, and 1.5 would be 49151 but becomes 32767.
            const auto s = static_cast<std::int16_t>(std::clamp(std::lround(f * 32767.0f), -32768L, 32767L));
            putBe(out, static_cast<std::uint16_t>(s), 2);
        }
    } else if (w.bits == 8) {
        out.reserve(count);
        for (qsizetype i = 0; i < count; ++i)  // WAV's 8-bit samples are unsigned, AIFF's signed
            out.append(static_cast<char>(static_cast<unsigned char>(b[w.dataAt + i]) - 128));
    } else {
        out.reserve(count * inBytes);
        for (qsizetype i = 0; i < count; ++i)
            for (int k = inBytes - 1; k >= 0; --k) out.append(b[w.dataAt + i * inBytes + k]);
    }
    return writeWhole(aiffPath, aiffBytes(w.channels, w.sampleRate, outBits, out));
}

}  // namespace motor::media::sound
