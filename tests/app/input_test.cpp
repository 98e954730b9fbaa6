// The form inputs as the worker uses them: taps and drags through the touch driver, typing through
// the native input driver, and the form variables read back by name.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Controlador/controlImput.h"
#include "Vista/input.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/native/input_driver.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/engine_fixture.h"

namespace {

using motor::Kind;
using motor::Object;
using motor::Phase;
namespace native = motor::native;
namespace driver = motor::native::driver;

// Keeps an absent variable (nullopt) apart from one holding "", a difference many expectations
// below depend on.
std::optional<std::string> variable(const std::string& nombre) {
    auto v = valoresFormulario::get(nombre);
    if (!v) return std::nullopt;
    return v->asString();
}

// Looks at direct children only and keeps their order in the group, so callers that pick an index
// rely on the order in which a control inserted its parts.
std::vector<Object> hijos(Object g, Kind kind) {
    std::vector<Object> out;
    for (int i = 0; i < g.numChildren(); ++i)
        if (g.child(i).kind() == kind) out.push_back(g.child(i));
    return out;
}

// Finds a control's native input by its parent group. It returns the first match, so for a row of
// code boxes it would give just one of them, and it returns an empty handle when there is no
// match.
native::TextInput nativoDe(Object g) {
    for (const auto& in : driver::inputs())
        if (in.parent() == g) return in;
    return {};
}

// Shared base for the form tests: a clean set of form variables, a group to draw into and a probe
// button underneath. The probe answers two questions: whether something covers the screen now, and
// whether a touch got through to what lies below.
class Formulario : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        valoresFormulario::clearAll();
        pantalla = motor::display::newGroup();
        // A button lying under everything the screen draws: it tells whether a blocker covers it.
        sonda = motor::display::newRect(Object{}, 60 + motor::screen::originX(), 980, 40, 40);
        // Only the release counts, so one complete tap adds exactly one to the counter.
        sonda.addTouchListener([this](const motor::TouchEvent& e) {
            if (e.phase == Phase::Ended) ++toquesSonda;
            return true;
        });
        // At the back of the stage, the probe wins a hit test only when nothing touchable lies
        // over it.
        sonda.toBack();
    }
    // Whatever the test body checked, errors the engine has recorded by the end fail it too; they
    // are read before the base fixture shuts down.
    void TearDown() override {
        EXPECT_TRUE(motor::containedErrors().empty());
        EngineTest::TearDown();
    }
    // Asks which object a touch at the probe's centre would reach; any other answer than the probe
    // means it is covered.
    bool cubierto() { return motor::touch::hitTest(sonda.x(), sonda.y()) != sonda; }

    Object pantalla;
    Object sonda;
    int toquesSonda = 0;
};

// What a drawn field shows while closed: its value text, or its placeholder text.
std::string muestra(Object campo) {
    // Relies on the placeholder being the field's first text child and the value its second; at()
    // throws if either is missing. A visible, non-empty value wins, and the placeholder counts
    // only while its alpha is above 0.
    const auto textos = hijos(campo, Kind::Text);
    const Object placeholder = textos.at(0), valor = textos.at(1);
    if (valor.isVisible() && !valor.text().empty()) return valor.text();
    if (placeholder.alpha() > 0) return placeholder.text();
    return "";
}

// textField: one step of the worker, then what the variable holds and what the field shows.
enum class Accion { Abrir, Escribir, Borrar, Vaciar, Enviar, Cancelar, TocarFuera, PulsarOjo, SoltarOjo };
// One row of a scenario. The text matters only to Escribir, and leaving out the last member means
// the field is expected to be closed after the step.
struct Paso {
    Accion accion;
    std::string texto;
    std::optional<std::string> variable;  // nullopt: absent
    std::string muestra;                  // what the closed field shows ("" while editing)
    bool abierto = false;
};
// An initial value of nullopt and one of "" are separate cases: both show the placeholder, but the
// first leaves the variable absent at build while the second stores "".
struct CasoCampo {
    std::string nombre;
    std::string placeholder;
    std::optional<std::string> inicial;
    bool seguro = false;
    std::optional<std::string> tipo;
    std::optional<std::string> variableAlConstruir;
    std::string muestraAlConstruir;
    std::vector<Paso> pasos;
};

