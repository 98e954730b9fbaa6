// The built app binary in its automation mode, driven the way an outside test runner drives it:
// JSON lines on its standard input, answers read from its standard output.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include <nlohmann/json.hpp>

#include "demo/escena_demo.h"
#include "tests/support/environment.h"

using Json = nlohmann::json;

namespace {

// The path is fixed at compile time by the build folder macro. The tests check that the file
// exists before they start it, so an unbuilt target shows up as that and not as a start timeout.
const QString kBinary = QStringLiteral(OBRIX_BINARY_DIR "/app/obrix");

// Owns one child process and the data folder it runs on. The protocol is strictly one line out,
// one line back: an answer left unread would be taken as the answer to the next command, and so on
// for the rest of the session.
class AppSession {
public:
    explicit AppSession(const std::string& name) : dataDir_(obrix_test::freshDir(name)) {
        // The child gets the caller's whole environment with only the Qt platform replaced, so it
        // can run on a machine without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.setProgram(kBinary);
        process_.setArguments({QStringLiteral("--demo"), QStringLiteral("--automation"), QStringLiteral("--clock"), QStringLiteral("manual"),
                               QStringLiteral("--start"), QStringLiteral("2026-03-10T09:30"), QStringLiteral("--data"),
                               QString::fromStdString(dataDir_ + "/data")});
        // Anything the app logs on standard error stays out of standard output, where sendLine
        // expects nothing but JSON lines.
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
    }

    // A failed ASSERT returns from the test before "quit" is sent, so the process may still be
    // running here. It is killed and waited for, up to 5 seconds, before the QProcess member goes
    // away.
    ~AppSession() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool started() { return process_.waitForStarted(10000); }
    const std::string& dir() const { return dataDir_; }
    QProcess& process() { return process_; }

    // One command out, its answer line back (or null when none comes in time).
    Json send(const char* line) { return sendLine(line); }
    Json send(const Json& command) { return sendLine(command.dump()); }

private:
    // Data can arrive in pieces, so one ready signal does not mean a full line; the loop waits
    // until there is one. The 20 seconds apply to each wait, not to the whole answer, and a
    // timeout or an ended process gives a null value.
    Json sendLine(const std::string& line) {
        process_.write((line + "\n").c_str());
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000)) return nullptr;
        }
        const QByteArray answer = process_.readLine().trimmed();
        // With exceptions off, a line that is not JSON gives a discarded value, which the next
        // check reports together with the raw text.
        Json parsed = Json::parse(answer.toStdString(), nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a protocol line: " << answer.toStdString();
        return parsed;
    }

    std::string dataDir_;
    QProcess process_;
};

// An object that is there without text gives an empty string, and a missing object gives "(none)",
// so a failed comparison tells the two apart.
std::string textWithId(const Json& dumpAnswer, const std::string& id) {
    for (const auto& e : dumpAnswer["objects"])
        if (e["id"] == id) return e.value("text", std::string());
    return "(none)";
}

TEST(AppBinary, TapsTheDemoButtonAndTakesAScreenshotThroughTheProtocol) {
    ASSERT_TRUE(QFileInfo::exists(kBinary)) << "build the obrix target first: " << kBinary.toStdString();
    AppSession app("app-binary-session");
    ASSERT_TRUE(app.started());

    Json before = app.send(Json{{"cmd", "dump"}, {"seq", 1}});
    ASSERT_EQ(before["ok"], true) << before.dump();
    EXPECT_EQ(before["seq"], 1);
    EXPECT_EQ(before["screen"]["profile"], "phone");
    EXPECT_EQ(textWithId(before, demo::kIdEstado), demo::textoEstado(0));

    // The broken line is sent in the middle of the session on purpose: the tap after it must still
    // work and get its own answer.
    EXPECT_EQ(app.send("{\"cmd\":")["error"], "malformed JSON");
    const Json tap = app.send(Json{{"cmd", "tap"}, {"text", demo::kTextoBoton}});
    ASSERT_EQ(tap["ok"], true) << tap.dump();
    EXPECT_EQ(tap["hit"]["id"], demo::kIdBoton);

    const Json after = app.send(R"({"cmd":"dump"})");
    EXPECT_EQ(textWithId(after, demo::kIdEstado), demo::textoEstado(1));

    const std::string shot = app.dir() + "/demo.png";
    const Json saved = app.send(Json{{"cmd", "screenshot"}, {"path", shot}});
    ASSERT_EQ(saved["ok"], true) << saved.dump();
    const QImage img(QString::fromStdString(shot));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), saved["width"].get<int>());
    EXPECT_GT(img.height(), img.width());  // a tall phone

    EXPECT_EQ(app.send(R"({"cmd":"errors"})")["errors"], Json::array());
    // The answer to "quit" is read before waiting for the exit, so the final check finds standard
    // output empty.
    EXPECT_EQ(app.send(R"({"cmd":"quit"})")["ok"], true);
    ASSERT_TRUE(app.process().waitForFinished(10000));
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0);
    // Standard output held nothing but the answers.
    EXPECT_TRUE(app.process().readAllStandardOutput().trimmed().isEmpty());
}

TEST(AppBinary, EndsWhenItsInputEnds) {
    ASSERT_TRUE(QFileInfo::exists(kBinary)) << "build the obrix target first: " << kBinary.toStdString();
    AppSession app("app-binary-eof");
    ASSERT_TRUE(app.started());
    // The manual clock starts at 0, so 500 here is exact, and the last command must report the
    // same 500.
    EXPECT_EQ(app.send(R"({"cmd":"advance","ms":500})")["clock"]["nowMs"], 500);
    // The last command has no newline: it still runs before the session ends.
    app.process().write(R"({"cmd":"clock"})");
    app.process().closeWriteChannel();
    ASSERT_TRUE(app.process().waitForFinished(10000));
    EXPECT_EQ(app.process().exitCode(), 0);
    const Json last = Json::parse(app.process().readAllStandardOutput().trimmed().toStdString(), nullptr, false);
    EXPECT_EQ(last["clock"]["nowMs"], 500);
}

TEST(AppBinary, ALineTooLongGetsOneAnswerAndTheNextCommandsKeepTheirOwn) {
    ASSERT_TRUE(QFileInfo::exists(kBinary)) << "build the obrix target first: " << kBinary.toStdString();
    AppSession app("app-binary-long-line");
    ASSERT_TRUE(app.started());
    // Past the driver's 16 MB limit, written in pieces as a pipe delivers it, the tail of it
    // shaped like a command of its own.
    const std::string piece(1 << 20, 'x');
    // 17 pieces of 1,048,576 bytes make 17,825,792 with no newline among them. The command sent
    // next therefore ends this same line instead of starting a new one, and its "seq" must not
    // come back.
    for (int i = 0; i < 17; ++i) app.process().write(piece.data(), static_cast<qint64>(piece.size()));
    const Json tooLong = app.send(R"({"cmd":"clock","seq":"tail"})");
    EXPECT_EQ(tooLong.value("error", ""), "line too long") << tooLong.dump();
    EXPECT_FALSE(tooLong.contains("seq"));
    // Had the tail also been run as a command, its extra answer would be read here for seq 1 and
    // each later answer would be one behind.
    for (int seq = 1; seq <= 3; ++seq) EXPECT_EQ(app.send(Json{{"cmd", "clock"}, {"seq", seq}})["seq"], seq);
    EXPECT_EQ(app.send(R"({"cmd":"quit"})")["ok"], true);
    ASSERT_TRUE(app.process().waitForFinished(10000));
    EXPECT_EQ(app.process().exitCode(), 0);
}

}  // namespace
