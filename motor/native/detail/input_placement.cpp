// How a native input looks and where its widget sits: settings turned into Qt properties, and the
// node's place in the scene turned into view coordinates every frame.
#include <QPalette>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "motor/native/detail/input_state.h"
#include "motor/native/detail/input_widgets.h"
#include "motor/native/detail/view_geometry.h"
#include "motor/render/fonts.h"

namespace motor::native::detail {
namespace {

// The return after the switch catches a value outside the three cases and falls back to left.
Qt::Alignment horizontal(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft;
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// An input type not named here, such as "default", keeps ImhNone and gets the ordinary keyboard.
Qt::InputMethodHints hintsFor(const InputState& s) {
    Qt::InputMethodHints h = Qt::ImhNone;
    if (s.inputType == "number") h = Qt::ImhDigitsOnly;
    else if (s.inputType == "decimal") h = Qt::ImhFormattedNumbersOnly;
    else if (s.inputType == "phone") h = Qt::ImhDialableCharactersOnly;
    else if (s.inputType == "email") h = Qt::ImhEmailCharactersOnly;
    else if (s.inputType == "url") h = Qt::ImhUrlCharactersOnly;
    // Secure entry adds its flags to those of the type, so a secure "number" input still asks for
    // digits.
    if (s.secure) h |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    return h;
}

QColor qcolor(const Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                            static_cast<float>(c.a));
}

}  // namespace

void applyStyle(InputState& s) {
    QWidget* w = s.widget.data();
    if (!w) return;
    // While muted is above zero changedByWorker returns at once, so a change signal raised by
    // these settings does not reach the listener as typing.
    ++s.muted;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, qcolor(s.color));
    pal.setBrush(QPalette::Base, s.background ? QBrush(Qt::white) : QBrush(Qt::transparent));
    // Screenshots paint the window background of every child: keep it clear.
    pal.setBrush(QPalette::Window, QBrush(Qt::transparent));
    w->setPalette(pal);
    w->setInputMethodHints(hintsFor(s));
    // The widget's class picks the branch, since a field and a box offer different properties.
    // Editability goes to the box alone, which matches the s.box && !s.editable test used for
    // typing.
    if (auto* le = dynamic_cast<NativeLineEdit*>(w)) {
        le->setFrame(s.background);
        le->setAlignment(horizontal(s.align) | Qt::AlignVCenter);
        le->setEchoMode(s.secure ? QLineEdit::Password : QLineEdit::Normal);
    } else if (auto* tb = dynamic_cast<NativeTextBox*>(w)) {
        tb->setFrameShape(s.background ? QFrame::StyledPanel : QFrame::NoFrame);
        tb->viewport()->setAutoFillBackground(s.background);
        QTextOption option = tb->document()->defaultTextOption();
        option.setAlignment(horizontal(s.align));
        tb->document()->setDefaultTextOption(option);
        tb->setReadOnly(!s.editable);
    }
    --s.muted;
    // The font is set in placeInput, not here, because its pixel size depends on the node's scale.
    placeInput(s);
}

void placeInput(InputState& s) {
    auto node = s.node.lock();
    QWidget* w = s.widget.data();
    if (!node || !w || s.closed) return;
    const ViewPlacement p = placementOf(*node, s.width, s.height);
    // setGeometry runs when the rounded rectangle differs from the last one applied, so an input
    // at rest causes no layout work.
    if (p.geometry != s.placedGeometry) {
        w->setGeometry(p.geometry);
        s.placedGeometry = p.geometry;
    }
    // The font scales with the content and with the input's groups, like the scene's texts.
    const double size = (s.fontSize > 0 ? s.fontSize : defaultFontSize()) * p.unitsToView;
    // Qt needs a pixel size above zero, hence the floor of 1. A font size of 16 at 1.5 view pixels
    // per unit gives 24.
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    if (pixels != s.placedPixelSize) {
        ++s.muted;
        w->setFont(fonts::fontFor(s.font, pixels));
        --s.muted;
        s.placedPixelSize = pixels;
    }
    // Equal values mean the widget is in the wrong state: hidden but wanted, or shown but
    // unwanted. isHidden tells the widget's own flag, so a hidden parent window does not trigger a
    // call each frame.
    if (w->isHidden() == p.visible) w->setVisible(p.visible);
    s.placedVisible = p.visible;
}

}  // namespace motor::native::detail
