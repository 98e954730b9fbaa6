#include "motor/media/recorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/media/microphone/capture_pipeline.h"
#include "motor/media/sound_file.h"
#include "motor/modules/module_loader.h"

namespace motor::media {

struct Recorder::Backend : std::enable_shared_from_this<Recorder::Backend> {
    explicit Backend(std::string p) : path(std::move(p)) {}
    virtual ~Backend() = default;
    virtual bool start() = 0;
    virtual void stop() = 0;

    std::string path;
    bool recording = false;
    std::string error;
    std::function<void(bool)> finished;

    void report(bool ok) {
        if (auto fn = finished) protectedCall("recorder", [&] { fn(ok); });
    }
    // On a later turn, and only while someone still holds the backend.
    void reportLater(bool ok) {
        std::weak_ptr<Backend> weak = weak_from_this();
        auto run = [weak, ok] {
            if (auto self = weak.lock()) self->report(ok);
        };
        if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), run);
        else run();
    }
};

namespace {

bool fakeBackend = false;

void removeFile(const std::string& path) { QFile::remove(QString::fromStdString(path)); }

// Records nothing; stop() leaves a quarter second of silence in the right container.
struct FakeBackend final : Recorder::Backend {
    using Backend::Backend;
    bool start() override {
        if (recording) return true;
        removeFile(path);
        error.clear();
        recording = true;
        return true;
    }
    void stop() override {
        if (!recording) return;
        recording = false;
        const bool ok = sound::writeSilence(path, sound::containerFor(path), 250);
        if (!ok) error = "cannot write the recording";
        reportLater(ok);
    }
};

// Qt Multimedia is loaded with the first recording, never at start-up.
const detail::Microphones* microphones() {
    static const detail::Microphones* table = [] () -> const detail::Microphones* {
        if (auto entry = modules::entry<detail::MicrophoneEntry>("microphone", detail::kMicrophonesSymbol)) return entry();
        log::note("the microphone module did not load: recordings fail");
        return nullptr;
    }();
    return table;
}

struct QtBackend;

// One capture pipeline at a time, made fresh for each recording: a second recording through a
// pipeline that already made one, or through one made beside it, sometimes never gets a sample
// (GStreamer here). It is released while the application object still exists, never from Qt's
// own clean-up of pending events, and never from inside one of its signals.
struct Microphone {
    std::unique_ptr<detail::CapturePipeline> pipeline;
    std::string input;           // the input the pipeline hears
    QtBackend* owner = nullptr;  // the backend recording, or completing its file, now
    int insideSignal = 0;        // inside one of the recorder's signals: nothing may be destroyed
    std::vector<std::shared_ptr<Recorder::Backend>> held;  // kept alive until a later turn
    bool hooked = false;
};
Microphone& microphone() {
    static Microphone m;
    return m;
}
void releaseMicrophone();
void releasePipeline();

struct QtBackend final : Recorder::Backend {
    using Backend::Backend;
    ~QtBackend() override {
        if (microphone().owner == this) microphone().owner = nullptr;
    }

    std::unique_ptr<QTimer> deadline;
    std::unique_ptr<QTimer> settle;
    bool stopping = false;

    // GStreamer has no AIFF muxer here: AIFF is recorded as WAV beside it and converted at the end.
    std::string capturePath() const {
        return sound::containerFor(path) == sound::Container::Aiff ? path + ".part.wav" : path;
    }

    static bool ensureMicrophone(const detail::Microphones& mics, const std::string& input) {
        Microphone& m = microphone();
        if (m.pipeline) return true;
        if (!m.hooked) {
            qAddPostRoutine(releaseMicrophone);
            m.hooked = true;
        }
        detail::CaptureEvents events;
        events.failed = [](const std::string& why) {
            ++microphone().insideSignal;
            if (QtBackend* o = microphone().owner) o->failed(why);
            --microphone().insideSignal;
        };
        events.stopped = [] {
            ++microphone().insideSignal;
            QtBackend* o = microphone().owner;
            if (o && o->stopping) o->complete();
            --microphone().insideSignal;
        };
        m.pipeline.reset(mics.open(input, std::move(events)));
        m.input = input;
        return m.pipeline != nullptr;
    }

