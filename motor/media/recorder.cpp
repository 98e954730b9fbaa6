#include "motor/media/recorder.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "motor/core/containment.h"
#include "motor/media/sound_file.h"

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

// Qt's ffmpeg backend of this Qt version crashes on capture; GStreamer records cleanly.
void preferGStreamer() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

struct QtBackend;

// Every live Qt backend, and those kept alive only to complete their file. Both are emptied while
// the application object still exists: the capture objects must not outlive it, and must not be
// destroyed from Qt's own clean-up of pending events.
struct Registry {
    std::vector<QtBackend*> live;
    std::vector<std::shared_ptr<Recorder::Backend>> completing;
    bool hooked = false;
};
Registry& registry() {
    static Registry r;
    return r;
}
void releaseAll();

struct QtBackend final : Recorder::Backend {
    explicit QtBackend(std::string p) : Backend(std::move(p)) {
        Registry& r = registry();
        r.live.push_back(this);
        if (!r.hooked) {
            qAddPostRoutine(releaseAll);
            r.hooked = true;
        }
    }
    ~QtBackend() override { std::erase(registry().live, this); }

    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QAudioInput> input;
    std::unique_ptr<QMediaRecorder> recorder;
    std::unique_ptr<QTimer> deadline;
    bool stopping = false;

    // GStreamer has no AIFF muxer here: AIFF is recorded as WAV beside it and converted at the end.
    std::string capturePath() const {
        return sound::containerFor(path) == sound::Container::Aiff ? path + ".part.wav" : path;
    }

    void releaseQt() {
        recording = false;
        stopping = false;
        recorder.reset();
        input.reset();
        session.reset();
        deadline.reset();
    }

    bool start() override {
        if (recording) return true;
        if (stopping) {
            error = "the last recording is still being completed";
            return false;
        }
        preferGStreamer();
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            error = "no microphone";
            return false;
        }
        error.clear();
        removeFile(path);
        removeFile(capturePath());
        // Made once and reused: a new recording may start from the finished handler of the last
        // one, which runs inside the recorder's own signal.
        if (!session) {
            session = std::make_unique<QMediaCaptureSession>();
            input = std::make_unique<QAudioInput>(device);
            recorder = std::make_unique<QMediaRecorder>();
            session->setAudioInput(input.get());
            session->setRecorder(recorder.get());
            QObject::connect(recorder.get(), &QMediaRecorder::errorOccurred, recorder.get(),
                             [this](QMediaRecorder::Error, const QString& text) { failed(text.toStdString()); });
            QObject::connect(recorder.get(), &QMediaRecorder::recorderStateChanged, recorder.get(),
                             [this](QMediaRecorder::RecorderState state) {
                                 if (state == QMediaRecorder::StoppedState && stopping) complete();
                             });
        }
        QMediaFormat format(QMediaFormat::Wave);
        format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
        recorder->setMediaFormat(format);
        recorder->setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(capturePath())));
        recording = true;
        recorder->record();
        return recording;
    }

    void stop() override {
        if (!recording) return;
        recording = false;
        stopping = true;
        registry().completing.push_back(shared_from_this());  // lives on until its file is complete
        deadline = std::make_unique<QTimer>();
        deadline->setSingleShot(true);
        QObject::connect(deadline.get(), &QTimer::timeout, deadline.get(), [this] { complete(); });
        deadline->start(10000);
        recorder->stop();
    }

    void failed(const std::string& why) {
        error = why.empty() ? "the recorder failed" : why;
        const bool wasActive = recording || stopping;
        recording = false;
        if (stopping) {
            complete();
            return;
        }
        if (!wasActive) return;
        holdUntilNextTurn();  // the handler may drop the recorder; we are inside its signal
        report(false);
    }

    // Keeps this backend alive until a later turn. The pending call holds no reference, so
    // dropping it unrun destroys nothing.
    void holdUntilNextTurn() {
        auto& completing = registry().completing;
        const Backend* me = this;
        if (std::none_of(completing.begin(), completing.end(), [me](const auto& b) { return b.get() == me; }))
            completing.push_back(shared_from_this());
        QTimer::singleShot(0, QCoreApplication::instance(), [me] {
            std::erase_if(registry().completing, [me](const auto& b) { return b.get() == me; });
        });
    }

    void complete() {
        if (!stopping) return;
        stopping = false;
        if (deadline) deadline->stop();
        bool ok = true;
        if (capturePath() != path) {
            ok = sound::wavToAiff(capturePath(), path);
            removeFile(capturePath());
        }
        ok = ok && sound::inspect(path).valid;
        if (!ok && error.empty()) error = "the recording is not a complete sound file";
        holdUntilNextTurn();  // let go of it outside the recorder's own signal
        report(ok);
    }
};

void releaseAll() {
    Registry& r = registry();
    for (QtBackend* b : r.live) b->releaseQt();
    r.completing.clear();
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
