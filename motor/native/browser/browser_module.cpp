// The browser behind web views (QtWebEngine), built as a module of its own: the app loads it, and
// with it the browser's libraries, only when the first web page is wanted.
#include <QOpenGLContext>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <unistd.h>

#include "motor/native/detail/web_surface.h"

// Qt's own hook for the context the browser shares its frames through (exported by QtGui).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace {

using motor::native::detail::PageLoaded;

// Loaded after the application object exists, the browser misses the set-up it does for itself
// when it is linked in; this is that set-up, done once before the first view.
void prepareBrowser() {
    static bool done = false;
    if (done) return;
    done = true;
    // The browser's sandbox refuses to start as root; elsewhere it stays on.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qt_gl_global_share_context()) {
        auto* share = new QOpenGLContext();
        share->create();  // without a GPU it stays uncreated, which the browser's software path accepts
        qt_gl_set_global_share_context(share);
    }
}

class BrowserSurface : public motor::native::detail::WebSurface {
public:
    BrowserSurface(QWidget* parent, PageLoaded onLoaded) {
        prepareBrowser();
        view_ = new QWebEngineView(parent);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this, onLoaded](bool ok) {
            if (!view_) return;
            if (!history_) view_->history()->clear();
            if (onLoaded) onLoaded(ok, view_->url().toString().toStdString());
        });
    }
    ~BrowserSurface() override {
        if (!view_) return;
        QObject::disconnect(view_, nullptr, nullptr, nullptr);
        view_->hide();
        // The page may be in the middle of telling us something: let Qt finish first.
        view_->deleteLater();
    }
    BrowserSurface(const BrowserSurface&) = delete;
    BrowserSurface& operator=(const BrowserSurface&) = delete;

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

extern "C" Q_DECL_EXPORT motor::native::detail::WebSurface* motor_make_browser_surface(QWidget* parent,
                                                                                       PageLoaded onLoaded) {
    return new BrowserSurface(parent, std::move(onLoaded));
}
