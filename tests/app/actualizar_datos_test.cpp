// The identity editor on the engine with a scripted server: the form filled from the record, the
// document-type drop-down that reacts to the press, the length alert of the profile text, the
// terms gate for a numeric 0, and what the save sends for fields left unset.
#include <gtest/gtest.h>

#include "actualizar_datos/actualizar_datos.h"
#include "motor/automation/driver.h"
#include "motor/native/input_driver.h"
#include "motor/codec/base64.h"
#include "motor/native/text_input.h"
#include "tests/app/menu_trab_prin_support.h"

namespace {

using motor::Json;
using obrix_test::mensajesDeAlerta;
using obrix_test::objeto;
namespace automation = motor::automation;

// Opens the editor on a record of the test's choosing and reads back what it shows and sends. Form
// parts are found by a base id plus a suffix: "_marco" for the frame to touch, "_etiqueta" for the
// text shown.
class Identidad : public obrix_test::HomeTest {
protected:
    // Starts from a complete record and lets the test alter just the keys it is about. The answer
    // must be scripted before the editor opens, because the form is filled from the reply that the
    // clock then delivers.
    void abrir(const std::function<void(Json&)>& cambiar) {
        Json r = obrix_test::registroCompleto();
        cambiar(r);
        responder(r);
        actualizar_datos::main(1);
        motor::clock::advance(0);
    }
    static std::string etiqueta(const std::string& id) { return objeto(id + "_etiqueta").text(); }
    // Injects the two phases without moving the clock, so a test controls exactly how much time
    // lies between presses. A missing object ends this helper but not the test that called it.
    static void presionar(const std::string& id) {
        const auto f = automation::find(automation::byId(id));
        ASSERT_TRUE(f.has_value()) << id;
        motor::touch::inject(motor::Phase::Began, f->center.x, f->center.y);
        motor::touch::inject(motor::Phase::Ended, f->center.x, f->center.y);
    }
    // Types into a field the way the worker does: its frame, the keys, then the keyboard away.
    static void escribir(const std::string& id, const std::string& texto) {
        ASSERT_TRUE(obrix_test::tocarId(id + "_marco"));
        motor::native::driver::type(motor::native::keyboardFocus(), texto);
        // Taking the focus away ends the entry; the date test relies on this for its check and for
        // the padded label.
        motor::native::setKeyboardFocus(nullptr);
    }
    // Looks at the latest save and returns the decoded value, or a text in parentheses that says
    // why there is none. This keeps a field sent empty, "", apart from one not sent, "(absent)".
    std::string enviado(const std::string& campo) {
        const auto pedidos = fake.requestsTo("Persona/ActualizarInformacionBasica");
        if (pedidos.empty()) return "(nothing sent)";
        // The body: "QUERY=route", then name=Base64 pairs joined by "&".
        const std::string& cuerpo = pedidos.back().body;
        // The leading "&" and the closing "=" make the whole name match, so "apellido" is not
        // found inside "segundoapellido".
        const std::string clave = "&" + campo + "=";
        const auto desde = cuerpo.find(clave);
        if (desde == std::string::npos) return "(absent)";
        const auto inicio = desde + clave.size();
        // "&" is not a Base64 character, so the next one ends the value; the last field has none
        // and runs to the end of the body. For example "&dia=Nw==&" gives "Nw==", which decodes to
        // "7".
        const auto fin = cuerpo.find('&', inicio);
        return motor::codec::base64Decode(cuerpo.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio))
            .value_or("(not Base64)");
    }
};

TEST_F(Identidad, TheRecordFillsTheFormAndTheDropDownOpensAndClosesOnThePress) {
    // A numeric type must end up as the text "3" with its label, and an empty surname must show
    // the field's name as a placeholder.
    abrir([](Json& r) { r["I_TIPO_IDEN"] = 3; r["SEGUNDO_APELLIDO"] = ""; });
    EXPECT_EQ(etiqueta("primer_nombre"), "Valentina");
    EXPECT_EQ(etiqueta("segundo_apellido"), "Segundo apellido");
    EXPECT_EQ(objeto("tipo_documento_etiqueta").text(), "Permiso de trabajo");
    EXPECT_EQ(actualizar_datos::tipo_documento, "3");

    presionar("tipo_documento");
    // 150 ms is past the fade but within the 300 ms in which the box is deaf, so the next press
    // falls in that time.
    motor::clock::advance(150);  // the options fade in over 100 ms
    ASSERT_TRUE(objeto("tipo_documento_1").alive()) << "a press opens the list";
    // While the list opens the box does not listen: a second press within 300 ms does nothing.
    presionar("tipo_documento");
    EXPECT_TRUE(objeto("tipo_documento_1").alive());
    // Brings the total to 310 ms since the opening press, just past the deaf time.
    motor::clock::advance(160);
    ASSERT_TRUE(obrix_test::tocarId("tipo_documento_1"));
    EXPECT_EQ(objeto("tipo_documento_etiqueta").text(), "Cédula de ciudadanía");
    EXPECT_EQ(actualizar_datos::tipo_documento, "1");
    EXPECT_FALSE(objeto("tipo_documento_1").alive());
    motor::clock::advance(310);
    presionar("tipo_documento");
    // Waits out the deaf time again; otherwise the closing press would be ignored and the list
    // would stay open.
    motor::clock::advance(310);
    EXPECT_TRUE(objeto("tipo_documento_2").alive());
    presionar("tipo_documento");
    EXPECT_FALSE(objeto("tipo_documento_2").alive()) << "a press on the open list closes it without a choice";
    EXPECT_EQ(actualizar_datos::tipo_documento, "1");
}

