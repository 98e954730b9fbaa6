// Text layout: one path for measuring and drawing. Each text is laid out once at a reference pixel
// size and drawn scaled by size / reference, so fractional sizes and measured boxes are exact and
// do not depend on the screen's DPI.
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "motor/detail/node.h"
#include "motor/render/fonts.h"
#include "motor/text/text_metrics.h"

namespace motor::detail {

void relayoutText(Node& node) {
    if (!node.text) return;
    TextState& t = *node.text;
    const double k = t.size / kReferencePixelSize;  // stage units per reference unit
    QString s = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = fonts::fontFor(t.font, kReferencePixelSize);
    auto layout = std::make_shared<QTextLayout>(s, font);
    QTextOption opt;
    opt.setWrapMode(t.boxWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setUseDesignMetrics(true);
    layout->setTextOption(opt);
    layout->setCacheEnabled(true);
    const QFontMetricsF fm(font);
    const double lineHeight = fm.height();
    const double wrapWidth = t.boxWidth > 0 ? t.boxWidth / k : 1e9;

    layout->beginLayout();
    double y = 0;
    double widest = 0;
    std::vector<double> widths;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, y));
        y += lineHeight;
        widths.push_back(line.naturalTextWidth());
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout->endLayout();
    if (widths.empty()) widths.push_back(0);

    const double boxW = t.boxWidth > 0 ? t.boxWidth / k : widest;
    t.lineOffsets.clear();
    for (double w : widths) {
        double off = 0;
        if (t.align == Align::Center) off = (boxW - w) / 2;
        if (t.align == Align::Right) off = boxW - w;
        t.lineOffsets.push_back(off);
    }
    t.layout = layout;
    t.layoutWidth = boxW * k;
    t.layoutHeight = std::max(1, static_cast<int>(widths.size())) * lineHeight * k;
    node.width = t.layoutWidth;
    node.height = t.boxHeight > 0 ? t.boxHeight : t.layoutHeight;
}

}  // namespace motor::detail
