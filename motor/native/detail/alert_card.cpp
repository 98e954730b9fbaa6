/*
 * Measures and paints the alert card. layoutAlertCard turns the texts and the available area into
 * rectangles for the card, title, message and buttons, and paintAlertCard draws into those
 * rectangles without measuring again. Fonts and wrapping flags are shared by both steps, so text
 * is drawn the way it was measured.
 */
#include "motor/native/detail/alert_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "motor/render/fonts.h"

namespace motor::native::detail {
namespace {

// Measures of a phone's dialog, in view points.
constexpr double kMaxCardWidth = 320;
constexpr double kSideMargin = 36;
constexpr double kPadding = 24;
constexpr double kTitleGap = 14;
constexpr double kButtonHeight = 44;
constexpr double kButtonPadding = 12;
constexpr double kButtonMinWidth = 64;
constexpr double kButtonGap = 8;
constexpr double kButtonRowInset = 12;
constexpr double kCornerRadius = 12;

const QColor kVeil(0, 0, 0, 128);
const QColor kTitleColor(0x21, 0x21, 0x21);
const QColor kMessageColor(0x5f, 0x5f, 0x5f);
const QColor kButtonColor(0x2b, 0xa5, 0x97);

QFont titleFont() { return fonts::fontFor("Ubuntu-B", 19); }
QFont messageFont() { return fonts::fontFor("Ubuntu-R", 16); }
QFont buttonFont() { return fonts::fontFor("Ubuntu-M", 15); }

constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

double wrappedHeight(const QFont& font, const QString& text, double width) {
    // A height of 0 marks a missing text; the layout then leaves out its rectangle and the gap
    // beside it.
    if (text.isEmpty()) return 0;
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).height();
}

}  // namespace

AlertCardLayout layoutAlertCard(const AlertCardText& text, const QRectF& area) {
    AlertCardLayout l;
    // An area 360 wide gives a card of 288 and one of 400 gives the full 320. The floor of 160
    // lets the card exceed its margins in a very narrow area but keeps the inner width positive.
    const double width = std::min(kMaxCardWidth, std::max(160.0, area.width() - 2 * kSideMargin));
    const double inner = width - 2 * kPadding;

    const double titleH = wrappedHeight(titleFont(), text.title, inner);
    const double messageH = wrappedHeight(messageFont(), text.message, inner);

    // Buttons in one row, right-aligned with the first rightmost; stacked when they do not fit.
    const QFontMetricsF bm(buttonFont());
    std::vector<double> widths;
    double rowWidth = 0;
    for (const auto& b : text.buttons) {
        widths.push_back(std::max(kButtonMinWidth, bm.horizontalAdvance(b) + 2 * kButtonPadding));
        rowWidth += widths.back();
    }
    // There is one gap fewer than buttons. Taking at least 1 before subtracting stops the unsigned
    // count from wrapping when there are none.
    rowWidth += kButtonGap * static_cast<double>(std::max<size_t>(1, widths.size()) - 1);
    // On a card 288 wide the row has 264 to fill: two buttons of minimum width need 64 + 8 + 64 =
    // 136 and stay side by side.
    const bool stacked = rowWidth > width - 2 * kButtonRowInset;
    const double buttonsH = stacked ? kButtonHeight * static_cast<double>(widths.size()) : kButtonHeight;

    double height = kPadding;
    if (titleH > 0) height += titleH;
    if (titleH > 0 && messageH > 0) height += kTitleGap;
    if (messageH > 0) height += messageH;
    // This sum must match the steps of y below, or the buttons leave the card. A title 22 high
    // alone gives 24 + 22 + 20 + 44 + 8 = 118, with the last 8 left free under the buttons.
    height += kPadding - 4 + buttonsH + 8;

    l.card = QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    double y = l.card.top() + kPadding;
    if (titleH > 0) {
        l.title = QRectF(l.card.left() + kPadding, y, inner, titleH);
        y += titleH + (messageH > 0 ? kTitleGap : 0);
    }
    if (messageH > 0) {
        l.message = QRectF(l.card.left() + kPadding, y, inner, messageH);
        y += messageH;
    }
    y += kPadding - 4;
    double right = l.card.right() - kButtonRowInset;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (stacked) {
            const double w = std::min(widths[i], width - 2 * kButtonRowInset);
            l.buttons.emplace_back(right - w, y + kButtonHeight * static_cast<double>(i), w, kButtonHeight);
        } else {
            // Placement runs from the right edge leftwards. On a card 288 wide, two 64-wide
            // buttons span 212 to 276 and 140 to 204 from its left side.
            l.buttons.emplace_back(right - widths[i], y, widths[i], kButtonHeight);
            right -= widths[i] + kButtonGap;
        }
    }
    return l;
}

void paintAlertCard(QPainter& p, const AlertCardText& text, const AlertCardLayout& l, const QRectF& area,
                    int pressed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(area, kVeil);

    // A soft edge under the card, as a raised surface casts.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 18));
        // Each pass grows the card by i and shifts it down by 2, so the shadow reaches 1 above the
        // card and 5 below it. The translucent layers overlap and darken towards the card.
        p.drawRoundedRect(l.card.adjusted(-i, -i + 2, i, i + 2), kCornerRadius + i, kCornerRadius + i);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(l.card, kCornerRadius, kCornerRadius);

    if (!l.title.isEmpty()) {
        p.setFont(titleFont());
        p.setPen(kTitleColor);
        p.drawText(l.title, kWrap, text.title);
    }
    if (!l.message.isEmpty()) {
        p.setFont(messageFont());
        p.setPen(kMessageColor);
        p.drawText(l.message, kWrap, text.message);
    }
    p.setFont(buttonFont());
    for (size_t i = 0; i < l.buttons.size() && i < text.buttons.size(); ++i) {
        // A pressed value of -1 matches no button, so nothing is highlighted.
        if (static_cast<int>(i) == pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2b, 0xa5, 0x97, 36));
            p.drawRoundedRect(l.buttons[i], 6, 6);
        }
        p.setPen(kButtonColor);
        p.drawText(l.buttons[i], Qt::AlignCenter | Qt::TextSingleLine, text.buttons[i]);
    }
    p.restore();
}

}  // namespace motor::native::detail