TEST_F(Identidad, AProfileTextOver270BytesIsAnsweredWhileTypedAndStillSent) {
    // Exactly 270 bytes is still allowed, so no alert appears on opening; the one letter typed
    // below makes 271.
    abrir([](Json& r) { r["PERFIL_OBX"] = std::string(270, 'a'); });
    EXPECT_TRUE(mensajesDeAlerta().empty());
    ASSERT_TRUE(obrix_test::tocarId("perfil_marco"));
    motor::native::driver::type(motor::native::keyboardFocus(), "b");
    // Checked while the field still has the focus: the warning comes with the keystroke, not on
    // leaving the field or saving.
    EXPECT_EQ(mensajesDeAlerta(), std::vector<std::string>{"Realiza una descripción más corta"});
    obrix_test::cerrarAlertas();
    motor::native::setKeyboardFocus(nullptr);
    fake.answer("Persona/ActualizarInformacionBasica", motor::net::FakeAnswer::json(R"({"exito":"Ok"})"));
    ASSERT_TRUE(obrix_test::tocarId("guardar_identidad"));
    motor::clock::advance(0);
    // The warning does not shorten or block anything: all 271 bytes are sent.
    EXPECT_EQ(enviado("DescripcionPerfil"), std::string(270, 'a') + "b");
}

TEST_F(Identidad, TheTermsHoldTheSaveForATextOrANumericZero) {
    // The server's value may come as text or as a number, and both must count as terms not
    // accepted.
    for (const Json& terminos : {Json("0"), Json(0)}) {
        SCOPED_TRACE(terminos.dump());
        abrir([&](Json& r) { r["TERMINOS"] = terminos; });
        ASSERT_TRUE(obrix_test::tocarId("guardar_identidad"));
        motor::clock::advance(0);
        EXPECT_EQ(mensajesDeAlerta(), std::vector<std::string>{"Debes aceptar terminos y condiciones para continuar"});
        EXPECT_TRUE(fake.requestsTo("Persona/ActualizarInformacionBasica").empty());
        // The editor is opened again for the second value, whose alert list must start empty.
        obrix_test::cerrarAlertas();
    }
}

TEST_F(Identidad, UnsetFieldsAreSentAsTheyStand) {
    // No document type in the record and no second surname: "" and one blank are sent; the birth
    // date comes from the three boxes as typed.
    abrir([](Json& r) {
        // A missing key and an empty text are different inputs: the type is removed from the
        // record, the surname is present but empty.
        r.erase("I_TIPO_IDEN");
        r["SEGUNDO_APELLIDO"] = "";
        r["C_DIA_NAC"] = "7";
        r["C_MES_NAC"] = "9";
        r["C_YEAR_NAC"] = "1991";
    });
    fake.answer("Persona/ActualizarInformacionBasica", motor::net::FakeAnswer::json(R"({"exito":"Ok"})"));
    ASSERT_TRUE(obrix_test::tocarId("guardar_identidad"));
    motor::clock::advance(0);
    EXPECT_EQ(enviado("tipo_documento"), "");
    EXPECT_EQ(enviado("segundoapellido"), " ");
    // Day, month and year are joined in that order without padding: "7", "9" and "1991" give
    // 7-9-1991.
    EXPECT_EQ(enviado("fecha_nacimiento"), "7-9-1991");
}

TEST_F(Identidad, ADateTypedWrongIsEmptiedAndTypedRightIsShownPadded) {
    // Zeros in the record stand for no date, so the boxes show their placeholders.
    abrir([](Json& r) { r["C_DIA_NAC"] = "00"; r["C_MES_NAC"] = "00"; r["C_YEAR_NAC"] = "0000"; });
    EXPECT_EQ(etiqueta("dia"), "Día");
    escribir("dia", "32");
    EXPECT_EQ(mensajesDeAlerta(), std::vector<std::string>{"El día ingresado no es válido"});
    obrix_test::cerrarAlertas();
    EXPECT_EQ(etiqueta("dia"), "Día");
    ASSERT_TRUE(obrix_test::tocarId("dia_marco"));
    // The label alone would not prove this, as it shows the placeholder; opening the field shows
    // that its own text was cleared too.
    EXPECT_EQ(motor::native::keyboardFocus().text(), "") << "the refused entry is emptied";
    motor::native::setKeyboardFocus(nullptr);
    escribir("dia", "5");
    EXPECT_EQ(etiqueta("dia"), "05");
    escribir("mes", "2");
    escribir("anio", "1990");
    EXPECT_TRUE(mensajesDeAlerta().empty());
    // Padding belongs to the label: the day reads "05" on screen while the stored date keeps the
    // "5" as typed.
    EXPECT_EQ(actualizar_datos::fecha_nacimiento, "5-2-1990");
}

}  // namespace
