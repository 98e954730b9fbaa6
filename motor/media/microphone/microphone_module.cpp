// The capture pipeline behind the recorder, built as a module of its own: Qt Multimedia, GStreamer
// and PulseAudio are loaded at the first recording, not at start-up.
#include <QAudioDevice>
#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>
#include <memory>

#include "motor/media/microphone/capture_pipeline.h"

namespace {

using motor::media::detail::CaptureEvents;

// Qt's ffmpeg backend of this Qt version crashes on capture; GStreamer records cleanly. Set before
// Qt Multimedia picks its backend.
void preferGStreamer() {
    // A backend already named in the environment is kept. Both functions of the table call this
    // before they touch QMediaDevices.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QAudioDevice inputNamed(const std::string& id) {
    const QByteArray wanted = QByteArray::fromStdString(id);
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.id() == wanted) return d;
    // Reached when no present device has that id, for example after the microphone was unplugged.
    return QMediaDevices::defaultAudioInput();
}

// The Qt objects of one recording, wired together. The session is given plain pointers, so this
// class owns all three objects. Qt's signals are passed on as the plain callbacks of
// CaptureEvents, which keeps Qt Multimedia types out of the shared interface.
class QtPipeline final : public motor::media::detail::CapturePipeline {
public:
    QtPipeline(const QAudioDevice& device, CaptureEvents events)
        : session_(std::make_unique<QMediaCaptureSession>()),
          input_(std::make_unique<QAudioInput>(device)),
          recorder_(std::make_unique<QMediaRecorder>()) {
        session_->setAudioInput(input_.get());
        session_->setRecorder(recorder_.get());
        // The recorder is both sender and context, so the connection ends with it. The callback is
        // copied into the lambda because the events parameter is gone once the constructor
        // returns.
        QObject::connect(recorder_.get(), &QMediaRecorder::errorOccurred, recorder_.get(),
                         [failed = events.failed](QMediaRecorder::Error, const QString& text) {
                             if (failed) failed(text.toStdString());
                         });
        QObject::connect(recorder_.get(), &QMediaRecorder::recorderStateChanged, recorder_.get(),
                         [stopped = events.stopped](QMediaRecorder::RecorderState state) {
                             // The signal also reports recording and paused; only the stopped
                             // state is passed on.
                             if (state == QMediaRecorder::StoppedState && stopped) stopped();
                         });
    }
    ~QtPipeline() override {
        // The recorder goes first, while the input and session it works with still exist. Written
        // out, this order does not depend on how the members are declared.
        recorder_.reset();
        input_.reset();
        session_.reset();
    }
    QtPipeline(const QtPipeline&) = delete;
    QtPipeline& operator=(const QtPipeline&) = delete;

    void prepare(const std::string& wavPath) override {
        QMediaFormat format(QMediaFormat::Wave);
        // The container alone does not fix the encoding, so the codec is named as well.
        format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
        recorder_->setMediaFormat(format);
        recorder_->setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(wavPath)));
    }
    void record() override { recorder_->record(); }
    void stop() override { recorder_->stop(); }

private:
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
};

// Gives an id rather than a device, so the caller can keep it and have later pipelines opened on
// the same input.
std::optional<std::string> defaultInput() {
    preferGStreamer();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return std::nullopt;
    return device.id().toStdString();
}

// The caller owns the returned pipeline and must delete it; the virtual destructor allows that
// through the base pointer.
motor::media::detail::CapturePipeline* open(const std::string& input, CaptureEvents events) {
    preferGStreamer();
    return new QtPipeline(inputNamed(input), std::move(events));
}

// Static storage, so the pointer handed out stays valid as long as the module is loaded.
constexpr motor::media::detail::Microphones kMicrophones{defaultInput, open};

}  // namespace

// C linkage keeps the symbol's name unmangled. It must match kMicrophonesSymbol, the text by which
// the recorder looks it up.
extern "C" Q_DECL_EXPORT const motor::media::detail::Microphones* motor_microphones() { return &kMicrophones; }
