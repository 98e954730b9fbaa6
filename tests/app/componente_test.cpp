// The composite components as the worker uses them: the drop-downs opened, closed and chosen
// from with taps and drags through the touch driver, their form variables read back by name, and
// the drawn dialog's veil and button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vista/Componentes/componente.h"
#include "Vista/button.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "motor/widgets/table_view.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/escena.h"

namespace {

using motor::Object;
using motor::Phase;
using obrix_test::porId;
using obrix_test::textos;

// Two ids are numbers and one is text, so the tests show that a choice is stored with the type its
// option has.
const componente::Opciones kOpciones = {{"Cédula de ciudadanía", 1}, {"Cédula de extranjería", 2}, {"Pasaporte", "PA"}};

// An empty optional means the variable was not written, which differs from one holding an empty
// value.
std::optional<motor::Value> variable(const std::string& nombre) { return valoresFormulario::get(nombre); }

// The screen holds a scroll view, and the drop-downs are built inside it as on a real form. Boxes
// and rows are found by ids made from the variable's name, so two drop-downs on one form need
// different variables.
class Componentes : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        // The variables are shared by the whole process and would otherwise carry over from the
        // test before.
        valoresFormulario::clearAll();
        pantalla = motor::display::newGroup();
        vista = motor::widgets::ScrollView::create({.left = 0, .top = 100, .width = 768, .height = 800, .id = "form"});
        pantalla.insert(vista.object());
    }

    // The box's centre on the stage, and row n's (from 1) while the list is open.
    static motor::Point centro(Object o) {
        // Bounds on the stage are used instead of the object's own position, so the tap lands
        // right even when the form has been scrolled.
        const auto b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    static void tocar(Object o) {
        const auto p = centro(o);
        motor::touch::tap(p.x, p.y);
    }
    static Object caja(Object combo, const std::string& var) { return porId(combo, "combo_" + var); }
    static Object fila(Object combo, const std::string& var, int n) {
        return porId(combo, "combo_" + var + "_" + std::to_string(n));
    }
    // Counts rows from 1 up to the first that is missing, so 0 means the list is closed or has no
    // options.
    static int filas(Object combo, const std::string& var) {
        int n = 0;
        while (fila(combo, var, n + 1).alive()) ++n;
        return n;
    }

    Object pantalla;
    motor::widgets::ScrollView vista;
};

// The box's estado names what the next tap will do, not how the list stands: "open" while it is
// closed and "close" while it is open.
TEST_F(Componentes, OpeningAndClosingWithoutAChoiceLeavesTheVariableAlone) {
    Object combo = componente::crearcombo(kOpciones, 384, 200, "Tipo de documento", {}, std::nullopt, vista.object(),
                                          "tipo_doc");
    ASSERT_TRUE(combo.alive());
    EXPECT_EQ(combo.parent(), vista.content()) << "given the view's object, it goes into its content";
    Object box = caja(combo, "tipo_doc");
    EXPECT_EQ(box.prop("estado").asString(), "open");
    EXPECT_EQ(filas(combo, "tipo_doc"), 0) << "closed when built";
    // The second round shows that closing leaves the box able to open again.
    for (int vez = 0; vez < 2; ++vez) {
        tocar(box);
        EXPECT_EQ(filas(combo, "tipo_doc"), 3);
        EXPECT_EQ(box.prop("estado").asString(), "close");
        // The box's upper part stays uncovered by the first row.
        const auto b = box.contentBounds();
        // The first row covers the middle of the box when the list is open, so the closing tap
        // goes 3 below the box's top edge.
        motor::touch::tap((b.xMin + b.xMax) / 2, b.yMin + 3);
        EXPECT_EQ(filas(combo, "tipo_doc"), 0);
        EXPECT_EQ(box.prop("estado").asString(), "open");
    }
    EXPECT_FALSE(variable("tipo_doc").has_value());
    EXPECT_EQ(textos(combo, "Tipo de documento").size(), 1u);
}

