// The start-up floor: a bare Qt program that paints one text frame offscreen and exits. Like the
// app's --first-frame run it prints when the frame was painted, on the system's monotonic clock.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setFont(QFont(QStringLiteral("Sans"), 24));
    painter.drawText(QRectF(0, 0, 768, 1024), Qt::AlignCenter, QStringLiteral("Obrix"));
    painter.end();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("painted %.3f\n", std::chrono::duration<double, std::milli>(now).count());
    return frame.pixel(384, 512) == 0 ? 1 : 0;
}
