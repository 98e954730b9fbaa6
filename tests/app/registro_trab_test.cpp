// The earlier sign-up's field rules and its pages' checks in their order, the older routes'
// bodies, and the forms' fields drawn as labels.
#include <gtest/gtest.h>

#include "PeticionServidor/PeticionServidor.h"
#include "Vista/Componentes/campoRegistro.h"
#include "motor/native/input_driver.h"
#include "motor/scene/display.h"
#include "registro_trab/reglas.h"
#include "tests/support/app_fixture.h"

namespace {

using registro_trab::Juicio;

// A Juicio pairs the text to keep with an optional message. An accepted day or month comes back
// padded to two digits, so "7" gives "07"; a refusal gives an empty text and its message. The rows
// sit on both sides of each limit: 0 and 32 for the day, 0 and 13 for the month, 1949 and 2009 for
// the year.
TEST(ReglasRegistro, BirthDateFields) {
    struct Case {
        const char* campo;
        std::string texto;
        Juicio esperado;
    };
    const auto dia = [](const std::string& t) { return registro_trab::reglaDia(t); };
    const auto mes = [](const std::string& t) { return registro_trab::reglaMes(t); };
    // The current year is passed in as 2026, so the age rows do not depend on the day the test
    // runs: 2026 - 2008 = 18 is accepted, 2026 - 2009 = 17 is refused.
    const auto anio = [](const std::string& t) { return registro_trab::reglaAnio(t, 2026); };
    const Case cases[] = {
        {"dia", "7", {"07", std::nullopt}},
        {"dia", "07", {"07", std::nullopt}},
        {"dia", "31", {"31", std::nullopt}},
        {"dia", "0", {"", "El día ingresado no es válido"}},
        {"dia", "00", {"", "El día ingresado no es válido"}},
        {"dia", "32", {"", "El día ingresado no es válido"}},
        {"mes", "3", {"03", std::nullopt}},
        {"mes", "12", {"12", std::nullopt}},
        {"mes", "13", {"", "El mes ingresado no es válido"}},
        {"mes", "0", {"", "El mes ingresado no es válido"}},
        {"anio", "1950", {"1950", std::nullopt}},
        {"anio", "1949", {"", "La fecha debe ser mayor a 1950"}},
        {"anio", "2008", {"2008", std::nullopt}},
        {"anio", "2009", {"", "Debes ser mayor de edad para poder registrarte en la plataforma"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        const std::string campo = c.campo;
        // A row whose campo is neither "dia" nor "mes" goes to the year rule, so a new kind of
        // field needs its own branch here.
        const Juicio j = campo == "dia" ? dia(c.texto) : campo == "mes" ? mes(c.texto) : anio(c.texto);
        EXPECT_EQ(j, c.esperado);
    }
}

TEST(ReglasRegistro, PageOneChecksInTheirOrder) {
    using registro_trab::Pagina1;
    // This page passes all the checks. Each refused row starts from it, so the message can only
    // come from what that row changed.
    const Pagina1 completa{"ana@correo.example", "1", "52123456", "Clave2026", "Clave2026"};
    struct Case {
        const char* que;
        Pagina1 pagina;
        std::optional<std::string> esperado;
    };
    // Copies the full page before applying the change, so no row sees another row's edits.
    auto con = [&](auto cambio) {
        Pagina1 p = completa;
        cambio(p);
        return p;
    };
    const Case cases[] = {
        {"all filled", completa, std::nullopt},
        {"no confirmation", con([](Pagina1& p) { p.confirmacion.clear(); }), "Existen campos vacios"},
        // The passwords come first: a mismatch shows even with the e-mail empty.
        {"mismatch before the e-mail", con([](Pagina1& p) { p.confirmacion = "Otra2026"; p.correo.clear(); }),
         "Las contraseñas no coinciden"},
        {"no e-mail", con([](Pagina1& p) { p.correo.clear(); }), "Existen campos vacios"},
        {"no document type", con([](Pagina1& p) { p.tipoDocumento.clear(); }), "Existen campos vacios"},
        {"no number", con([](Pagina1& p) { p.numero.clear(); }), "Existen campos vacios"},
    };
    for (const auto& c : cases) EXPECT_EQ(registro_trab::revisarPagina1(c.pagina), c.esperado) << c.que;
}

TEST(ReglasRegistro, PageThreeChecksInTheirOrder) {
    using registro_trab::Pagina3;
    // Most refused rows break two fields at once, and the message tells which check runs first.
    // With both terms and activity missing, the terms message must win. Chained together, the rows
    // fix the order as main location, frequent location, terms, activity, birth date, profile
    // text.
    const Pagina3 completa{true, true, true, "T", "3", "7", "1990", "Mesera."};
    auto con = [&](auto cambio) {
        Pagina3 p = completa;
        cambio(p);
        return p;
    };
    const std::pair<Pagina3, std::optional<std::string>> cases[] = {
        {completa, std::nullopt},
        {con([](Pagina3& p) { p = Pagina3{}; }), "Debes elegir la ubicación principal"},
        {con([](Pagina3& p) { p.frecuenteElegida = false; p.terminos = false; }), "Debes elegir la ubicación frecuente"},
        {con([](Pagina3& p) { p.terminos = false; p.actividad.clear(); }), "Debes aceptar términos y condiciones"},
        {con([](Pagina3& p) { p.actividad.clear(); p.dia.clear(); }), "Escoge a qué te dedicas"},
        {con([](Pagina3& p) { p.anio.clear(); p.perfil.clear(); }), "El campo de la fecha de nacimiento es obligatorio."},
        {con([](Pagina3& p) { p.perfil.clear(); }), "El campo de descripción de perfil es obligatorio."},
    };
    for (const auto& [pagina, esperado] : cases) EXPECT_EQ(registro_trab::revisarPagina3(pagina), esperado);
    // The arguments go in as day, month, year and come out as year-month-day. The texts are joined
    // as given: "3" stays "3", without the zero that reglaDia would add.
    EXPECT_EQ(registro_trab::fechaNacimiento("3", "7", "1990"), "1990-7-3");
}

// The password's UTF-8 bytes are C3 B1 7E 7E 3F C3 B1, chosen so that their Base64, w7F+fj/DsQ==,
// holds a plus, a slash and padding. Those must reach the body unescaped, whereas the e-mail's own
// plus becomes %2B, its space a plus and its í %C3%AD.
TEST(CuerposAnteriores, FormEncodedValuesKeepColonsAndPasswordsGoInBase64) {
    PeticionServidor::Peticion p{.ruta = "UPDATE_CONTRASENA",
                                 .campos = {{"contrasena", "ñ~~?ñ", false, true},
                                            {"fecha_inicial", "5-3-2019"},
                                            {"hora", "9:5:3"},
                                            {"correo", "ana maría+1@correo.example"}},
                                 .valoresPlanos = true};
    EXPECT_EQ(PeticionServidor::cuerpo(p),
              "QUERY=UPDATE_CONTRASENA&contrasena=w7F+fj/DsQ==&fecha_inicial=5-3-2019&hora=9:5:3"
              "&correo=ana+mar%C3%ADa%2B1%40correo.example");
    // In a Base64 body the mark changes nothing.
    p.valoresPlanos = false;
    // 47 characters are exactly the query name (23), "&contrasena=" (12) and the encoded password
    // (12), so the fields after it are left out of the comparison.
    EXPECT_EQ(PeticionServidor::cuerpo(p).substr(0, 47), "QUERY=UPDATE_CONTRASENA&contrasena=w7F+fj/DsQ==");
}

class CampoRegistro : public obrix_test::AppTest {};

TEST_F(CampoRegistro, TheFieldComesOntoItsLabelAndGoesBackAfterItsRule) {
    motor::Object g = motor::display::newGroup();
    componente::Campo c = componente::crearCampoRegistro(g, 100, 300, 500, "Introduce una contraseña", "clave", "default", true);
    // Taken before the tap moves the field. It is negative, off the left edge, and each step below
    // must bring the field back to exactly this x.
    const double fuera = c->nativo.x();
    // The rule counts bytes, not letters: under 7 it empties the field, which makes the label show
    // its prompt again.
    c->regla = [](componente::CampoRegistro& campo) {
        if (campo.texto().size() >= 7) return;
        campo.vaciar();
    };
    c->reglaAlEnviar = true;
    EXPECT_LT(fuera, 0);
    ASSERT_TRUE(obrix_test::tocarId("clave_marco"));
    // Over its label, focused, the label hidden.
    EXPECT_DOUBLE_EQ(c->nativo.y(), 300);
    EXPECT_GT(c->nativo.x(), 100);
    EXPECT_TRUE(c->nativo.hasFocus());
    EXPECT_FALSE(c->etiqueta.isVisible());

    struct Paso {
        const char* que;
        std::string texto;
        bool enviar;  // the return key, else the focus leaves
        std::string etiqueta;
    };
    // "ñññ1" is four letters but 2 + 2 + 2 + 1 = 7 bytes, so it just passes the rule and draws
    // seven stars; "corta" has 5 and is emptied.
    const Paso pasos[] = {
        {"accepted: one star a byte", "Clave2026", false, "*********"},
        {"accented letters count two bytes", "ñññ1", false, "*******"},
        {"too short: emptied", "corta", false, "Introduce una contraseña"},
        {"submitted empty: the rule runs and refuses", "", true, "Introduce una contraseña"},
        {"submitted long enough", "Larga+/=1", true, "*********"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.que);
        // One field serves all the steps, so the text left by the previous one has to go first.
        motor::native::driver::clear(c->nativo);
        if (!p.texto.empty()) motor::native::driver::type(c->nativo, p.texto);
        // Both ways out of the field must end alike: focus gone, field back off screen, label
        // visible with the new text.
        if (p.enviar) motor::native::driver::submit(c->nativo);
        else motor::native::driver::clearFocus();
        EXPECT_FALSE(c->nativo.hasFocus());
        EXPECT_DOUBLE_EQ(c->nativo.x(), fuera);
        EXPECT_TRUE(c->etiqueta.isVisible());
        EXPECT_EQ(c->etiqueta.text(), p.etiqueta);
    }
}

}  // namespace
