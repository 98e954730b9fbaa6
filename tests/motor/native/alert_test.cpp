/*
 * Checks the queue of native alerts from showing to answering: showAlert() adds at the back, the
 * front alert alone can be answered, and its handler gets the index of the pressed button, counted
 * from 1, or 0 for a cancel. The fixture's handlers write these answers to a shared log, which the
 * tests compare with the titles still pending. Other tests cover what surrounds the queue: blocked
 * stage touches, the back key, handlers that throw or show further alerts, and the stacking of
 * native views. The last one saves screenshots.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/native/detail/alert_card.h"
#include "motor/native/detail/overlays.h"
#include "motor/native/text_input.h"
#include "motor/render/screenshot.h"
#include "motor/render/stage_view.h"
#include "motor/scene/display.h"
#include "motor/touch/keys.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace display = motor::display;
namespace native = motor::native;
using Log = std::vector<std::string>;

namespace {

class Alerts : public obrix_test::EngineTest {
protected:
    // Shows an alert whose handler writes "title=index".
    int show(const std::string& title, std::vector<std::string> buttons = {"OK"}) {
        // The handler holds a pointer to the fixture, so it may only run while the current test is
        // alive.
        return native::showAlert(title, "mensaje de " + title, buttons,
                                 [this, title](int index) { log.push_back(title + "=" + std::to_string(index)); });
    }
    // The list starts with the alert now on screen, followed by those waiting behind it.
    static std::vector<std::string> pendingTitles() {
        std::vector<std::string> out;
        for (const auto& a : native::pendingAlerts()) out.push_back(a.title);
        return out;
    }
    Log log;
};

TEST_F(Alerts, PendingAlertsShowOneAtATimeFirstShownFirstAndAnswerWithTheButtonsIndex) {
    struct Case {
        const char* what;
        std::function<bool()> answer;
        Log expected;
    };
    // Each answer is aimed at "salir", the front alert with three buttons. The back key needs both
    // halves: the release is sent only if the press was reported as handled.
    const std::vector<Case> cases = {
        {"a label", [] { return native::pressAlertButton("No"); }, {"salir=2"}},
        {"the first label", [] { return native::pressAlertButton("Si"); }, {"salir=1"}},
        {"an index", [] { return native::pressAlertButton(3); }, {"salir=3"}},
        {"the back key cancels: index 0",
         [] { return motor::keys::inject("back", "down") && motor::keys::inject("back", "up"); },
         {"salir=0"}},
        {"cancelled in code: index 0", [] { return native::cancelAlert(native::pendingAlerts().front().id); }, {"salir=0"}},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        // The log belongs to the fixture and not to the engine, so entries of the previous case
        // would otherwise remain.
        log.clear();
        show("salir", {"Si", "No", "Tal vez"});
        show("segunda");
        show("tercera", {"Aceptar"});
        EXPECT_EQ(pendingTitles(), (std::vector<std::string>{"salir", "segunda", "tercera"})) << c.what;
        // A refused press must return false and leave the front alert in place without calling its
        // handler; the log checked below would show a stray call.
        EXPECT_FALSE(native::pressAlertButton("Nada")) << "no such label";
        EXPECT_FALSE(native::pressAlertButton(4)) << "no such index";
        EXPECT_TRUE(c.answer()) << c.what;
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(pendingTitles(), (std::vector<std::string>{"segunda", "tercera"})) << c.what;
        // "segunda" has the default OK button and goes by label. "tercera" is labelled "Aceptar",
        // so index 1 answers it whatever the label.
        EXPECT_TRUE(native::pressAlertButton("OK"));
        EXPECT_TRUE(native::pressAlertButton(1));
        EXPECT_TRUE(native::pendingAlerts().empty());
        EXPECT_FALSE(native::pressAlertButton(1)) << "nothing left to press";
    }
}

TEST_F(Alerts, ButtonLabelsAreOneToThree) {
    // An empty list of buttons is replaced by a single OK, and labels past the third are dropped.
    native::showAlert("", "sin botones", {});
    native::showAlert("", "cuatro", {"1", "2", "3", "4"});
    const auto pending = native::pendingAlerts();
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(pending[1].buttons, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(native::pressAlertButton("OK")) << "an alert without a handler just closes";
}

TEST_F(Alerts, StageTouchesAreBlockedWhileAnAlertOrTheIndicatorShows) {
    int touches = 0;
    auto button = display::newRect({}, 384, 512, 200, 100);
    button.addTouchListener([&](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) ++touches;
    });
    struct Step {
        const char* what;
        std::function<void()> act;
        bool blocked;
    };
    // The steps build on each other and must stay in this order. Alerts and the indicator block
    // independently: touches come back only when the queue is empty and the indicator is hidden.
    const std::vector<Step> steps = {
        {"nothing shows", [] {}, false},
        {"an alert shows", [this] { show("uno"); }, true},
        {"a second waits behind it", [this] { show("dos"); }, true},
        {"the first is answered, the second shows", [] { native::pressAlertButton(1); }, true},
        {"the indicator shows too", [] { native::setActivityIndicator(true); }, true},
        {"the last alert is answered, the indicator still shows", [] { native::pressAlertButton(1); }, true},
        {"the indicator hides", [] { native::setActivityIndicator(false); }, false},
    };
    EXPECT_FALSE(native::activityIndicatorVisible()) << "hidden at start";
    for (const auto& s : steps) {
        s.act();
        // Reset after the step and right before the tap, so that the count covers this tap alone.
        touches = 0;
        motor::touch::tap(384, 512);
        EXPECT_EQ(touches, s.blocked ? 0 : 1) << s.what;
        EXPECT_EQ(motor::touch::blocked(), s.blocked) << s.what;
    }
    EXPECT_EQ(log, (Log{"uno=1", "dos=1"}));
}

TEST_F(Alerts, TheBackKeyClosesTheFrontAlertWithoutReachingTheApp) {
    Log keys;
    const int listener = motor::keys::addListener([&](const motor::keys::KeyEvent& e) {
        keys.push_back(e.keyName + ":" + motor::keys::phaseName(e.phase));
        return true;
    });
    show("salir", {"Si", "No"});
    show("otra");
    // The pair closes one alert, not two, so press and release together count as a single cancel.
    motor::keys::inject("back", "down");
    motor::keys::inject("back", "up");
    EXPECT_EQ(log, (Log{"salir=0"}));
    EXPECT_TRUE(keys.empty()) << "the app's exit alert must not open over a closing alert";
    // A release alone also closes the front alert, which shows that the closing happens on "up".
    // The press is still kept from the app.
    motor::keys::inject("back", "up");
    EXPECT_EQ(log, (Log{"salir=0", "otra=0"}));
    motor::keys::inject("back", "down");
    motor::keys::inject("back", "up");
    EXPECT_EQ(keys, (Log{"back:down", "back:up"})) << "with no alert the app has the back key";
    // The listener writes to the local keys, so it must be removed before this test returns.
    motor::keys::removeListener(listener);  // key listeners outlive the engine
}

TEST_F(Alerts, AThrowingHandlerLeavesTheQueueWorking) {
    native::showAlert("falla", "", {"OK"}, [](int) { throw std::runtime_error("roto"); });
    show("sigue");
    // The press counts as done although the handler throws: the exception is caught, recorded
    // under the origin "alert", and does not reach the caller.
    EXPECT_TRUE(native::pressAlertButton("OK"));
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors().front().origin, "alert");
    // Emptied once checked, so that the expected error does not stay on record.
    motor::clearContainedErrors();
    EXPECT_EQ(pendingTitles(), (std::vector<std::string>{"sigue"}));
    EXPECT_TRUE(native::pressAlertButton("OK"));
    EXPECT_EQ(log, (Log{"sigue=1"}));
}

TEST_F(Alerts, AHandlerThatShowsAnotherAlertQueuesItBehindThoseWaiting) {
    native::showAlert("primera", "", {"OK"}, [this](int) { show("desde el manejador"); });
    show("esperando");
    native::pressAlertButton(1);
    // "primera" has left the queue, and the alert shown by its handler joins at the back instead
    // of jumping ahead of "esperando".
    EXPECT_EQ(pendingTitles(), (std::vector<std::string>{"esperando", "desde el manejador"}));
}

TEST_F(Alerts, TheAlertStaysAboveNativeViewsMadeAfterItAndTakesClicks) {
    show("arriba", {"Si", "No"});
    // Qt puts a new child widget on top of its siblings, so the text field and the indicator would
    // cover the alert unless its layer were raised again.
    native::newTextField({}, 384, 512, 300, 40);
    native::setActivityIndicator(true);
    QWidget* view = motor::detail::stageView();
    const QObjectList& kids = view->children();
    ASSERT_GE(kids.size(), 3);
    // Children are listed from bottom to top: the last is drawn over the others and gets the mouse
    // first. The order wanted is native views, indicator, alert.
    EXPECT_EQ(kids.last(), native::detail::alertLayer().data());
    EXPECT_EQ(kids.at(kids.size() - 2), native::detail::indicatorLayer().data());
    native::setActivityIndicator(false);

    // A click on "No" in a window: press and release on the button's place.
    QWidget* layer = native::detail::alertLayer();
    // The layout is computed from the same title, message and labels that show() used, otherwise
    // the button's place would not match. Its buttons count from 0, so at(1) is "No", which the
    // handler reports as 2.
    const auto layout = native::detail::layoutAlertCard({"arriba", "mensaje de arriba", {"Si", "No"}}, layer->rect());
    const QPointF at = layout.buttons.at(1).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, layer->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A release names the left button as its cause but no longer lists it among the buttons held
    // down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, layer->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the events can live on the
    // stack and the log can be read straight afterwards.
    QApplication::sendEvent(layer, &press);
    QApplication::sendEvent(layer, &release);
    EXPECT_EQ(log, (Log{"arriba=2"}));
    EXPECT_TRUE(layer->isHidden());
}

TEST_F(Alerts, ScreenshotsShowTheAlertLikeAPhonesSystemDialog) {
    auto bg = display::newRect({}, 384, 512, 768, 1024);
    bg.setFill(motor::Color::rgb255(43, 165, 151));
    display::TextOptions t;
    t.text = "Turnos";
    t.x = 384;
    t.y = 200;
    t.font = "Ubuntu-M";
    t.fontSize = 48;
    display::newText(t);
    // The field lies on the stage before the alert opens, so the first image shows a native view
    // and drawn objects beneath the dialog.
    auto f = native::newTextField({}, 384, 700, 400, 44);
    f.setText("campo nativo bajo la alerta");
    f.setTextColor(1, 1, 1);
    native::showAlert("Obrix", "¿Esta seguro que quiere salir de la aplicación?", {"Si", "No"});
    const std::string dir = obrix_test::freshDir("native-alert");
    // Only the saving is asserted; no pixels are compared, so the look of the dialog has to be
    // judged from the images.
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/exit_alert.png"));
    // The first alert must be answered before the next image, or the second would still be waiting
    // behind it.
    native::pressAlertButton(1);
    native::showAlert("", "Tu aplicación no se encuentra actualizada, por favor actualízala.", {"Actualizar"});
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/one_button_alert.png"));
    native::pressAlertButton(1);
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/after_alerts.png"));
}

}  // namespace
