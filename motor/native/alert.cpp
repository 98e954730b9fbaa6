/*
 * Queues alerts and shows the front one on a layer over the stage view. showAlert adds to the
 * queue, and a button press, the back key or cancelAlert all end in AlertLayer::answer, which
 * removes the alert, updates the screen and then calls its handler. The front of the queue is the
 * alert on screen, and the layer is hidden when the queue is empty. Drawing and hit testing both
 * take their geometry from layoutAlertCard.
 */
#include "motor/native/alert.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <deque>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/native/detail/alert_card.h"
#include "motor/native/detail/overlays.h"
#include "motor/render/screenshot.h"
#include "motor/render/stage_view.h"
#include "motor/touch/keys.h"

namespace motor::native {
namespace {

struct PendingAlert {
    AlertInfo info;
    AlertHandler handler;
};

// The layer over the whole stage view that shows the front alert. It lives as long as the view,
// so the queue goes with an engine that shuts down.
class AlertLayer : public QWidget {
public:
    explicit AlertLayer(QWidget* view) : QWidget(view) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(Qt::transparent));
        setPalette(pal);
        setFocusPolicy(Qt::StrongFocus);
        hide();
    }

    std::deque<PendingAlert> queue;
    int nextId = 1;

    int add(PendingAlert alert) {
        alert.info.id = nextId++;
        const int id = alert.info.id;
        queue.push_back(std::move(alert));
        // Only an alert that arrives in an empty queue is shown here; the others wait until answer
        // removes the ones before them.
        if (queue.size() == 1) showFront();
        return id;
    }

    // Takes the alert out of the queue and runs its handler; false when it is not pending.
    bool answer(int id, int index) {
        auto it = std::find_if(queue.begin(), queue.end(), [&](const PendingAlert& a) { return a.info.id == id; });
        if (it == queue.end()) return false;
        // This must be read before erase, which invalidates the iterator. Cancelling a waiting
        // alert leaves the showing one in place.
        const bool wasFront = it == queue.begin();
        AlertHandler handler = std::move(it->handler);
        queue.erase(it);
        // Forgetting the pressed button keeps a press begun on this card from counting as a click
        // on the next one.
        pressed_ = -1;
        if (queue.empty()) hideLayer();
        else if (wasFront) showFront();
        // The handler runs last, from a local copy, because it may itself show or cancel alerts
        // and so change the queue. By now the entry is gone and the layer matches the queue.
        if (handler) protectedCall("alert", [&] { handler(index); });
        return true;
    }

    bool pressFront(int index) {
        if (queue.empty()) return false;
        const auto& buttons = queue.front().info.buttons;
        // Indexes count from 1 here, since 0 tells a handler that its alert was cancelled.
        if (index < 1 || index > static_cast<int>(buttons.size())) return false;
        return answer(queue.front().info.id, index);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (queue.empty()) return;
        QPainter p(this);
        const auto text = cardText(queue.front().info);
        detail::paintAlertCard(p, text, detail::layoutAlertCard(text, rect()), rect(), pressed_);
    }

    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = buttonAt(e->position());
        update();
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        const int was = pressed_;
        pressed_ = -1;
        update();
        // A click needs press and release on the same button; sliding off before release cancels
        // it. Layout positions count from 0 and handler indexes from 1, so the first button sends
        // 1.
        if (was >= 0 && buttonAt(e->position()) == was) pressFront(was + 1);
    }

    // With the keyboard on the alert, Escape is the back key as it is on the stage.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) keys::inject("back", keys::KeyPhase::Down);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) keys::inject("back", keys::KeyPhase::Up);
    }

private:
    int pressed_ = -1;
    int overlayHook_ = 0;

    static detail::AlertCardText cardText(const AlertInfo& info) {
        detail::AlertCardText t{QString::fromStdString(info.title), QString::fromStdString(info.message), {}};
        for (const auto& b : info.buttons) t.buttons.push_back(QString::fromStdString(b));
        return t;
    }

    int buttonAt(const QPointF& point) const {
        if (queue.empty()) return -1;
        const auto text = cardText(queue.front().info);
        // The same text and rectangle as in paintEvent give the same layout, so the clickable
        // areas match the drawn buttons.
        const auto layout = detail::layoutAlertCard(text, rect());
        for (size_t i = 0; i < layout.buttons.size(); ++i)
            if (layout.buttons[i].contains(point)) return static_cast<int>(i);
        return -1;
    }

    void showFront() {
        if (QWidget* view = parentWidget()) setGeometry(view->rect());
        show();
        raise();
        setFocus(Qt::OtherFocusReason);
        update();
        // showFront also runs when the next alert takes over an already visible layer; the check
        // keeps it to one hook.
        if (!overlayHook_) overlayHook_ = motor::detail::addFrameHook([] { detail::keepOverlaysOnTop(); }, true);
        detail::keepOverlaysOnTop();
        detail::refreshInputBlock();
        render::requestPaint();
    }

    void hideLayer() {
        hide();
        if (overlayHook_) {
            motor::detail::removeFrameHook(overlayHook_);
            overlayHook_ = 0;
        }
        // The alert took the keyboard in showFront, so the view gets it back once no alert is
        // left.
        if (QWidget* view = parentWidget()) view->setFocus();
        detail::refreshInputBlock();
        render::requestPaint();
    }
};

AlertLayer* layer(bool make) {
    auto& w = detail::alertLayer();
    if (!w && make) w = new AlertLayer(motor::detail::stageView());
    return static_cast<AlertLayer*>(w.data());
}

// The front alert takes the back key before the app does: "down" is swallowed, "up" cancels it.
bool interceptBack(const keys::KeyEvent& e) {
    AlertLayer* l = layer(false);
    if (!l || l->queue.empty() || e.keyName != "back") return false;
    // Answering on "up" means the whole key stroke is used by the alert: if "down" closed the last
    // one, the "up" would find an empty queue and pass on to the app.
    if (e.phase == keys::KeyPhase::Up) l->answer(l->queue.front().info.id, 0);
    return true;
}

}  // namespace

int showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              AlertHandler handler) {
    PendingAlert alert;
    alert.info.title = title;
    alert.info.message = message;
    // With five labels the first three are copied; with none the range is empty and the default
    // below applies.
    alert.info.buttons.assign(buttons.begin(), buttons.begin() + static_cast<long>(std::min<size_t>(3, buttons.size())));
    if (alert.info.buttons.empty()) alert.info.buttons.push_back("OK");
    alert.handler = std::move(handler);
    keys::setInterceptor(interceptBack);
    return layer(true)->add(std::move(alert));
}

bool cancelAlert(int alertId) {
    AlertLayer* l = layer(false);
    return l && l->answer(alertId, 0);
}

std::vector<AlertInfo> pendingAlerts() {
    std::vector<AlertInfo> out;
    if (AlertLayer* l = layer(false))
        for (const auto& a : l->queue) out.push_back(a.info);
    return out;
}

bool pressAlertButton(const std::string& label) {
    AlertLayer* l = layer(false);
    if (!l || l->queue.empty()) return false;
    const auto& buttons = l->queue.front().info.buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == label) return l->pressFront(static_cast<int>(i) + 1);
    return false;
}

bool pressAlertButton(int index) {
    AlertLayer* l = layer(false);
    return l && l->pressFront(index);
}

}  // namespace motor::native
