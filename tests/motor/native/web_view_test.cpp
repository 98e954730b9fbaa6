/*
 * Checks web views in two modes. With the recording backend, requests and navigation land in a
 * list the tests compare, while the view still has a widget whose place and lifetime can be
 * checked. One test switches to the real browser and pumps the Qt event loop until a local page
 * has loaded and been painted. The fixture puts the recording backend in place before each test
 * and again after it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <string>
#include <vector>

#include "motor/engine.h"
#include "motor/native/detail/web_state.h"
#include "motor/native/web_view.h"
#include "motor/render/screenshot.h"
#include "motor/render/stage_view.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace display = motor::display;
namespace native = motor::native;
using Actions = std::vector<std::string>;

namespace {

class WebViews : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The backend and the list of actions are global, so each test sets one and empties the
        // other.
        native::setWebBackend(native::WebBackend::Recording);
        native::clearRecordedWebActions();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The browser test leaves its own backend in place; this takes it back after the base
        // teardown.
        native::setWebBackend(native::WebBackend::Recording);
    }
    static QWidget* surfaceWidget(const native::WebView& v) {
        // The surface is missing until the first request, so null means that nothing has been made
        // yet.
        return v.state()->surface ? v.state()->surface->widget() : nullptr;
    }
};

TEST_F(WebViews, TheRecordingBackendKeepsWhatTheViewWasAskedAndMakesNothingBeforeTheFirstPage) {
    const std::string pdf = "https://visor.example/viewer?url=https://obrix.example/Archivos/paz.pdf&embedded=true";
    auto screen = display::newGroup();
    auto view = native::newWebView(screen, 384, 480, 473, 700);
    EXPECT_EQ(surfaceWidget(view), nullptr) << "nothing is made before a page is wanted";
    view.reload();
    EXPECT_TRUE(native::recordedWebActions().empty()) << "nothing to reload yet";

    view.setHistoryNavigation(false);
    view.request(pdf);
    // With history navigation off, back and forward are dropped and not queued; the reload after
    // them is still passed on.
    view.back();
    view.forward();
    view.reload();
    EXPECT_EQ(view.url(), pdf);
    view.setHistoryNavigation(true);
    view.back();
    EXPECT_EQ(native::recordedWebActions(), (Actions{"request " + pdf, "reload", "back"}));
    ASSERT_NE(surfaceWidget(view), nullptr);
    EXPECT_FALSE(surfaceWidget(view)->isHidden());

    const std::string dir = obrix_test::freshDir("native-web-view");
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/recording_page.png"));

    // A QPointer turns null when its widget is destroyed, which a raw pointer could not tell.
    QPointer<QWidget> widget = surfaceWidget(view);
    screen.remove();
    // A widget given to deleteLater() goes only when deferred deletes are processed, and no event
    // loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull()) << "the view goes with its group";
    view.request("https://otra.example/");
    EXPECT_EQ(view.url(), pdf) << "a removed view takes no more requests";
    EXPECT_EQ(native::recordedWebActions().size(), 3u);
}

TEST_F(WebViews, TheViewFollowsItsGroup) {
    auto screen = display::newGroup();
    auto view = native::newWebView(screen, 384, 512, 200, 100);
    // The request comes first because geometry() below needs a widget, and none exists before it.
    view.request("https://obrix.example/");
    const QRect before = surfaceWidget(view)->geometry();
    screen.setPosition(0, -2000);
    motor::clock::advance(17);
    const QRect after = surfaceWidget(view)->geometry();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_LT(after.top(), before.top() - 1000) << "moved off screen with its group";
    const auto b = view.contentBounds();
    EXPECT_DOUBLE_EQ(b.width(), 200);
    // The top edge was 512 - 50 = 462 before the group moved 2000 up.
    EXPECT_DOUBLE_EQ(b.yMin, 462 - 2000);
}

TEST_F(WebViews, TheBrowserShowsALocalPage) {
    if (!native::browserAvailable()) GTEST_SKIP() << "this build has no browser";
#if defined(__SANITIZE_ADDRESS__)
    // Chromium inside libQt6WebEngineCore frees objects through a base of another size, which the
    // sanitizer's new/delete check stops at (in the browser's code, not ours).
    GTEST_SKIP() << "the browser's own code fails the sanitizer's new/delete type check";
#endif
    const std::string dir = obrix_test::freshDir("native-web-browser");
    const QString page = QString::fromStdString(dir + "/documento.html");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body style='background:#2BA597'><h1>Paz y salvo</h1></body></html>");
    f.close();

    native::setWebBackend(native::WebBackend::Browser);
    motor::showWindow();  // the browser paints only into a shown window
    auto view = native::newWebView({}, 384, 512, 400, 400);
    std::vector<std::string> events;
    view.setListener([&](const native::WebEvent& e) { events.push_back(native::phaseName(e.phase)); });
    view.setHistoryNavigation(false);
    view.request(QUrl::fromLocalFile(page).toString().toStdString());
    // The page loads in the browser's own processes: wait for its answer, bounded.
    QElapsedTimer waited;
    waited.start();
    while (events.empty() && waited.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Exactly one event is allowed: a failure or a second report stops the test here, as does a
    // timeout.
    ASSERT_EQ(events, (std::vector<std::string>{"loaded"}));
    // The first frame follows the load: wait until the page's colour is on the screen, bounded.
    const QColor teal(0x2b, 0xa5, 0x97);
    QWidget* w = surfaceWidget(view);
    ASSERT_NE(w, nullptr);
    auto middle = [&] { return QColor(w->grab().toImage().pixel(w->width() / 2, w->height() / 2)); };
    // The timer starts over, so painting gets its own ten seconds.
    waited.restart();
    while (middle() != teal && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // The loop also ends on a timeout, so the colour is checked once more.
    EXPECT_EQ(middle(), teal);
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/browser_page.png"));
    view.remove();
}

}  // namespace