TEST_F(Componentes, ChoosingARowShowsItsNameWritesItsIdAndClosesTheList) {
    struct Caso {
        int fila;
        motor::Value id;
    };
    for (const Caso& c : {Caso{1, 1}, Caso{2, 2}, Caso{3, "PA"}}) {
        // Emptied on each round, so the value read below can only come from this round's tap.
        valoresFormulario::clearAll();
        Object combo =
            componente::crearcombo(kOpciones, 384, 200, "Tipo de documento", {}, std::nullopt, vista.object(), "doc");
        tocar(caja(combo, "doc"));
        tocar(fila(combo, "doc", c.fila));
        EXPECT_EQ(variable("doc"), c.id) << c.fila;
        EXPECT_EQ(filas(combo, "doc"), 0);
        // Rows count from 1 and the options from 0.
        const std::string& nombre = kOpciones[c.fila - 1].nombre;
        ASSERT_EQ(textos(combo, nombre).size(), 1u) << "the box shows the choice";
        EXPECT_TRUE(textos(combo, "Tipo de documento").empty());
        // Its left edge stays where the label's was.
        EXPECT_NEAR(textos(combo, nombre)[0].contentBounds().xMin, limites::left() + 0.9 * fontsize, 1);
        // Opened again it lists every option, the chosen one too.
        tocar(caja(combo, "doc"));
        EXPECT_EQ(filas(combo, "doc"), 3);
        // The chosen name is found twice, on the box and in its row; the others once, in their
        // rows.
        for (const auto& o : kOpciones) EXPECT_EQ(textos(combo, o.nombre).size(), o.nombre == nombre ? 2u : 1u);
        // The next round builds a drop-down with the same variable at the same place, so this one
        // has to go first.
        combo.remove();
    }
}

TEST_F(Componentes, RowsStackUnderTheBoxAndOverlapSlightly) {
    Object combo = componente::crearcombo(kOpciones, 384, 200, "Tipo", {}, 500.0, vista.object(), "v");
    Object box = caja(combo, "v");
    tocar(box);
    const double alto = 1.1 * fontsize;
    for (int n = 1; n <= 3; ++n) {
        const Object marco = fila(combo, "v", n);
        // The first row is centred a quarter of a row below the box's centre and the rest follow
        // at 0.96 of a row. With a fontsize of 40 a row is 44 high and the centres fall at 211,
        // 253.24 and 295.48.
        EXPECT_NEAR(marco.y(), 200 + 0.25 * alto + (n - 1) * 0.96 * alto, 1e-6) << n;
        EXPECT_NEAR(marco.x(), 384, 1e-6);
    }
    // The list lies above the box in the drop-down's own group.
    ASSERT_EQ(fila(combo, "v", 1).parent().parent(), combo);
}

// Opened under its box, the list leaves the whole box in view: a tap on its middle closes it.
TEST_F(Componentes, AListUnderTheBoxLeavesTheBoxToCloseIt) {
    // The last argument opens the list under the box instead of over it.
    Object combo = componente::crearcombo(kOpciones, 384, 200, "Tipo", {}, 500.0, vista.object(), "bajo", {}, true);
    Object box = caja(combo, "bajo");
    tocar(box);
    const double alto = 1.1 * fontsize;
    // The first row starts one full row lower, at 244 for a fontsize of 40, instead of a quarter
    // row; the spacing between rows stays the same.
    for (int n = 1; n <= 3; ++n) EXPECT_NEAR(fila(combo, "bajo", n).y(), 200 + alto + (n - 1) * 0.96 * alto, 1e-6) << n;
    tocar(box);
    EXPECT_EQ(filas(combo, "bajo"), 0);
    EXPECT_FALSE(variable("bajo").has_value());
}

// Opening, choosing and closing in one must not touch the other. The second is used first, so its
// stored 20 also has to survive the choice made later in the first.
TEST_F(Componentes, TwoDropDownsKeepTheirOwnListsAndVariables) {
    Object a = componente::crearcombo(kOpciones, 384, 150, "Uno", {}, std::nullopt, vista.object(), "uno");
    Object b = componente::crearcombo({{"Soltero", 10}, {"Casado", 20}}, 384, 450, "Dos", {}, std::nullopt,
                                      vista.object(), "dos");
    tocar(caja(b, "dos"));
    EXPECT_EQ(filas(b, "dos"), 2);
    EXPECT_EQ(filas(a, "uno"), 0);
    tocar(fila(b, "dos", 2));
    tocar(caja(a, "uno"));
    EXPECT_EQ(filas(a, "uno"), 3);
    EXPECT_EQ(filas(b, "dos"), 0);
    tocar(fila(a, "uno", 3));
    EXPECT_EQ(variable("uno"), motor::Value("PA"));
    EXPECT_EQ(variable("dos"), motor::Value(20));
    EXPECT_EQ(textos(b, "Casado").size(), 1u);
}

