#pragma once
// The microphone's capture pipeline (Qt Multimedia), built into the microphone module and loaded
// at the first recording. Header-only: the engine and the module share it. Internal.
#include <functional>
#include <optional>
#include <string>

namespace motor::media::detail {

// Called from inside the recorder's own signals, on the event thread.
struct CaptureEvents {
    std::function<void(const std::string& why)> failed;  // the recorder reported an error
    std::function<void()> stopped;                        // it reached its stopped state
};

// One session: an audio input and a recorder, made for one recording.
class CapturePipeline {
public:
    virtual ~CapturePipeline() = default;
    virtual void prepare(const std::string& wavPath) = 0;  // PCM WAV into this file
    virtual void record() = 0;
    virtual void stop() = 0;  // the file is complete at the stopped event
};

struct Microphones {
    // The id of the input a first pipeline hears (the default one); none without a microphone.
    std::optional<std::string> (*defaultInput)();
    // A pipeline hearing that input, or the default one when it is gone.
    CapturePipeline* (*open)(const std::string& input, CaptureEvents events);
};

// The module's one entry point.
using MicrophoneEntry = const Microphones* (*)();
inline constexpr const char* kMicrophonesSymbol = "motor_microphones";

}  // namespace motor::media::detail
