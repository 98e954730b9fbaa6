// The password recovery's own rules: the checks of the new password in their order, what the
// code boxes hand on, and the second screen's answers to "Validar código" as the worker types.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Pantallas/Persona/fichaClave.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/automation/driver.h"
#include "motor/native/alert.h"
#include "motor/native/input_driver.h"
#include "motor/native/text_input.h"
#include "motor/time/clock.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace automation = motor::automation;
using fichaClave::EstadoCodigo;

// The first rule broken gives the message: empty password, empty confirmation, different texts,
// then length. No message means the password is accepted.
TEST(RecuperacionReglas, TheNewPasswordIsCheckedInOrderAndByCharacters) {
    struct Caso {
        std::string clave, confirmacion;
        std::optional<std::string> mensaje;
    };
    // "abc" with "abd" breaks two rules and must report the mismatch. The accented pair on either
    // side of the limit shows that letters are counted: by bytes, the six-letter one would pass.
    // Seven spaces pass, so nothing is trimmed.
    const std::vector<Caso> casos = {
        {"", "", "El campo de la contraseña se encuentra vacío."},
        {"", "Secreta123", "El campo de la contraseña se encuentra vacío."},
        {"Secreta123", "", "El campo de la verificacion de la contraseña se encuentra vacío."},
        // Two different passwords are refused before any length check.
        {"Secreta123", "Secreta124", "Las contraseñas no coinciden."},
        {"abc", "abd", "Las contraseñas no coinciden."},
        {"abcdef", "abcdef", "La clave debe tener mínimo 7 caracteres."},
        // Six letters, some accented: 9 bytes, 6 characters.
        {"ñáéíóu", "ñáéíóu", "La clave debe tener mínimo 7 caracteres."},
        {"abcdefg", "abcdefg", std::nullopt},
        {"ñáéíóuü", "ñáéíóuü", std::nullopt},
        {"       ", "       ", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(fichaClave::revisarClave(c.clave, c.confirmacion), c.mensaje) << c.clave;
}

// The code must be exactly six digits, so seven are as incomplete as five. It is handled as text,
// which keeps the leading zero of "012345". No value at all is Incompleto, while an empty string
// is Vacio; the screen answers the two differently.
TEST(RecuperacionReglas, OnlySixTypedDigitsMakeACode) {
    struct Caso {
        std::optional<std::string> tecleado;
        EstadoCodigo estado;
    };
    const std::vector<Caso> casos = {
        {"", EstadoCodigo::Vacio},          {std::nullopt, EstadoCodigo::Incompleto},
        {"1234", EstadoCodigo::Incompleto}, {"12345", EstadoCodigo::Incompleto},
        {"123456", EstadoCodigo::Completo}, {"012345", EstadoCodigo::Completo},
        {"1234567", EstadoCodigo::Incompleto}, {"12a456", EstadoCodigo::Incompleto},
    };
    for (const auto& c : casos) EXPECT_EQ(fichaClave::estadoCodigo(c.tecleado), c.estado) << c.tecleado.value_or("(none)");
}

// Opens the code screen directly and presses its button through the automation driver, with the
// clock moved by hand.
class Validacion : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        valoresFormulario::clearAll();
        fichaClave::fichaValidacion("ana@obrix.co", "1020", "101");
    }
    void TearDown() override {
        while (!motor::native::pendingAlerts().empty()) motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
        pantalla::cerrarTodas();
        EngineTest::TearDown();
    }
    static void teclear(const std::string& digitos) {
        // Focus is asked for before each digit, since it may have moved to another box after the
        // previous one.
        for (char d : digitos) motor::native::driver::type(motor::native::keyboardFocus(), std::string(1, d));
    }
    static bool validar() { return automation::tap(automation::byId("btn_validar_codigo")); }
    // Gives the message of the first pending alert, or an empty text when there is none, so
    // comparing with "" checks that no alert came up.
    static std::string alerta() {
        const auto a = motor::native::pendingAlerts();
        return a.empty() ? std::string() : a.front().message;
    }
    // Only tells that the text is on the screen, not that it can be seen: after fading it may
    // remain with alpha 0, which the test checks separately.
    static bool avisoVisible() { return automation::find(automation::byText("El código ingresado no es válido")).has_value(); }
};

TEST_F(Validacion, NothingTypedAsksForTheCodeAndFewerThanSixDigitsFadeAWarning) {
    ASSERT_TRUE(validar());
    EXPECT_EQ(alerta(), "El campo de código de verficación se encuentra vacío.");
    // Dismissed here so that the empty alert text expected further down really means that no new
    // alert appeared.
    motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);

    teclear("0123");
    EXPECT_EQ(valoresFormulario::texto("codeVerificacion"), "0123");
    ASSERT_TRUE(validar());
    EXPECT_EQ(alerta(), "");
    EXPECT_TRUE(avisoVisible());
    EXPECT_TRUE(pantalla::abierta("fichaValidacion"));
    // Runs the clock past the fade. The warning may then be gone or fully transparent, and both
    // are accepted.
    motor::clock::advance(1100);
    const auto aviso = automation::find(automation::byText("El código ingresado no es válido"));
    EXPECT_TRUE(!aviso || aviso->object.alpha() == 0) << "faded out";

    // A tap on a box clears every digit: the same warning, not the empty-field alert.
    ASSERT_TRUE(automation::tap(automation::byId("3")));
    // The value is removed, not set to an empty string. That is why the next press counts as an
    // incomplete code and shows the warning again.
    EXPECT_FALSE(valoresFormulario::get("codeVerificacion").has_value());
    ASSERT_TRUE(validar());
    EXPECT_EQ(alerta(), "");
    EXPECT_TRUE(avisoVisible());
}

// Read as a number, "012345" would shrink to five digits and be refused. A full code closes this
// screen and opens the one for the new password.
TEST_F(Validacion, SixDigitsWithALeadingZeroOpenTheLastScreen) {
    teclear("012345");
    ASSERT_TRUE(validar());
    EXPECT_FALSE(pantalla::abierta("fichaValidacion"));
    EXPECT_TRUE(pantalla::abierta("fichaIngresoClave"));
    EXPECT_TRUE(automation::find(automation::byText("¡Para que tu cuenta sea sólo tuya!")).has_value());
}

}  // namespace
