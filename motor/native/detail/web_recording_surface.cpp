// The recording backend: loads nothing, logs what it is asked and draws a plain page naming the
// address, so tests and screenshots see where the view points.
#include <QPainter>

#include "motor/native/detail/web_state.h"
#include "motor/render/fonts.h"

namespace motor::native::detail {
namespace {

// Paints from the address alone, so a new address shows only after an update.
class RecordingPage : public QWidget {
public:
    explicit RecordingPage(QWidget* parent) : QWidget(parent) {}
    QString address;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xf4, 0xf4, 0xf4));
        p.setPen(QColor(0xd0, 0xd0, 0xd0));
        // An outline drawn one pixel wide reaches a pixel past its rectangle: a 200 x 100 page
        // needs 199 x 99 to keep the right and bottom edges inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setFont(fonts::fontFor("Ubuntu-R", 12));
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, address);
    }
};

class RecordingSurface : public WebSurface {
public:
    explicit RecordingSurface(QWidget* parent) : page_(new RecordingPage(parent)) {}
    ~RecordingSurface() override {
        // The parent owns the page too and may have deleted it first, which leaves page_ null.
        // Otherwise it is hidden at once and deleted from the event loop, after any event it is
        // still handling.
        if (page_) {
            page_->hide();
            page_->deleteLater();
        }
    }
    QWidget* widget() const override { return page_; }
    void load(const std::string& url) override {
        // Logged before the page is checked, so a request counts even when the widget has gone.
        // The webView verb strips exactly this eight-character prefix to list the addresses.
        recordWebAction("request " + url);
        if (page_) {
            page_->address = QString::fromStdString(url);
            page_->update();
        }
    }
    void reload() override { recordWebAction("reload"); }
    void back() override { recordWebAction("back"); }
    void forward() override { recordWebAction("forward"); }
    void setHistoryNavigation(bool) override {}

private:
    QPointer<RecordingPage> page_;
};

}  // namespace

std::unique_ptr<WebSurface> makeRecordingSurface(QWidget* parent) { return std::make_unique<RecordingSurface>(parent); }

}  // namespace motor::native::detail
