// The platform's browser behind a web view (QtWebEngine), made when the first page is requested.
#include "motor/native/detail/web_state.h"

#ifdef MOTOR_HAS_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <unistd.h>
#endif

namespace motor::native::detail {

#ifdef MOTOR_HAS_WEBENGINE
namespace {

class BrowserSurface : public WebSurface {
public:
    BrowserSurface(QWidget* parent, std::weak_ptr<WebState> state) {
        // The browser's sandbox refuses to start as root; elsewhere it stays on.
        if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        view_ = new QWebEngineView(parent);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this, state](bool ok) {
            if (!history_ && view_) view_->history()->clear();
            if (auto s = state.lock()) deliverWebEvent(*s, ok ? "loaded" : "failed", view_->url().toString().toStdString());
        });
    }
    ~BrowserSurface() override {
        if (view_) {
            QObject::disconnect(view_, nullptr, nullptr, nullptr);
            view_->hide();
            // A page may be in the middle of telling us something: let Qt finish first.
            view_->deleteLater();
        }
    }
    QWidget* widget() const override { return view_; }
    void load(const std::string& url) override {
        if (view_) view_->load(QUrl(QString::fromStdString(url)));
    }
    void reload() override {
        if (view_) view_->reload();
    }
    void back() override {
        if (view_ && history_) view_->back();
    }
    void forward() override {
        if (view_ && history_) view_->forward();
    }
    void setHistoryNavigation(bool enabled) override {
        history_ = enabled;
        if (!enabled && view_) view_->history()->clear();
    }

private:
    QPointer<QWebEngineView> view_;
    bool history_ = true;
};

}  // namespace

std::unique_ptr<WebSurface> makeBrowserSurface(QWidget* parent, std::weak_ptr<WebState> state) {
    return std::make_unique<BrowserSurface>(parent, std::move(state));
}
#else
std::unique_ptr<WebSurface> makeBrowserSurface(QWidget*, std::weak_ptr<WebState>) { return nullptr; }
#endif

}  // namespace motor::native::detail
