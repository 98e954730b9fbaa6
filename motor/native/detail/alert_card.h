#pragma once
// How one alert looks: a dim veil over the screen and a white rounded card with the title in bold,
// the message and the buttons as teal text, laid out in the view's own units like a phone's
// system dialog. Internal to the engine.
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace motor::native::detail {

struct AlertCardText {
    QString title;
    QString message;
    std::vector<QString> buttons;  // in the order given; the first sits rightmost
};

struct AlertCardLayout {
    QRectF card;
    QRectF title;    // empty when there is no title
    QRectF message;  // empty when there is no message
    std::vector<QRectF> buttons;  // same order as the labels
};

AlertCardLayout layoutAlertCard(const AlertCardText& text, const QRectF& area);
// pressed: index of the button held down, or -1.
void paintAlertCard(QPainter& painter, const AlertCardText& text, const AlertCardLayout& layout, const QRectF& area,
                    int pressed);

}  // namespace motor::native::detail