TEST_F(Componentes, AnOpenListLiesOverWhatTheFormDrewAfterItAndTellsTheChoice) {
    // Collects what the drop-down hands its callback, to check that it is called once per choice
    // and with the same id that goes into the variable.
    std::vector<motor::Value> elegidos;
    Object combo = componente::crearcombo(kOpciones, 384, 150, "Idioma", {}, std::nullopt, vista.object(), "idioma",
                                          [&](const motor::Value& id) { elegidos.push_back(id); });
    int debajo = 0;
    // The next field of the form, drawn after the drop-down where its rows fall.
    button::botonInvisible(
        [&](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++debajo;
        },
        384, 150 + 2 * 1.1 * fontsize, 300, 1.1 * fontsize, vista.content(), "siguiente");
    tocar(caja(combo, "idioma"));
    // The third row is centred 2.17 rows below 150 and the button 2 rows below it, so this tap
    // falls on both and the one on top takes it.
    tocar(fila(combo, "idioma", 3));
    EXPECT_EQ(debajo, 0) << "the row took the touch";
    EXPECT_EQ(variable("idioma"), motor::Value("PA"));
    EXPECT_EQ(elegidos, std::vector<motor::Value>{motor::Value("PA")});
}

TEST_F(Componentes, AVerticalDragOnTheBoxOrARowScrollsTheFormAndChoosesNothing) {
    // Something far below, so the form can scroll.
    vista.insert(motor::display::newRect(vista.content(), 384, 2000, 10, 10));
    Object combo = componente::crearcombo(kOpciones, 384, 200, "Tipo", {}, std::nullopt, vista.object(), "arr");
    tocar(caja(combo, "arr"));
    const auto p = centro(fila(combo, "arr", 2));
    // Begins on a row and moves 150 up, far enough for the scroll view to take the touch over from
    // the row. No choice may follow when the finger lifts.
    motor::touch::drag(p.x, p.y, p.x, p.y - 150);
    EXPECT_LT(vista.contentPosition(), -100) << "the form moved with the finger";
    EXPECT_FALSE(variable("arr").has_value());
    EXPECT_EQ(filas(combo, "arr"), 3) << "still open, nothing chosen";
    const auto q = centro(caja(combo, "arr"));
    const double antes = vista.contentPosition();
    // Starts 20 above the box's centre, on the part the first row leaves free, and goes down, so
    // the form has to scroll back.
    motor::touch::drag(q.x, q.y - 20, q.x, q.y + 100);
    EXPECT_GT(vista.contentPosition(), antes);
    EXPECT_EQ(filas(combo, "arr"), 3) << "a drag on the box does not close it";
}

// A native field keeps the keyboard until something takes the focus from it, so the box has to do
// that itself when touched.
TEST_F(Componentes, ABoxTouchTakesTheKeyboardFocusAndAnEmptyListOpensNoRows) {
    Object combo = componente::crearcombo({}, 384, 200, "Nada", {}, std::nullopt, vista.object(), "nada");
    motor::native::TextField campo = motor::native::newTextField(pantalla, 384, 700, 300, 40);
    motor::native::setKeyboardFocus(campo);
    ASSERT_TRUE(campo.hasFocus());
    tocar(caja(combo, "nada"));
    EXPECT_FALSE(campo.hasFocus());
    EXPECT_EQ(filas(combo, "nada"), 0);
    // With no options the box still changes state, so the next tap closes it as usual.
    EXPECT_EQ(caja(combo, "nada").prop("estado").asString(), "close");
    campo.remove();
}

