// The start-up floor: a bare Qt program that paints one text frame offscreen and exits.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setFont(QFont(QStringLiteral("Sans"), 24));
    painter.drawText(QRectF(0, 0, 768, 1024), Qt::AlignCenter, QStringLiteral("Obrix"));
    painter.end();
    return frame.pixel(384, 512) == 0 ? 1 : 0;
}