TEST_F(Formulario, TextFieldWritesItsVariableAtBuildAndOnEveryEvent) {
    using enum Accion;
    // In the first case, opening alone turns the absent variable into "", typing gives "ana", one
    // erase gives "an", and closing shows "an". In the second, emptying "Calle 5" stores ""
    // although the closed field shows "Calle 5" again, so the displayed text and the variable may
    // differ.
    const std::vector<CasoCampo> casos = {
        {"vacio", "E-mail ", std::nullopt, false, std::nullopt, std::nullopt, "E-mail ",
         {{Abrir, "", "", "", true},
          {Escribir, "ana", "ana", "", true},
          {Borrar, "", "an", "", true},
          {TocarFuera, "", "an", "an"},
          {Abrir, "", "an", "", true},
          {Vaciar, "", "", "", true},
          {TocarFuera, "", "", "E-mail "}}},
        {"con inicial", "Dirección", std::string("Calle 5"), false, std::nullopt, std::string("Calle 5"), "Calle 5",
         {{Abrir, "", "Calle 5", "", true},
          {Vaciar, "", "", "", true},
          {TocarFuera, "", "", "Calle 5"},  // the initial value shows again in the placeholder's place
          {Abrir, "", "", "", true},
          {Escribir, "Cra 7", "Cra 7", "", true},
          {Enviar, "", "Cra 7", "Cra 7"}}},
        {"numero", "  Día", std::nullopt, false, std::string("number"), std::nullopt, "  Día",
         {{Abrir, "", "", "", true}, {Escribir, "1a2", "12", "", true}, {Cancelar, "", "12", "12"}}},
        {"seguro", "Contraseña", std::nullopt, true, std::nullopt, std::nullopt, "Contraseña",
         {{PulsarOjo, "", std::nullopt, "Contraseña"},  // an empty field: the placeholder stays
          {SoltarOjo, "", std::nullopt, "Contraseña"},
          {Abrir, "", "", "", true},
          {Escribir, "añ1", "añ1", "", true},
          {TocarFuera, "", "añ1", "***"},  // one "*" per character, not per byte
          {PulsarOjo, "", "añ1", "añ1"},
          {SoltarOjo, "", "añ1", "***"},
          {Abrir, "", "añ1", "", true},
          {Escribir, "x", "añ1x", "", true},
          {TocarFuera, "", "añ1x", "****"}}},
        {"seguro con inicial", "Clave", std::string("clave"), true, std::nullopt, std::string("clave"), "*****",
         {{PulsarOjo, "", "clave", "clave"}, {SoltarOjo, "", "clave", "*****"}}},
        {"inicial vacio", "Nombre", std::string(""), false, std::nullopt, std::string(""), "Nombre",
         {{Abrir, "", "", "", true}, {TocarFuera, "", "", "Nombre"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share the variable "v", so a value left by one would spoil the next case's
        // check of an absent variable.
        valoresFormulario::clearAll();
        Object screen = motor::display::newGroup(pantalla);
        Object campo = input::textField(screen, 384, 400, "campo", c.placeholder, c.tipo, "v", c.inicial, c.seguro);
        const auto nativo = native::TextField(nativoDe(campo));
        ASSERT_FALSE(nativo.isNull());
        EXPECT_EQ(variable("v"), c.variableAlConstruir);
        EXPECT_EQ(muestra(campo), c.muestraAlConstruir);
        EXPECT_EQ(driver::isSecure(nativo), c.seguro);
        // While closed, the native field is hidden and the drawn texts stand in for it.
        EXPECT_FALSE(nativo.isVisible());
        if (c.tipo) { EXPECT_EQ(driver::inputType(nativo), *c.tipo); }
        // The eye sits 0.425 of the field's width right of its centre, the width being 0.9 of the
        // visible width. With a visible width of 768 that is 293.76, so x would be 677.76.
        const double xOjo = 384 + 0.425 * 0.9 * motor::screen::visibleWidth();
        for (std::size_t i = 0; i < c.pasos.size(); ++i) {
            const Paso& p = c.pasos[i];
            SCOPED_TRACE(i);
            switch (p.accion) {
                // x = 300 lies left of the centre, well away from the eye, so the tap opens the
                // field rather than switching the mask.
                case Abrir: motor::touch::tap(300, 400); break;
                case Escribir: driver::type(nativo, p.texto); break;
                case Borrar: driver::erase(nativo); break;
                case Vaciar: driver::clear(nativo); break;
                case Enviar: driver::submit(nativo); break;
                case Cancelar: driver::cancel(nativo); break;
                // Far below the field at y = 400, so the touch lands on the blocker and ends the
                // edit.
                case TocarFuera: motor::touch::tap(384, 800); break;
                // Press and release are separate steps because the text is in clear only while the
                // eye is held; a tap would hide that state.
                case PulsarOjo: motor::touch::inject(Phase::Began, xOjo, 400); break;
                case SoltarOjo: motor::touch::inject(Phase::Ended, xOjo, 400); break;
            }
            // Checked after every step, not only on closing, since this field writes its variable
            // while the worker types.
            EXPECT_EQ(variable("v"), p.variable);
            EXPECT_EQ(nativo.isVisible(), p.abierto);
            EXPECT_EQ(nativo.hasFocus(), p.abierto);
            EXPECT_EQ(cubierto(), p.abierto);  // the blocker lives exactly as long as the editing
            if (!p.abierto) { EXPECT_EQ(muestra(campo), p.muestra); }
            // Pressed, the eye shows a typed text in clear; on an empty field it changes nothing.
            if (c.seguro) { EXPECT_EQ(driver::isSecure(nativo), p.accion != PulsarOjo || nativo.text().empty()); }
            // The text survives every switch of the eye.
            if (c.seguro && p.variable) { EXPECT_EQ(nativo.text(), *p.variable); }
        }
        // The next case draws at the same spot, so this field must be gone before its taps arrive.
        screen.remove();
    }
    EXPECT_EQ(toquesSonda, 0);  // the touches that closed a field did nothing else
}

// Unlike textField, a box emptied by the worker falls back to its placeholder and not to its
// initial value: "Soy mesero" cleared ends as "Escribe el motivo".
TEST_F(Formulario, TextFieldBoxOpensOnTouchDownAndShowsThePlaceholderWhenEmptied) {
    struct Caso {
        std::optional<std::string> inicial;
        std::string escrito;  // "" clears the box
        std::optional<std::string> variableAlConstruir;
        std::string muestraAlConstruir;
        std::string variableAlFinal;
        std::string muestraAlFinal;
    };
    const std::vector<Caso> casos = {
        {std::string("Soy mesero"), "", std::string("Soy mesero"), "Soy mesero", "", "Escribe el motivo"},
        {std::nullopt, "Llegué tarde", std::nullopt, "Escribe el motivo", "Llegué tarde", "Llegué tarde"},
        {std::string("Hola"), " y adiós", std::string("Hola"), "Hola", "Hola y adiós", "Hola y adiós"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muestraAlConstruir + " / " + c.escrito);
        // Needed because every case writes "motivo" and the cases without an initial value expect
        // it to be absent at build.
        valoresFormulario::clearAll();
        Object caja = input::textFieldBox(pantalla, 384, 500, 4 * fontsize, 8.5 * fontsize, 0.5 * fontsize,
                                          std::string("grisClaro"), std::nullopt, {}, "caja", "Escribe el motivo",
                                          std::string("default"), "motivo", c.inicial);
        const auto nativo = nativoDe(caja);
        // The box has a single drawn text that carries either the value or the hint, so the same
        // handle is read before and after the edit.
        const Object texto = hijos(caja, Kind::Text).at(0);
        EXPECT_EQ(variable("motivo"), c.variableAlConstruir);
        EXPECT_EQ(texto.text(), c.muestraAlConstruir);
        EXPECT_DOUBLE_EQ(nativo.fontSize(), 0.5 * fontsize);  // a literal size: no code of its table

        motor::touch::inject(Phase::Began, 384, 500);  // opens on touch-down, before any release
        EXPECT_TRUE(nativo.hasFocus());
        EXPECT_TRUE(nativo.isVisible());
        EXPECT_FALSE(texto.isVisible());
        motor::touch::inject(Phase::Ended, 384, 500);
        EXPECT_EQ(variable("motivo"), c.inicial.value_or(""));  // "began" wrote the box's text
        // Typing appends to what the box holds, so "Hola" followed by " y adiós" gives "Hola y
        // adiós"; an empty entry therefore needs an explicit clear.
        if (c.escrito.empty())
            driver::clear(nativo);
        else
            driver::type(nativo, c.escrito);
        // Ends the edit by taking the focus away, which must hide the native box and bring the
        // drawn text back with the final content.
        driver::clearFocus();
        EXPECT_EQ(variable("motivo"), c.variableAlFinal);
        EXPECT_FALSE(nativo.isVisible());
        EXPECT_TRUE(texto.isVisible());
        EXPECT_EQ(texto.text(), c.muestraAlFinal);
        caja.remove();
    }
}

TEST_F(Formulario, TextFieldBoxSizeTableDiffersFromTheTextFactory) {
    // No code gives a tenth of fontsize and codes 2 and 8 give fractions of it, while 9 and 16
    // come back unchanged as literal sizes.
    for (const auto& [codigo, tamano] : std::vector<std::pair<std::optional<double>, double>>{
             {std::nullopt, 0.10 * fontsize}, {2, 0.43 * fontsize}, {8, 0.50 * fontsize}, {9, 9}, {16, 16}})
        EXPECT_DOUBLE_EQ(input::tamanoCaja(codigo), tamano);
}

// The six code boxes of the password recovery.
class Codigo : public Formulario {
protected:
    // The base set-up must run first, since it clears the variables and creates the parent group.
    // The boxes are collected in the order the driver lists them, and the tests use that index as
    // the position from the left, which the first test confirms by the x coordinates.
    void SetUp() override {
        Formulario::SetUp();
        fila = input::textFieldPassword(pantalla, 500, "codeVerificacion", false, 6);
        for (const auto& in : driver::inputs())
            if (in.parent() == fila) casillas.push_back(native::TextField(in));
    }
    // Reads the row as the worker sees it, with "-" for a box whose drawn text is hidden, so an
    // unfilled row reads as six dashes.
    std::vector<std::string> digitos() {
        std::vector<std::string> out;
        for (const auto& t : hijos(fila, Kind::Text)) out.push_back(t.isVisible() ? t.text() : "-");
        return out;
    }
    // Gives the index of the box being edited, or -1 when none of the row's boxes has the focus.
    int enfocada() {
        for (std::size_t i = 0; i < casillas.size(); ++i)
            if (casillas[i].hasFocus()) return static_cast<int>(i);
        return -1;
    }
    Object fila;
    std::vector<native::TextField> casillas;
};

TEST_F(Codigo, DigitsFillTheBoxesOneByOneAndCloseTheKeyboard) {
    ASSERT_EQ(casillas.size(), 6u);
    // Building the row already focuses the first box without any touch, yet the variable stays
    // absent until a digit arrives.
    EXPECT_EQ(enfocada(), 0);
    EXPECT_TRUE(casillas[0].isVisible());
    EXPECT_EQ(driver::inputType(casillas[0]), "number");
    EXPECT_FALSE(variable("codeVerificacion"));
    const std::string codigo = "482913";
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        // Types into whatever holds the focus instead of a chosen box, so the loop advances only
        // if the row itself passes the focus on.
        driver::type(native::keyboardFocus(), codigo.substr(i, 1));
        // The variable always holds the digits so far: after the third one it is "482".
        EXPECT_EQ(variable("codeVerificacion"), codigo.substr(0, i + 1));
        // A filled box hides its native field, leaving the drawn digit to show the content.
        EXPECT_FALSE(casillas[i].isVisible());
        if (i + 1 < codigo.size()) {
            EXPECT_EQ(enfocada(), static_cast<int>(i + 1));
            EXPECT_TRUE(casillas[i + 1].isVisible());
        }
    }
    EXPECT_EQ(enfocada(), -1);  // the last digit closes the keyboard
    EXPECT_EQ(digitos(), (std::vector<std::string>{"4", "8", "2", "9", "1", "3"}));
    // Box centres: the first 3.7 fontsize left of the centre, 1.5 fontsize apart.
    for (std::size_t i = 0; i < casillas.size(); ++i)
        EXPECT_NEAR(casillas[i].x(), 384 + (-3.7 + 1.5 * static_cast<double>(i)) * fontsize, 1e-9);
}

TEST_F(Codigo, ABoxKeepsOnlyItsFirstCharacterAndAnEmptyingEditStillMovesOn) {
    // "74" is cut to "7", and the focus goes to the second box only: the dropped character neither
    // spills over nor skips a box.
    driver::type(casillas[0], "74");  // two characters typed into the first box
    EXPECT_EQ(casillas[0].text(), "7");
    EXPECT_EQ(variable("codeVerificacion"), "7");
    EXPECT_EQ(enfocada(), 1);

    casillas[1].setText("5");  // a box being edited that holds a digit, emptied by the worker
    // Erasing the "5" leaves the second box empty, but the edit still passes the focus to the
    // third. The empty box adds nothing, so the code stays "7".
    driver::erase(casillas[1]);
    EXPECT_EQ(enfocada(), 2);
    EXPECT_EQ(variable("codeVerificacion"), "7");
}

TEST_F(Codigo, ATouchOnAnyBoxStartsAgainFromTheFirst) {
    driver::type(native::keyboardFocus(), "1");
    driver::type(native::keyboardFocus(), "2");
    driver::type(native::keyboardFocus(), "3");
    ASSERT_EQ(variable("codeVerificacion"), "123");
    // With three digits in, the fourth box is the one being edited; touching even that one
    // discards the code and returns to the first.
    motor::touch::tap(casillas[3].x(), 500);  // the fourth box
    EXPECT_FALSE(valoresFormulario::get("codeVerificacion"));  // removed, not ""
    EXPECT_EQ(enfocada(), 0);
    EXPECT_TRUE(casillas[0].isVisible());
    for (std::size_t i = 0; i < casillas.size(); ++i) {
        // Both the native texts and the drawn ones must be cleared, otherwise old digits would
        // reappear in the new code.
        EXPECT_EQ(casillas[i].text(), "");
        if (i > 0) { EXPECT_FALSE(casillas[i].isVisible()); }
    }
    EXPECT_EQ(digitos(), std::vector<std::string>(6, "-"));
    // Gives "9" and not "1239", which shows that nothing of the earlier code survives the restart.
    driver::type(native::keyboardFocus(), "9");
    EXPECT_EQ(variable("codeVerificacion"), "9");
}

TEST_F(Formulario, MaskedCodeBoxesShowStarsAndFourBoxesSitSymmetrically) {
    // With the count left out the row has four boxes, at -3, -1, 1 and 3 fontsize from the centre.
    // Masking affects the drawn text alone; the variable keeps the real digit.
    Object fila = input::textFieldPassword(pantalla, 300, "pin", true);
    std::vector<native::TextInput> casillas;
    for (const auto& in : driver::inputs())
        if (in.parent() == fila) casillas.push_back(in);
    ASSERT_EQ(casillas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(casillas[i].x(), 384 + (-3 + 2 * static_cast<double>(i)) * fontsize, 1e-9);
    driver::type(native::keyboardFocus(), "5");
    EXPECT_EQ(hijos(fila, Kind::Text).at(0).text(), "*");
    EXPECT_EQ(variable("pin"), "5");
}

TEST_F(Formulario, TapToEditLineWritesOnlyANonEmptyEntry) {
    struct Caso {
        // nullopt leaves the variable unset, which differs from storing "" beforehand even though
        // both show the hint.
        std::optional<std::string> guardado;  // the variable before the line is drawn
        std::string muestraAlConstruir;
        std::string alEmpezar;  // the native field's text once editing began
        std::string escrito;    // "" clears the field
        std::optional<std::string> variableAlFinal;
        std::string muestraAlFinal;
    };
    const std::string ph = "Escribe aquí tu opinión (opcional).";
    // The third case is the subtle one: clearing "Buen trato" makes the line show the hint, yet
    // the variable keeps "Buen trato", because an empty entry is not written. In the fourth,
    // typing continues from the stored text.
    const std::vector<Caso> casos = {
        {std::nullopt, ph, "", "Muy bien", std::string("Muy bien"), "Muy bien"},
        {std::string(""), ph, "", "", std::string(""), ph},
        {std::string("Buen trato"), "Buen trato", "Buen trato", "", std::string("Buen trato"), ph},
        {std::string("Buen trato"), "Buen trato", "Buen trato", " y pago", std::string("Buen trato y pago"),
         "Buen trato y pago"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muestraAlConstruir + " / " + c.escrito);
        valoresFormulario::clearAll();
        if (c.guardado) valoresFormulario::set("observacion1", *c.guardado);
        Object screen = motor::display::newGroup(pantalla);
        Object linea = input::input_texto(384, 600, fontsize, screen, "id", "observacion1", ph);
        // The line can be looked up by the id it was created with, and the lookup gives the same
        // object.
        EXPECT_EQ(input::linea("id"), linea);
        EXPECT_EQ(linea.text(), c.muestraAlConstruir);
        EXPECT_TRUE(driver::inputs().empty());  // no native field until the line is edited

        motor::touch::tap(384, 600);
        // The native field exists only during the edit, created by the tap and destroyed on
        // submit, so its handle must be fetched again each time.
        ASSERT_EQ(driver::inputs().size(), 1u);
        const auto campo = driver::inputs().front();
        EXPECT_TRUE(campo.hasFocus());
        EXPECT_EQ(campo.text(), c.alEmpezar);
        // The line is hidden through its alpha while the native field takes its place, and comes
        // back to 1 when the edit ends.
        EXPECT_DOUBLE_EQ(linea.alpha(), 0);
        if (c.escrito.empty())
            driver::clear(campo);
        else
            driver::type(campo, c.escrito);
        EXPECT_EQ(variable("observacion1"), c.guardado);  // nothing is written while typing
        driver::submit(campo);
        EXPECT_TRUE(driver::inputs().empty());
        EXPECT_DOUBLE_EQ(linea.alpha(), 1);
        EXPECT_EQ(variable("observacion1"), c.variableAlFinal);
        EXPECT_EQ(linea.text(), c.muestraAlFinal);
        screen.remove();
    }
}

// An address may have 30 characters and a description 250. Beyond that the text stays in the
// control for the worker to shorten, but the variable is left untouched and an alert explains why.
TEST_F(Formulario, LimitedInputsRefuseOverLongTextsWithoutKeepingThem) {
    struct Caso {
        // Selects the control under test: true for the description box, false for the address
        // field.
        bool caja;
        std::string escrito;
        std::optional<std::string> variable;
        std::string textoAlFinal;
        std::string alerta;  // "" none
    };
    // Exactly at the limit, so it is accepted; adding "y" makes 31 and is refused. The description
    // case goes one over its own limit in the same way.
    const std::string dir30(30, 'x');
    std::string enie30;
    for (int i = 0; i < 30; ++i) enie30 += "ñ";  // 30 characters, 60 bytes: within the limit
    const std::string obs251(251, 'o');
    const std::vector<Caso> casos = {
        {false, "Calle 10", std::string("Calle 10"), "Calle 10", ""},
        {false, dir30, dir30, dir30, ""},
        {false, enie30, enie30, enie30, ""},
        {false, dir30 + "y", std::nullopt, dir30 + "y", "Coloca una dirección más corta."},
        {false, "", std::string(""), "Cra 1", ""},  // an emptied field takes its initial text back
        {true, "Puntual", std::string("Puntual"), "Puntual", ""},
        {true, obs251, std::nullopt, obs251, "Realiza una descripción de máximo 250 carácteres."},
        {true, "", std::nullopt, "Cra 1", ""},  // the box starts empty: nothing was typed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.caja) + " " + c.escrito.substr(0, 12));
        valoresFormulario::clearAll();
        Object screen = motor::display::newGroup(pantalla);
        native::TextInput in = c.caja ? native::TextInput(input::input_observaciones(384, 300, fontsize, screen, {},
                                                                                      "obs", "Cra 1"))
                                      : native::TextInput(input::inputDireccion(384, 300, fontsize, screen, "dir",
                                                                                "obs", "Cra 1"));
        EXPECT_EQ(in.text(), "Cra 1");
        driver::focus(in);
        EXPECT_EQ(in.text(), c.caja ? "" : "Cra 1");  // the description box empties when editing begins
        // Without this the address would still hold "Cra 1" and typing would produce "Cra 1Calle
        // 10".
        driver::clear(in);
        driver::type(in, c.escrito);
        driver::clearFocus();
        EXPECT_EQ(variable("obs"), c.variable);
        EXPECT_EQ(in.text(), c.textoAlFinal);
        const auto alertas = native::pendingAlerts();
        if (c.alerta.empty()) {
            EXPECT_TRUE(alertas.empty());
        } else {
            ASSERT_EQ(alertas.size(), 1u);
            EXPECT_EQ(alertas[0].title, "");
            EXPECT_EQ(alertas[0].message, c.alerta);
            EXPECT_EQ(alertas[0].buttons, std::vector<std::string>{"OK"});
            // The alert has to be dismissed here, or it would still be pending when the next case
            // expects none.
            native::pressAlertButton("OK");
        }
        screen.remove();
    }
}

TEST_F(Formulario, AnOverLongAddressKeepsTheLastAcceptedValueAndAlertsOncePerEnd) {
    auto in = input::inputDireccion(384, 300, fontsize, pantalla, "dir", "direccion", "");
    driver::type(in, "Calle 10");
    driver::clearFocus();
    // Typing continues after "Calle 10", so 8 + 25 = 33 characters, over the limit of 30.
    driver::type(in, std::string(25, 'z'));
    driver::submit(in);  // the return key, then the focus leaves: one judgement
    driver::clearFocus();
    // Submitting and losing the focus both end an edit; a second judgement would show up here as a
    // second alert.
    EXPECT_EQ(native::pendingAlerts().size(), 1u);
    EXPECT_EQ(variable("direccion"), "Calle 10");
}

// Drags: a touch on a control that moves more than 10 units up or down belongs to the scroll view.
class Arrastre : public Formulario {
protected:
    // The view covers the stage from y = 100 to 900. Momentum is off so that the position read
    // after a release comes from the drag alone.
    void SetUp() override {
        Formulario::SetUp();
        motor::widgets::ScrollViewOptions o;
        o.parent = pantalla;
        o.top = 100;
        o.height = 800;
        o.momentum = false;
        vista = motor::widgets::ScrollView::create(o);
        // Content far taller than the view, so it can move.
        Object relleno = motor::display::newRect(vista.content(), 384, 1500, 10, 3000);
        // Invisible, but it still gives the content its height: 3000 units centred on 1500 span 0
        // to 3000.
        relleno.setAlpha(0);
    }
    // Began on (x, y), a move of dy up (and 60 sideways), then `mas` further up and a release.
    void deslizar(double x, double y, double dy, double mas) {
        motor::touch::inject(Phase::Began, x, y);
        // The 60 units sideways show that only vertical travel counts: with a dy of 10 the control
        // must still take the touch as its own.
        motor::touch::inject(Phase::Moved, x + 60, y - dy);
        motor::touch::inject(Phase::Moved, x + 60, y - dy - mas);
        motor::touch::inject(Phase::Ended, x + 60, y - dy - mas);
    }
    motor::widgets::ScrollView vista;
};

TEST_F(Arrastre, MoreThanTenUnitsScrollsTheFormAndTheControlStaysClosed) {
    struct Caso {
        std::string control;
        double dy;
        bool desplaza;
    };
    // The tap-to-edit line hands over any move; the others only beyond 10 units.
    const std::vector<Caso> casos = {{"campo", 11, true},  {"campo", 10, false}, {"campo", -11, true},
                                     {"caja", 11, true},   {"caja", 10, false},  {"linea", 11, true},
                                     {"linea", 3, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.control + " " + std::to_string(c.dy));
        // Starting away from the top leaves the content room to move both ways, so the -11 drag is
        // not stopped at an edge.
        vista.scrollToPosition(-300);
        Object g = motor::display::newGroup(vista.content());
        const double y = 700;  // in content coordinates; on the stage at 100 - 300 + 700
        const double yPantalla = 500;
        Object linea;
        // The field is given the scroll view's own object instead of the group inside its content.
        // The touch at stage y = 500 meets it only if it ends up in the scrolled content, where y
        // = 700 maps to 500.
        if (c.control == "campo") input::textField(vista.object(), 384, y, "c", "Nombre", std::nullopt, "v");
        if (c.control == "caja")
            input::textFieldBox(g, 384, y, 2 * fontsize, 8 * fontsize, 2, std::nullopt, std::string("R"), {}, "b",
                                "Motivo", std::nullopt, "v");
        if (c.control == "linea") linea = input::input_texto(384, y, fontsize, g, "l", "v", "Opinión");
        // Only drags expected to scroll travel a further 50; the others release where the first
        // move ended, so they stay within the threshold.
        deslizar(300, yPantalla, c.dy, c.desplaza ? 50 : 0);
        // Zero when the content is still at -300, so any other value means the drag moved it.
        const double movido = vista.contentPosition() + 300;
        EXPECT_EQ(movido != 0, c.desplaza) << movido;
        const auto abiertos = driver::inputs();
        // A line has a native field only while edited, so its existence is the sign; the other
        // controls keep theirs from the start and are judged by the focus.
        const bool abierto = c.control == "linea" ? !abiertos.empty() : native::keyboardFocus().alive();
        if (c.control != "caja") { EXPECT_EQ(abierto, !c.desplaza); }  // a box opens on touch-down anyway
        driver::clearFocus();
        if (c.control == "linea" && !abiertos.empty()) driver::submit(abiertos.front());
        // Runs backwards because removing a child shifts the ones after it, and stops at 1 to keep
        // the tall filler at index 0 for the next case.
        for (int i = vista.content().numChildren() - 1; i >= 1; --i) vista.content().child(i).remove();
        g.remove();
        motor::touch::tap(sonda.x(), sonda.y());  // any blocker left over would take this
    }
    // One probe tap per case must arrive; a smaller count would mean some case left a cover
    // behind.
    EXPECT_EQ(toquesSonda, static_cast<int>(casos.size()));
}

TEST_F(Formulario, FocusMovesBetweenTwoFieldsWithBothVariablesRight) {
    Object a = input::textField(pantalla, 384, 300, "a", "Nombre", std::nullopt, "nombre");
    Object b = input::textField(pantalla, 384, 500, "b", "Apellido", std::nullopt, "apellido",
                                std::string("Pérez"));
    const auto na = nativoDe(a), nb = nativoDe(b);
    motor::touch::tap(384, 300);
    driver::type(na, "Ana");
    // While the first is open, a tap on the second only ends the first.
    motor::touch::tap(384, 500);
    EXPECT_FALSE(na.hasFocus());
    // The tap is spent on the blocker, so the second field stays closed even though the touch was
    // on it.
    EXPECT_FALSE(nb.hasFocus());
    EXPECT_FALSE(cubierto());
    EXPECT_EQ(muestra(a), "Ana");
    EXPECT_EQ(variable("nombre"), "Ana");
    motor::touch::tap(384, 500);  // the second tap opens it
    EXPECT_TRUE(nb.hasFocus());
    driver::type(nb, " Gil");
    // The focus moved in code: the second field ends (and closes) before the first begins.
    driver::focus(na);
    // " Gil" was typed after the initial "Pérez". Returning to the first field then rewrites its
    // own text, so "Ana" is unchanged.
    EXPECT_EQ(variable("apellido"), "Pérez Gil");
    EXPECT_EQ(variable("nombre"), "Ana");
    EXPECT_EQ(muestra(b), "Pérez Gil");
    EXPECT_FALSE(nb.isVisible());
    driver::clearFocus();
    EXPECT_FALSE(cubierto());
    EXPECT_EQ(toquesSonda, 0);
}

TEST_F(Formulario, EndedOfTheOldFieldComesBeforeBeganOfTheNew) {
    // Both fields write one variable: what it holds at last tells which event came last.
    Object a = input::textField(pantalla, 384, 300, "a", "", std::nullopt, "compartida", std::string("viejo"));
    Object b = input::textField(pantalla, 384, 500, "b", "", std::nullopt, "compartida", std::string("nuevo"));
    motor::touch::tap(384, 300);
    driver::focus(nativoDe(b));
    // Ending the first field writes "viejo" and beginning the second writes "nuevo". In the
    // opposite order "viejo" would be left, so the value reveals the sequence.
    EXPECT_EQ(variable("compartida"), "nuevo");
    // Repeated the other way round, so the result can't come from the order in which the fields
    // were built.
    driver::focus(nativoDe(a));
    EXPECT_EQ(variable("compartida"), "viejo");
}

// Removing a group while one of its controls is being edited must release the focus, the native
// inputs and any blocker, and still keep what was typed.
TEST_F(Formulario, RemovingTheScreenWhileAControlIsEditedStrandsNothing) {
    struct Caso {
        std::string control;
        std::string escrito;
        std::optional<std::string> variable;
    };
    const std::vector<Caso> casos = {{"campo", "Ana", std::string("Ana")},
                                     {"seguro", "s3creta", std::string("s3creta")},
                                     {"caja", "Motivo largo", std::string("Motivo largo")},
                                     {"linea", "Excelente", std::string("Excelente")},
                                     {"codigo", "4", std::string("4")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.control);
        valoresFormulario::clearAll();
        Object screen = motor::display::newGroup(pantalla);
        if (c.control == "campo" || c.control == "seguro") {
            input::textField(screen, 384, 400, "c", "Nombre", std::nullopt, "v", std::nullopt, c.control == "seguro");
            motor::touch::tap(384, 400);
            // Confirms that a blocker is up before the removal, without which the later uncovered
            // check would prove nothing for these fields.
            ASSERT_TRUE(cubierto());
        }
        if (c.control == "caja") {
            input::textFieldBox(screen, 384, 400, 3 * fontsize, 8 * fontsize, 2, std::nullopt, std::string("R"), {},
                                "b", "Motivo", std::nullopt, "v");
            motor::touch::tap(384, 400);
        }
        if (c.control == "linea") {
            input::input_texto(384, 400, fontsize, screen, "l", "v", "Opinión");
            motor::touch::tap(384, 400);
        }
        // No tap is needed here, as the row takes the focus when it is built.
        if (c.control == "codigo") input::textFieldPassword(screen, 400, "v");
        ASSERT_TRUE(native::keyboardFocus().alive());
        driver::type(native::keyboardFocus(), c.escrito);
        screen.remove();  // the worker leaves the screen mid-edit
        EXPECT_FALSE(native::keyboardFocus().alive());
        EXPECT_FALSE(cubierto());
        EXPECT_TRUE(driver::inputs().empty());
        // For the line this proves that removal ends the edit properly, since it writes nothing
        // while typing; "Excelente" can only have been stored at that moment.
        EXPECT_EQ(variable("v"), c.variable);
        const int antes = toquesSonda;
        // The count must rise by exactly one, showing that an invisible leftover doesn't swallow
        // the touch.
        motor::touch::tap(sonda.x(), sonda.y());
        EXPECT_EQ(toquesSonda, antes + 1);
    }
}

}  // namespace

namespace {

// A screen's own write into a field (a date filled in for the worker) is what typing it would
// leave: the variable, the native text and what the closed field shows; "" brings the hint back,
// and the worker can still edit the value.
TEST_F(Formulario, AFieldWrittenFromCodeShowsAndHoldsTheValueLikeATypedOne) {
    Object campo = input::textField(pantalla, 384, 400, "dia", "  Día", std::string("number"), "dia_inputFin");
    const auto nativo = native::TextField(nativoDe(campo));
    // The write goes through without opening the field, and the return value reports that the
    // group was recognised as a live one.
    EXPECT_TRUE(input::ponerTexto(campo, "5"));
    EXPECT_EQ(variable("dia_inputFin"), "5");
    EXPECT_EQ(nativo.text(), "5");
    EXPECT_EQ(muestra(campo), "5");
    motor::touch::tap(300, 400);
    // Adding "1" gives "51", so the value set from code was in the native field and not just
    // drawn.
    driver::type(nativo, "1");
    motor::touch::tap(384, 800);
    EXPECT_EQ(variable("dia_inputFin"), "51");
    EXPECT_TRUE(input::ponerTexto(campo, ""));
    // Writing "" stores an empty value; it does not remove the variable.
    EXPECT_EQ(variable("dia_inputFin"), "");
    EXPECT_EQ(muestra(campo), "  Día");
    EXPECT_FALSE(cubierto());
    // Anything that is no live field is refused.
    EXPECT_FALSE(input::ponerTexto(pantalla, "5"));
    // The handle outlives the object it names, so after the removal the call has to notice that
    // the field is gone and return false.
    campo.remove();
    EXPECT_FALSE(input::ponerTexto(campo, "5"));
}

}  // namespace