TEST_F(Componentes, TheDialogBlocksEveryTouchButItsButtonWhichActsOnlyThroughTheCaller) {
    int debajo = 0;
    // Drawn before the dialog and spanning 34 to 734 across and 50 to 250 down, so the tap at 384,
    // 150 would reach it if the dialog let it through.
    Object boton = motor::display::newRect(pantalla, 384, 150, 700, 200);
    boton.addTouchListener([&](const motor::TouchEvent& e) {
        if (e.phase == Phase::Ended) ++debajo;
        return true;
    });
    std::vector<Phase> fases;
    Object dialogo = componente::Notificacion(
        "Código enviado", "Revisa tu correo electrónico.", "Aceptar", {},
        [&](const motor::TouchEvent& e) {
            fases.push_back(e.phase);
            return true;
        },
        {}, 1, pantalla);
    // Later children are drawn and touched first, so being the last child is what lets the dialog
    // block the screen.
    ASSERT_EQ(pantalla.child(pantalla.numChildren() - 1), dialogo) << "over everything the screen drew";
    motor::touch::tap(384, 150);
    motor::touch::tap(100, 950);
    EXPECT_EQ(debajo, 0);
    EXPECT_TRUE(fases.empty());
    const auto etiquetas = textos(dialogo, "Aceptar");
    ASSERT_EQ(etiquetas.size(), 1u);
    tocar(etiquetas[0]);
    // The caller receives each phase of the touch, not just the finished tap, so it has to pick
    // the phase it acts on.
    EXPECT_EQ(fases, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    EXPECT_TRUE(dialogo.alive()) << "the dialog never removes itself";
    dialogo.remove();
    motor::touch::tap(384, 150);
    // The same tap now arrives, which shows that it was the dialog that held it back.
    EXPECT_EQ(debajo, 1);
}

TEST_F(Componentes, TheDialogGrowsWithItsTextAndKeepsItsPartsInOrder) {
    const std::string largo =
        "Revisa tu correo electrónico, te enviamos un mensaje con el código que te permitirá recuperar tu "
        "contraseña. Revisa también tu SPAM.";
    for (const std::string& cuerpo : {std::string("Corto."), largo}) {
        Object d = componente::Notificacion("Recuperaste tu contraseña", cuerpo, "Aceptar", {}, {}, {}, 1, pantalla);
        const Object titulo = textos(d, "Recuperaste tu contraseña").at(0);
        const Object texto = textos(d, cuerpo).at(0);
        const Object etiqueta = textos(d, "Aceptar").at(0);
        Object caja;
        // Takes the last rounded rectangle among the dialog's direct children as its box.
        for (int i = 0; i < d.numChildren(); ++i)
            if (d.child(i).kind() == motor::Kind::RoundedRect) caja = d.child(i);
        ASSERT_TRUE(caja.alive());
        // Only the body text makes the box grow. The gaps measured below use 0.6, 0.1 and 0.7 of
        // the 2.3 fontsize, which leaves 0.9 for the title and for the room under the button
        // label's centre, so a taller title takes from that room.
        EXPECT_NEAR(caja.height(), texto.height() + 2.3 * fontsize, 1e-6);
        EXPECT_NEAR(caja.width(), 0.7 * motor::screen::visibleWidth(), 1e-6);
        // Rectangles are placed by their centre, so the top edge is half the height above y. The
        // parts below are then measured downwards one from another.
        const double arriba = caja.y() - caja.height() / 2;
        EXPECT_NEAR(titulo.y() - titulo.height() / 2, arriba + 0.6 * fontsize, 1e-6);
        EXPECT_NEAR(texto.y() - texto.height() / 2, titulo.y() + titulo.height() / 2 + 0.1 * fontsize, 1e-6);
        EXPECT_NEAR(etiqueta.y(), texto.y() + texto.height() / 2 + 0.7 * fontsize, 1e-6);
        d.remove();
    }
}

// The list here is a table view. Opening it pushes the named object down, and a choice writes the
// variable at once but removes the list a little later.
TEST_F(Componentes, TheListViewDropDownWritesTheTappedRowAndClosesAMomentLater) {
    Object nombrado = motor::display::newRect(pantalla, 384, 600, 100, 40);
    Object box = componente::comboBox(pantalla, 384, 300, 60, 500, 1, kOpciones, "grisClaro", "lista", nombrado);
    ASSERT_EQ(textos(box, "Cédula de ciudadanía").size(), 1u) << "the first option shows on the box";
    tocar(porId(box, "comboBox_caja_1"));
    auto tabla = motor::widgets::TableView::find("comboBox_lista_1");
    ASSERT_TRUE(tabla.alive());
    EXPECT_EQ(tabla.rowCount(), 3);
    // The object makes room by moving down five fontsizes from its place at 600.
    EXPECT_NEAR(nombrado.y(), 600 + 5 * fontsize, 1e-6);
    // A second release draws it anew, the named object staying where it went.
    tocar(porId(box, "comboBox_caja_1"));
    // Looked up again, because the second release replaced the table and the earlier handle
    // belongs to the old one.
    tabla = motor::widgets::TableView::find("comboBox_lista_1");
    ASSERT_TRUE(tabla.alive());
    EXPECT_NEAR(nombrado.y(), 600 + 5 * fontsize, 1e-6);
    // Table rows count from 0, so row 2 is the third option, with the id "PA".
    tocar(tabla.row(2).group);
    EXPECT_EQ(variable("lista"), motor::Value("PA"));
    EXPECT_EQ(textos(porId(box, "comboBox_1"), "Pasaporte").size(), 2u) << "on the box and in its row";
    EXPECT_TRUE(tabla.alive()) << "the list stays for a moment";
    // The removal waits on the clock, which stands still in the tests until it is advanced; 120 ms
    // are enough for it to run.
    motor::clock::advance(120);
    EXPECT_FALSE(tabla.alive());
    // Closing undoes the shift in full. Two releases opened the list, so a shift added twice would
    // show here as a wrong position.
    EXPECT_NEAR(nombrado.y(), 600, 1e-6);
}

}  // namespace
