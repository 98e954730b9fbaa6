// A form of every drawn input on the reference phone, saved for review: a plain field, a secure
// field with its eye and a typed password, a multi-line box and the six code boxes part-filled.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "Vista/M.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/native/input_driver.h"
#include "motor/render/screenshot.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace driver = motor::native::driver;

class Captura : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        valoresFormulario::clearAll();
    }
};

TEST_F(Captura, FormOfEveryInputOnThePhone) {
    motor::Object pantalla = motor::display::newGroup();
    motor::Object bar = M::fondoyBarra("Formulario", pantalla);
    const double top = bar.y() + bar.height() / 2;
    auto vista = M::scrollView(top, 0, 768, 1024 - top, "formulario");
    pantalla.insert(vista.object());
    motor::Object c = vista.content();

    const double f = fontsize;
    txt::texto("Correo", 384 - 4.1 * f, 1.0 * f, std::nullopt, std::nullopt, "left", 2, "R", std::nullopt, c);
    input::textField(c, 384, 1.9 * f, "email", "E-mail ", std::nullopt, "email_input");
    txt::texto("Contraseña", 384 - 4.1 * f, 3.4 * f, std::nullopt, std::nullopt, "left", 2, "R", std::nullopt, c);
    motor::Object clave = input::textField(c, 384, 4.3 * f, "clave", "Contraseña", std::nullopt, "password_input",
                                           std::nullopt, true);
    txt::texto("Teléfono", 384 - 4.1 * f, 5.8 * f, std::nullopt, std::nullopt, "left", 2, "R", std::nullopt, c);
    input::textField(c, 384, 6.7 * f, "telefono", "Teléfono", std::string("number"), "telefono",
                     std::string("3001234567"));
    input::textFieldBox(c, 384, 10 * f, 4 * f, 0.85 * motor::screen::safeWidth(), 0.5 * f, std::string("grisClaro"),
                        std::nullopt, {}, "motivo", "Escribe el motivo (Opcional)", std::string("default"),
                        "ObservacionCancelacion");
    input::textFieldPassword(c, 14 * f, "codeVerificacion", false, 6);

    // The worker types a password and closes it, then starts the code.
    motor::touch::tap(384, top + 4.3 * f);
    driver::type(motor::native::keyboardFocus(), "secreta1");
    motor::touch::tap(384, 1000);  // on the blocker: closes the field
    ASSERT_EQ(motor::native::keyboardFocus().isNull(), true);
    motor::touch::tap(384, top + 14 * f);  // a touch on the row starts the code on its first box
    driver::type(motor::native::keyboardFocus(), "4");
    driver::type(motor::native::keyboardFocus(), "8");
    EXPECT_EQ(valoresFormulario::texto("codeVerificacion"), "48");
    EXPECT_EQ(valoresFormulario::texto("password_input"), "secreta1");
    (void)clave;
    motor::clock::advance(20);  // one frame: native views follow their objects on the frame tick

    const std::string dir = std::string(OBRIX_TEST_OUTPUT_DIR) + "/inputs";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/formulario_phone.png";
    ASSERT_TRUE(motor::render::saveScreenshot(file));
    QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    const auto& prof = motor::screen::profile();
    EXPECT_EQ(shot.width(), static_cast<int>(prof.widthPt * prof.pixelScale));

    // The same form while the e-mail is being typed: the native field lies inside its frame.
    motor::touch::tap(384, top + 1.9 * f);
    driver::type(motor::native::keyboardFocus(), "ana@correo.co");
    motor::clock::advance(20);
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/formulario_phone_editando.png"));
}

}  // namespace
