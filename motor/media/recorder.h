#pragma once
// Sound recording from the microphone into a file. The extension chooses the container: ".aif"
// or ".aiff" gives AIFF (the iOS form), anything else WAV (the Android form). Starting replaces
// an earlier file of that path. The file is complete once the finished handler has run, a moment
// after stop(); destroying a recorder that is recording stops it and still completes the file.
// There is one microphone: while one recorder records, another one's start() is refused. On the
// desktop the first half second or so after start() is not recorded (the capture pipeline needs
// it to settle), and a stop() before that is a failure without a file.
//
// The fake backend (tests, automation) records nothing: stop() writes a short silent file.
#include <functional>
#include <memory>
#include <string>

namespace motor::media {

class Recorder {
public:
    explicit Recorder(std::string path);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // False when there is no microphone or the recorder refuses (see lastError); the earlier file
    // is then kept.
    bool start();
    void stop();
    bool isRecording() const;
    const std::string& path() const;
    std::string lastError() const;

    // Runs through protectedCall("recorder") when a recording's file is complete (true) or when
    // it failed (false).
    void onFinished(std::function<void(bool ok)> handler);

    // Every recorder made afterwards uses the fake backend (on) or the microphone (off).
    static void useFake(bool on);
    static bool usingFake();

    struct Backend;

private:
    std::string path_;
    std::shared_ptr<Backend> backend_;
};

}  // namespace motor::media
