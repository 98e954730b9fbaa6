// The app binary's first frame as the start-up benchmark runs it: painted, announced on standard
// output, and reached without the libraries of the engine's parts that load on first use (the
// network's among them, though the splash has sent its first requests by then) or of decoders
// for formats the splash does not show or decodes without Qt's plugins.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include "tests/e2e/app_session.h"
#include "tests/support/environment.h"

namespace {

TEST(FirstFrame, TheSplashIsPaintedWithoutThePartsItDoesNotUse) {
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));  // the loader lists every library it maps
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(OBRIX_BINARY_DIR "/app/obrix"),
              {QStringLiteral("--first-frame"), QStringLiteral("--data"),
               QString::fromStdString(obrix_test::freshDir("first-frame"))});
    ASSERT_TRUE(app.waitForFinished(60000));
    ASSERT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QString said = QString::fromUtf8(app.readAllStandardOutput());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^painted \\d+\\.\\d+$"), QRegularExpression::MultilineOption)
                    .match(said)
                    .hasMatch())
        << said.toStdString();

    QStringList loaded;
    const QRegularExpression file(QStringLiteral("\\bfile=(\\S+)"));
    for (const QString& line : QString::fromUtf8(app.readAllStandardError()).split(QLatin1Char('\n'))) {
        const auto m = file.match(line);
        if (m.hasMatch()) loaded << m.captured(1);
    }
    ASSERT_FALSE(loaded.isEmpty()) << "the loader listed nothing";
    for (const char* unused : {"libQt6WebEngine", "libQt6Multimedia", "libpulse", "libgst", "libQt6Positioning",
                               "libqt6keychain", "libcurl", "libQt6Network", "/modules/libmotor_", "libqsvg", "libQt6Svg",
                               "libqgif", "libqico",
                               // the splash's photo goes to libjpeg directly, without Qt's plugin
                               "libqjpeg"}) {
        EXPECT_TRUE(loaded.filter(QString::fromLatin1(unused)).isEmpty()) << unused << " was loaded";
    }
}

// A server on loopback speaks plain http: from the start to the home (the version check, the
// language flags, the sign-in and the worker's record and pictures) the app maps no TLS library,
// neither libcurl with its own nor QtNetwork.
class PlainHttpRun : public e2e::EndToEndTest {};

TEST_F(PlainHttpRun, ReachesTheHomeWithoutATlsLibrary) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, e2e::kValentina));
    ASSERT_TRUE(app->waitUntil([&] { return app->postsInFlight() == 0; }));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app->pid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    EXPECT_TRUE(mapped.contains(QStringLiteral("/modules/libmotor_transport.so"))) << "the plain network module";
    for (const char* unused : {"libcurl", "libcrypto", "libssl", "libgnutls", "libQt6Network", "libmotor_transport_tls"})
        EXPECT_FALSE(mapped.contains(QString::fromLatin1(unused))) << unused << " was mapped";
    EXPECT_EQ(app->quit(), 0);
}

}  // namespace
