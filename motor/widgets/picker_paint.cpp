// Painting of the picker wheel: the column colour, the rows near the band, the band's lines and a
// fade towards the top and bottom edges, as a wheel seen from the front.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "motor/render/fonts.h"
#include "motor/text/text_metrics.h"
#include "motor/widgets/picker_state.h"

namespace motor::widgets {

namespace {
constexpr double kLabelPadding = 12;

QColor qcolor(const Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                            static_cast<float>(c.a));
}
}  // namespace

void paintPicker(QPainter& p, const PickerState& s) {
    p.save();
    p.setClipRect(QRectF(0, 0, s.width, s.height), Qt::IntersectClip);
    // One fill under every column (and any width they leave): no seams between columns.
    p.fillRect(QRectF(0, 0, s.width, s.height), qcolor(s.columnColor));

    // Texts are laid out at the reference size and drawn scaled, as the engine draws every text.
    const QFont font = fonts::fontFor(s.font, motor::detail::kReferencePixelSize);
    const QFontMetricsF metrics(font);
    const double k = s.fontSize / motor::detail::kReferencePixelSize;
    const double baselineShift = (metrics.ascent() - metrics.descent()) / 2 * k;
    const double half = s.height / 2;
    p.setFont(font);
    for (const auto& c : s.columns) {
        if (c.labels.empty()) continue;
        const int n = static_cast<int>(c.labels.size());
        const int shown = static_cast<int>(std::ceil(half / s.rowHeight)) + 1;
        const int centre = static_cast<int>(std::lround(c.position));
        for (int i = std::max(0, centre - shown); i <= std::min(n - 1, centre + shown); ++i) {
            const QString label = QString::fromStdString(c.labels[static_cast<size_t>(i)]);
            const double w = metrics.horizontalAdvance(label) * k;
            double x = c.x + (c.width - w) / 2;
            if (c.align == Align::Left) x = c.x + kLabelPadding;
            else if (c.align == Align::Right) x = c.x + c.width - kLabelPadding - w;
            const double y = half + (i - c.position) * s.rowHeight + baselineShift;
            p.save();
            p.translate(x, y);
            p.scale(k, k);
            p.setPen(qcolor(i == c.selected && !c.settling ? s.fontColorSelected : s.fontColor));
            p.drawText(QPointF(0, 0), label);
            p.restore();
        }
    }

    QColor fade = qcolor(s.columnColor);
    QLinearGradient gradient(0, 0, 0, s.height);
    fade.setAlphaF(0.75f);
    gradient.setColorAt(0, fade);
    gradient.setColorAt(1, fade);
    fade.setAlphaF(0);
    const double bandTop = (half - s.rowHeight / 2) / std::max(1.0, s.height);
    const double bandBottom = (half + s.rowHeight / 2) / std::max(1.0, s.height);
    gradient.setColorAt(std::clamp(bandTop, 0.0, 1.0), fade);
    gradient.setColorAt(std::clamp(bandBottom, 0.0, 1.0), fade);
    p.fillRect(QRectF(0, 0, s.width, s.height), gradient);

    QPen band(QColor(200, 200, 200));
    band.setWidthF(1.5);
    p.setPen(band);
    p.drawLine(QPointF(0, half - s.rowHeight / 2), QPointF(s.width, half - s.rowHeight / 2));
    p.drawLine(QPointF(0, half + s.rowHeight / 2), QPointF(s.width, half + s.rowHeight / 2));
    p.restore();
}

}  // namespace motor::widgets
