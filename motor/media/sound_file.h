#pragma once
// Small uncompressed sound files: the recorder's containers. WAV is the Android form of a
// recording and AIFF the iOS form; the extension of the file chooses (.aif / .aiff: AIFF).
#include <cstdint>
#include <string>

namespace motor::media::sound {

enum class Container { Wav, Aiff };

Container containerFor(const std::string& path);

struct Info {
    bool valid = false;
    Container container = Container::Wav;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::int64_t frames = 0;
};

// Reads the header of a PCM WAV or AIFF file; valid is false for anything else or a cut file.
Info inspect(const std::string& path);

// Writes durationMs of silence as 16-bit mono PCM in the container; false when it cannot write.
bool writeSilence(const std::string& path, Container container, int durationMs, int sampleRate = 8000);

// Rewrites a PCM WAV (8 to 32-bit integer, or 32-bit float, which becomes 16-bit) as AIFF.
bool wavToAiff(const std::string& wavPath, const std::string& aiffPath);

}  // namespace motor::media::sound