    bool start() override {
        if (recording) return true;
        Microphone& m = microphone();
        if (stopping) {
            error = "the last recording is still being completed";
            return false;
        }
        if (m.owner && m.owner != this) {
            error = "the microphone is taken by another recording";
            return false;
        }
        const detail::Microphones* mics = microphones();
        // A new pipeline hears the same input as the one it replaces.
        std::optional<std::string> input;
        if (mics) input = m.pipeline ? std::optional<std::string>(m.input) : mics->defaultInput();
        if (!input) {
            error = "no microphone";
            return false;
        }
        error.clear();
        removeFile(path);
        removeFile(capturePath());
        if (m.insideSignal == 0) releasePipeline();  // from a finished handler the old one serves
        if (!ensureMicrophone(*mics, *input)) {
            error = "the recorder refuses";
            return false;
        }
        m.pipeline->prepare(capturePath());
        m.owner = this;
        recording = true;
        // Recording into a pipeline that has not finished starting sometimes leaves it paused for
        // good, without an error: the microphone gets a moment to settle first.
        settle = std::make_unique<QTimer>();
        settle->setSingleShot(true);
        QObject::connect(settle.get(), &QTimer::timeout, settle.get(), [this] {
            if (recording && microphone().owner == this) microphone().pipeline->record();
        });
        settle->start(kSettleMs);
        return true;
    }

    static constexpr int kSettleMs = 600;

    void stop() override {
        if (!recording) return;
        recording = false;
        if (settle && settle->isActive()) {
            // Stopped before anything was recorded: there is no file to complete.
            settle->stop();
            microphone().owner = nullptr;
            error = "stopped before the microphone was ready";
            hold();
            reportLater(false);
            releaseLater();
            return;
        }
        stopping = true;
        hold();  // lives on until its file is complete
        deadline = std::make_unique<QTimer>();
        deadline->setSingleShot(true);
        QObject::connect(deadline.get(), &QTimer::timeout, deadline.get(), [this] { complete(); });
        deadline->start(10000);
        microphone().pipeline->stop();
    }

    void failed(const std::string& why) {
        error = why.empty() ? "the recorder failed" : why;
        if (stopping) {
            complete();
            return;
        }
        if (!recording) return;
        recording = false;
        microphone().owner = nullptr;
        hold();
        releaseLater();  // the handler may drop the recorder; we are inside the recorder's signal
        report(false);
    }

    void complete() {
        if (!stopping) return;
        stopping = false;
        if (deadline) deadline->stop();
        if (microphone().owner == this) microphone().owner = nullptr;
        bool ok = true;
        if (capturePath() != path) {
            ok = sound::wavToAiff(capturePath(), path);
            removeFile(capturePath());
        }
        ok = ok && sound::inspect(path).valid;
        if (!ok && error.empty()) error = "the recording is not a complete sound file";
        releaseLater();
        report(ok);
    }

    void hold() {
        auto& held = microphone().held;
        const Backend* me = this;
        if (std::none_of(held.begin(), held.end(), [me](const auto& b) { return b.get() == me; }))
            held.push_back(shared_from_this());
    }
    // Let go on a later turn. The pending call holds no reference, so dropping it unrun destroys
    // nothing.
    void releaseLater() {
        const Backend* me = this;
        QTimer::singleShot(0, QCoreApplication::instance(), [me] {
            std::erase_if(microphone().held, [me](const auto& b) { return b.get() == me; });
        });
    }
};

void releasePipeline() { microphone().pipeline.reset(); }

void releaseMicrophone() {
    Microphone& m = microphone();
    m.owner = nullptr;
    m.held.clear();
    releasePipeline();
}

std::shared_ptr<Recorder::Backend> makeBackend(const std::string& path) {
    if (fakeBackend || !QCoreApplication::instance()) return std::make_shared<FakeBackend>(path);
    return std::make_shared<QtBackend>(path);
}

}  // namespace

Recorder::Recorder(std::string path) : path_(std::move(path)), backend_(makeBackend(path_)) {}

Recorder::~Recorder() {
    backend_->finished = nullptr;
    backend_->stop();  // a real backend keeps itself alive until its file is complete
}

bool Recorder::start() { return backend_->start(); }
void Recorder::stop() { backend_->stop(); }
bool Recorder::isRecording() const { return backend_->recording; }
const std::string& Recorder::path() const { return path_; }
std::string Recorder::lastError() const { return backend_->error; }
void Recorder::onFinished(std::function<void(bool)> handler) { backend_->finished = std::move(handler); }

void Recorder::useFake(bool on) { fakeBackend = on; }
bool Recorder::usingFake() { return fakeBackend; }

}  // namespace motor::media
