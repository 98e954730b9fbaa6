/*
 * Exercises sound file reading, writing and conversion, the recorder, the photo picker and the
 * photo library through their public calls, on real files in a fresh folder per test. Small
 * helpers build WAV bytes by hand and write or read whole files, so the expected layouts do not
 * come from the code under test. The recorder and the picker answer on a later turn of the event
 * loop, so their tests start a request, turn the loop until the answer shows up, and often turn it
 * some more to catch an answer too many. The fake recorder switch, the picker's queue, the
 * contained errors and the settings are process-wide, and are put back after use so that the order
 * of tests does not matter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/core/containment.h"
#include "motor/media/photo_library.h"
#include "motor/media/photo_picker.h"
#include "motor/media/recorder.h"
#include "motor/media/sound_file.h"
#include "motor/settings/settings.h"
#include "tests/support/environment.h"
#include "tests/support/app_fixture.h"

// The sound server's client library and GStreamer keep process-wide allocations they never free;
// the leak checker is told so for this program only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse\nleak:libgst\n"; }

namespace {

namespace media = motor::media;
namespace sound = motor::media::sound;

using obrix_test::pumpUntil;

// WriteOnly empties an existing file first, so one path can be reused from case to case. The
// folder must exist already. A failed ASSERT here leaves only this helper: the failure is
// recorded, but the calling test goes on.
void writeBytes(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare the
// content with something that is not empty.
QByteArray readBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Appends the lowest bytes of v, low byte first, as RIFF wants its numbers: 44100 is 0xAC44, so
// two bytes give 44 AC and four give 44 AC 00 00. The count must stay within 4, since shifting a
// 32-bit value by 32 or more is undefined.
void le(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A hand-made PCM WAV: format 1 (integer) or 3 (float), the samples as given.
QByteArray wav(int format, int channels, int rate, int bits, const QByteArray& samples) {
    QByteArray b("RIFF");
    // The RIFF size leaves out its own 8 leading bytes: the header is 44 bytes, so 36 plus the
    // samples. 200 bytes of samples give 236.
    le(b, static_cast<std::uint32_t>(36 + samples.size()), 4);
    b.append("WAVEfmt ");
    le(b, 16, 4);
    le(b, static_cast<std::uint32_t>(format), 2);
    le(b, static_cast<std::uint32_t>(channels), 2);
    le(b, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame over all channels: 16-bit stereo at 44100 gives
    // 176400 and 4. The product is taken before dividing by 8, so 4-bit samples do not round down
    // to zero too early.
    le(b, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    le(b, static_cast<std::uint32_t>(channels * bits / 8), 2);
    le(b, static_cast<std::uint32_t>(bits), 2);
    b.append("data");
    le(b, static_cast<std::uint32_t>(samples.size()), 4);
    // No pad byte is added after data of odd length, so the 8-bit and 24-bit cases, with 3 bytes
    // each, end right at the last sample.
    return b + samples;
}

TEST(SoundFile, ContainerFollowsTheExtension) {
    // The extension is matched whatever its case, and a name without one counts as WAV.
    const std::vector<std::pair<std::string, sound::Container>> cases = {
        {"Grabacion57-2.wav", sound::Container::Wav}, {"Grabacion57-2.aif", sound::Container::Aiff},
        {"x.AIFF", sound::Container::Aiff},           {"sin-extension", sound::Container::Wav},
    };
    for (const auto& [name, container] : cases) EXPECT_EQ(sound::containerFor(name), container) << name;
}

TEST(SoundFile, SilenceIsAValidFileInEitherContainer) {
    const std::string dir = obrix_test::freshDir("sound-silence");
    for (auto container : {sound::Container::Wav, sound::Container::Aiff}) {
        const std::string path = dir + (container == sound::Container::Wav ? "/s.wav" : "/s.aif");
        // 250 is milliseconds: a quarter of a second at 8000 frames per second is the 2000 frames
        // checked below.
        ASSERT_TRUE(sound::writeSilence(path, container, 250, 8000));
        const sound::Info info = sound::inspect(path);
        EXPECT_TRUE(info.valid) << path;
        EXPECT_EQ(info.container, container);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.sampleRate, 8000);
        EXPECT_EQ(info.bitsPerSample, 16);
        EXPECT_EQ(info.frames, 2000);
    }
}

TEST(SoundFile, WavBecomesAiffWithBigEndianSignedSamples) {
    const std::string dir = obrix_test::freshDir("sound-convert");
    const float half = 0.5f;
    // Takes the float's bytes as they lie in memory, which is WAV order on a little-endian
    // machine.
    QByteArray floatSample(reinterpret_cast<const char*>(&half), 4);
    struct Case {
        const char* name;
        int format, channels, rate, bits;
        QByteArray samples;  // WAV order
        int aiffBits;
        QByteArray expected;  // AIFF order
    };
    // Each sample is reversed on its own and the channels keep their places: 0102 0304 becomes
    // 0201 0403. 8-bit WAV is unsigned around 128 while AIFF is signed, so 00, 80, ff become 80,
    // 00, 7f. Float is brought down to 16 bits: 0.5 * 32768 is 16384, or 4000 in hex.
    const std::vector<Case> cases = {
        {"16-bit stereo", 1, 2, 44100, 16, QByteArray::fromHex("01020304"), 16, QByteArray::fromHex("02010403")},
        {"8-bit", 1, 1, 8000, 8, QByteArray::fromHex("0080ff"), 8, QByteArray::fromHex("80007f")},
        {"24-bit", 1, 1, 48000, 24, QByteArray::fromHex("010203"), 24, QByteArray::fromHex("030201")},
        {"float", 3, 1, 16000, 32, floatSample, 16, QByteArray::fromHex("4000")},
    };
    for (const auto& c : cases) {
        // The cases share both names, so from the second one on the conversion also has to replace
        // an existing output.
        const std::string in = dir + "/in.wav", out = dir + "/out.aiff";
        writeBytes(in, wav(c.format, c.channels, c.rate, c.bits, c.samples));
        ASSERT_TRUE(sound::wavToAiff(in, out)) << c.name;
        const sound::Info info = sound::inspect(out);
        ASSERT_TRUE(info.valid) << c.name;
        EXPECT_EQ(info.sampleRate, c.rate) << c.name;
        EXPECT_EQ(info.channels, c.channels) << c.name;
        EXPECT_EQ(info.bitsPerSample, c.aiffBits) << c.name;
        // The samples close the file (plus a pad byte when odd).
        const QByteArray bytes = readBytes(out);
        // IFF chunks are filled up to an even length. For the 3 bytes of the 8-bit case pad is 1,
        // so the samples start 4 bytes before the end; for the 4 bytes of the stereo case pad is
        // 0.
        const qsizetype pad = c.expected.size() & 1;
        EXPECT_EQ(bytes.mid(bytes.size() - pad - c.expected.size(), c.expected.size()).toHex(), c.expected.toHex()) << c.name;
    }
}

TEST(SoundFile, DamagedFilesAreNotValid) {
    const std::string dir = obrix_test::freshDir("sound-damaged");
    const QByteArray whole = wav(1, 1, 8000, 16, QByteArray(200, '\0'));
    // The cut file still has a complete header, but announces 200 bytes of samples where 150
    // follow. The ADPCM one is consistent in its sizes and is turned down for its format code, 2,
    // which is neither integer PCM nor float.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"cut", whole.left(whole.size() - 50)},
        {"not sound", QByteArray("hello world, this is no riff")},
        {"adpcm", wav(2, 1, 8000, 4, QByteArray(10, '\0'))},
    };
    for (const auto& [name, bytes] : cases) {
        writeBytes(dir + "/x.wav", bytes);
        EXPECT_FALSE(sound::inspect(dir + "/x.wav").valid) << name;
    }
    EXPECT_FALSE(sound::inspect(dir + "/missing.wav").valid);
    EXPECT_FALSE(sound::wavToAiff(dir + "/missing.wav", dir + "/out.aif"));
    // A failed conversion must not leave an output file behind that could pass for a recording.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/out.aif")));
}

// The fake is a static switch and contained errors pile up for the whole process, so both are set
// on entry and undone on exit, even when a test fails halfway.
class FakeRecorder : public testing::Test {
protected:
    void SetUp() override {
        media::Recorder::useFake(true);
        motor::clearContainedErrors();
    }
    void TearDown() override {
        media::Recorder::useFake(false);
        motor::clearContainedErrors();
    }
};

TEST_F(FakeRecorder, StartReplacesTheFileAndStopLeavesAValidOneByExtension) {
    const std::string dir = obrix_test::freshDir("fake-recorder");
    for (const std::string name : {"Grabacion57-2.wav", "Grabacion57-2.aif"}) {
        const std::string path = dir + "/" + name;
        writeBytes(path, "an earlier recording");
        media::Recorder recorder(path);
        // Keeps each answer rather than the last one, so a handler run twice shows up as two
        // entries.
        std::vector<bool> finished;
        recorder.onFinished([&](bool ok) { finished.push_back(ok); });
        EXPECT_FALSE(recorder.isRecording());
        ASSERT_TRUE(recorder.start());
        EXPECT_TRUE(recorder.isRecording());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));  // the earlier one is gone
        recorder.stop();
        EXPECT_FALSE(recorder.isRecording());
        recorder.stop();  // a second stop is harmless
        ASSERT_TRUE(pumpUntil([&] { return !finished.empty(); }));
        // One more turn gives a second notice, from the repeated stop, the chance to arrive; the
        // comparison with a single true would then fail.
        QCoreApplication::processEvents();
        EXPECT_EQ(finished, std::vector<bool>{true});
        const sound::Info info = sound::inspect(path);
        EXPECT_TRUE(info.valid) << name;
        EXPECT_EQ(info.container, sound::containerFor(name));
    }
}

TEST_F(FakeRecorder, FinishedHandlerIsContainedAndDroppedWithTheRecorder) {
    const std::string dir = obrix_test::freshDir("fake-recorder-handler");
    {
        media::Recorder recorder(dir + "/a.wav");
        // The exception must not escape into the event loop. It is caught around the handler and
        // filed under the origin "recorder", which the wait below looks for.
        recorder.onFinished([](bool) { throw std::runtime_error("handler broke"); });
        recorder.start();
        recorder.stop();
        ASSERT_TRUE(pumpUntil([] { return !motor::containedErrors().empty(); }));
        EXPECT_EQ(motor::containedErrors()[0].origin, "recorder");
    }
    // Declared outside the block because the handler holds a reference to it: a late call after
    // the recorder is gone would still write to a living variable and be noticed.
    bool called = false;
    {
        media::Recorder recorder(dir + "/b.wav");
        recorder.onFinished([&](bool) { called = true; });
        recorder.start();
    }  // destroyed while recording: the file is still completed, the handler is not run
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_TRUE(sound::inspect(dir + "/b.wav").valid);
}

// The loudest 16-bit sample of a WAV's data.
int peak16(const QByteArray& file) {
    // Takes the first "data" in the file as the chunk's name. Without one the result is -1, which
    // fails a check for a minimum loudness just as silence does.
    const qsizetype at = file.indexOf("data");
    if (at < 0) return -1;
    int peak = 0;
    // Skips the 4-byte name and 4-byte size, then reads pairs up to the end of the file; an odd
    // last byte is left out.
    for (qsizetype i = at + 8; i + 1 < file.size(); i += 2) {
        // The bytes go through unsigned char so that a high low byte does not spread its sign over
        // the upper one: E0 2E must give 0x2EE0, 12000. Taking abs of an int also lets -32768
        // become 32768.
        const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(file[i]) | (static_cast<unsigned char>(file[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak;
}

// A 440 Hz mono sine with a peak of 12000, well within 16 bits. Four seconds make 176400 samples,
// or 352800 bytes.
QByteArray tone(int seconds) {
    QByteArray samples;
    for (int i = 0; i < 44100 * seconds; ++i) {
        const auto v = static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265358979 * 440 * i / 44100.0));
        le(samples, static_cast<std::uint16_t>(v), 2);
    }
    return wav(1, 1, 44100, 16, samples);
}

// Only where a microphone stands ready: scripts/with-session.sh starts a PulseAudio one that
// hears what is played into its "nullsink".
TEST(RealRecorder, RecordsWhatTheMicrophoneHearsAsWavAndAiff) {
    if (!std::getenv("OBRIX_TEST_AUDIO")) GTEST_SKIP() << "needs a sound server: run under scripts/with-session.sh";
    // Said outright, so that the real device is used whatever ran before.
    media::Recorder::useFake(false);
    const std::string dir = obrix_test::freshDir("real-recorder");
    writeBytes(dir + "/tone.wav", tone(4));
    {
        // Stopped at once: nothing recorded, a clear failure, and the microphone free again.
        media::Recorder hasty(dir + "/hasty.wav");
        std::optional<bool> finished;
        hasty.onFinished([&](bool ok) { finished = ok; });
        ASSERT_TRUE(hasty.start()) << hasty.lastError();
        hasty.stop();
        ASSERT_TRUE(pumpUntil([&] { return finished.has_value(); }));
        EXPECT_FALSE(*finished);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/hasty.wav")));
    }
    for (const std::string name : {"Grabacion1-1.wav", "Grabacion1-1.aif"}) {
        media::Recorder recorder(dir + "/" + name);
        std::optional<bool> finished;
        recorder.onFinished([&](bool ok) { finished = ok; });
        ASSERT_TRUE(recorder.start()) << recorder.lastError();
        // GStreamer takes a while to start writing (seconds on a cold plugin cache): wait for the
        // file to grow, then play the tone into the microphone and keep a second and a half of it.
        const QString capture = QString::fromStdString(dir + "/" + name + (name.ends_with(".aif") ? ".part.wav" : ""));
        ASSERT_TRUE(pumpUntil([&] { return QFileInfo(capture).size() > 4096; }, 20000))
            << name << ": " << QFileInfo(capture).size() << " bytes, recording " << recorder.isRecording() << ", error \"" << recorder.lastError() << "\"";
        QProcess player;
        player.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("nullsink"),
                                                QString::fromStdString(dir + "/tone.wav")});
        QElapsedTimer t;
        t.start();
        // The wait ends by the clock, so its result is not needed. The loop is turned rather than
        // the thread put to sleep, so the events of the recorder and the player are still handled.
        pumpUntil([&] { return t.elapsed() > 1500; }, 3000);
        recorder.stop();
        ASSERT_TRUE(pumpUntil([&] { return finished.has_value(); }, 15000)) << name;
        // The tone lasts 4 seconds and is still playing after 1.5, so the player is stopped by
        // force, then waited for so that no running process is left when the QProcess is
        // destroyed.
        player.kill();
        player.waitForFinished();
        EXPECT_TRUE(*finished) << name << ": " << recorder.lastError();
        const sound::Info info = sound::inspect(dir + "/" + name);
        EXPECT_TRUE(info.valid) << name;
        EXPECT_EQ(info.container, sound::containerFor(name));
        EXPECT_GT(info.frames, 0) << name;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/" + name + ".part.wav")));
        // peak16 reads low byte first and looks for "data", so it cannot judge an AIFF. The limit
        // of 3000 is a quarter of the tone's peak, leaving room for a quieter capture while
        // silence still fails.
        if (info.container == sound::Container::Wav && info.bitsPerSample == 16) {
            EXPECT_GT(peak16(readBytes(dir + "/" + name)), 3000) << "the tone was not recorded";
        }
    }
}

class Picker : public testing::Test {
protected:
    // A cancelled pick is stored as an empty optional, so the size counts answers of both kinds.
    std::vector<std::optional<std::string>> answers;
    media::PhotoPicked keep = [this](const std::optional<std::string>& p) { answers.push_back(p); };
    void SetUp() override { media::resetPicker(); }
    void TearDown() override { media::resetPicker(); }
};

TEST_F(Picker, ScriptedAnswersComeInOrderOnALaterTurn) {
    const std::string dir = obrix_test::freshDir("picker");
    writeBytes(dir + "/foto.jpg", "jpeg bytes");
    media::queuePickedPhoto(dir + "/foto.jpg");
    media::queuePickerCancel();
    media::queuePickedPhoto(dir + "/no-such.jpg");
    media::queuePickedPhoto(dir);  // a folder is no photo
    for (int i = 0; i < 5; ++i) media::pickPhoto(keep);  // the fifth finds the queue empty
    // None of the five calls may answer from inside pickPhoto, even though the answers were
    // already queued.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 5; }));
    EXPECT_EQ(answers[0], QFileInfo(QString::fromStdString(dir + "/foto.jpg")).absoluteFilePath().toStdString());
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(answers[i], std::nullopt) << i;
    EXPECT_EQ(media::pickerRequests(), 5);
}

TEST_F(Picker, AnAnswerPendingAtResetIsDropped) {
    media::queuePickerCancel();
    media::pickPhoto(keep);
    // The reset comes after the request but before any turn of the loop, while the answer is still
    // on its way.
    media::resetPicker();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(answers.empty());
}

// The desktop's own picker: a file dialog in a window; choosing and closing each answer once.
TEST_F(Picker, FileDialogAnswersOncePerOpening) {
    const std::string dir = obrix_test::freshDir("picker-dialog");
    writeBytes(dir + "/foto.jpg", "jpeg bytes");
    // Looks only at visible dialogs, so one already closed but not yet deleted is not taken for
    // the second opening.
    auto openDialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
        return static_cast<QFileDialog*>(nullptr);
    };

    media::pickPhoto(keep);
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = openDialog()) != nullptr; }));
    dialog->selectFile(QString::fromStdString(dir + "/foto.jpg"));
    // QFileDialog makes its accept() protected, while QDialog's is public. The call through the
    // base is virtual and still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's own Open button does
    // The first answer is awaited before picking again, so that openDialog cannot return the first
    // dialog once more.
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));

    media::pickPhoto(keep);
    ASSERT_TRUE(pumpUntil([&] { return (dialog = openDialog()) != nullptr; }));
    dialog->reject();
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], dir + "/foto.jpg");
    EXPECT_EQ(answers[1], std::nullopt);
}

TEST(PhotoLibrary, OffByDefaultThenCopiesWithoutReplacing) {
    const std::string dir = obrix_test::freshDir("photo-library");
    writeBytes(dir + "/captura.jpg", "first");
    EXPECT_EQ(media::saveToPhotoLibrary(dir + "/captura.jpg"), std::nullopt);

    // The folder is not created here, so saving has to make it.
    motor::settings::set("media.library", dir + "/Fotos");
    const auto first = media::saveToPhotoLibrary(dir + "/captura.jpg");
    // The same source name with other content must get a name of its own, "captura-1.jpg"; the
    // reads below show that the first copy kept its bytes.
    writeBytes(dir + "/captura.jpg", "second");
    const auto second = media::saveToPhotoLibrary(dir + "/captura.jpg");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, dir + "/Fotos/captura.jpg");
    EXPECT_EQ(*second, dir + "/Fotos/captura-1.jpg");
    EXPECT_EQ(readBytes(*first), "first");
    EXPECT_EQ(readBytes(*second), "second");
    EXPECT_EQ(media::saveToPhotoLibrary(dir + "/missing.jpg"), std::nullopt);
    motor::settings::reset();
}

}  // namespace
