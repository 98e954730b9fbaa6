// The app binary's first frame as the start-up benchmark runs it: painted, announced on standard
// output, and reached without the libraries of the engine's parts that load on first use (the
// network's among them, though the splash has sent its first requests by then) or of decoders
// for formats the splash does not show or decodes without Qt's plugins.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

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

}  // namespace
