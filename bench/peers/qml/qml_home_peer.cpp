// The home as a Qt Quick program: a measuring stick for the start-up benchmarks, not part of the
// app. It asks the demo back end what the app asks before its home shows the worker (the version,
// the silent sign-in, the worker's record), draws the same content at the same size with the
// same pictures and fonts, and prints, on the system's monotonic clock, when its first frame was
// painted ("painted MS") and when the first frame with the worker's record was ("home MS"), then
// exits.
//
//   qml_home_peer QML_FILE SERVER_BASE PICTURES_DIR FONTS_DIR EMAIL PASSWORD
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>
#include <chrono>
#include <cstdio>

namespace {

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s QML_FILE SERVER_BASE PICTURES_DIR FONTS_DIR EMAIL PASSWORD\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen there is no GPU: the software scene graph, as the app paints in software too.
    qputenv("QT_QUICK_BACKEND", "software");
    // The app's phone profile: 390 x 844 points at two pixels a point.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    for (const char* face : {"Ubuntu_300Light.ttf", "Ubuntu_400Regular.ttf", "Ubuntu_500Medium.ttf", "Ubuntu_700Bold.ttf"}) {
        QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[4]) + QLatin1Char('/') + QLatin1String(face));
    }
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("serverBase"), QString::fromLocal8Bit(argv[2]));
    engine.rootContext()->setContextProperty(QStringLiteral("pictures"),
                                             QUrl::fromLocalFile(QDir(QString::fromLocal8Bit(argv[3])).absolutePath() + QLatin1Char('/')).toString());
    engine.rootContext()->setContextProperty(QStringLiteral("email"), QString::fromLocal8Bit(argv[5]));
    engine.rootContext()->setContextProperty(QStringLiteral("password"), QString::fromLocal8Bit(argv[6]));
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    // The page calls Qt.exit(1) when the back end does not answer as expected.
    bool firstShown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!firstShown) {
            firstShown = true;
            std::printf("painted %.3f\n", monotonicMs());
            std::fflush(stdout);
        }
        if (window->property("homeReady").toBool()) {
            std::printf("home %.3f\n", monotonicMs());
            std::fflush(stdout);
            // To look it over beside the app's screenshot.
            if (const QByteArray shot = qgetenv("OBRIX_PEER_SCREENSHOT"); !shot.isEmpty()) {
                window->grabWindow().save(QString::fromLocal8Bit(shot));
            }
            QCoreApplication::exit(0);
        }
    });
    return app.exec();
}
