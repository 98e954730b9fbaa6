// The studies and work experience of the profile on the app binary against the demo back end:
// from the hub to each list and form and back, an entry added with its dates typed, each check's
// refusal for a wrong input, the server's own refusal, and "currently here" filling the end
// date with the day of the app's clock.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// One section: its hub card, its screens' ids and its form's fields.
struct Seccion {
    // Names the parameterised test case and starts the screenshot file names, so it must be unique
    // among the sections and hold nothing but letters, digits and underscores, as GoogleTest asks
    // of a case name.
    const char* nombre;
    const char* tarjetaHub;
    const char* volverLista;
    // Besides being tapped to open the form, this button is the sign that the list has loaded: the
    // waits for a list look for it together with the end of loading.
    const char* agregar;
    const char* scrollFormulario;
    const char* volverFormulario;
    // Its presence tells the tests that the form is open, and its absence is never read as a
    // successful save; for that they wait for the list's add button.
    const char* guardar;
    const char* actualmente;
    const char* sufijo;  // of the date fields' ids
    // The back end's route for saving an entry, used both to plan a fault and to count and read
    // the requests sent.
    const char* ruta;
};

// The values follow the order of the struct's fields. All are plain strings, so two swapped ids
// would still compile and show up as a failed tap or wait. The tests tell the sections apart by
// the address of this object, so pass it by reference or pointer, not as a copy.
const Seccion kEstudios{"estudios",        "estudios",        "volver_estudios",   "agregar_estudio",
                        "scroll_nuevo_estudio", "volver_nuevo_estudio", "guardar_estudio", "actualmente_estudio",
                        "estudio",         "Persona/AgregarEstudio"};
const Seccion kExperiencia{"experiencia",          "experiencia",          "volver_experiencia",
                           "agregar_experiencia",  "scroll_nueva_experiencia", "volver_nueva_experiencia",
                           "guardar_experiencia",  "actualmente_experiencia", "experiencia",
                           "Persona/AgregarExperiencia"};
// The id of the level drop-down. Its rows add an underscore and the level's number: the row ending
// in "_6" reads " Técnico" and is sent as nivel_escolaridad 6.
const char* kNivel = "combo_fichaEstudios.nivel_escolaridad";

// A step of a form: type `valor` into `campo` (or tap `campo` when `valor` is null), then tap
// "Guardar"; `mensaje` is the alert the worker then reads ("" when none comes).
struct Paso {
    // Owns its text because the date ids are put together at run time by fecha(); the two fields
    // below only point at theirs, so a string such as `largo` must outlive the steps that use it.
    std::string campo;
    // Null and "" differ: null taps the field, while "" types an empty text into it, which is how
    // the tests empty a description that was too long.
    const char* valor;
    // An empty message ends recorrer() right after the save is tapped, so within a list given to
    // it such a step belongs last.
    const char* mensaje;
};

// Shared steps for both sections. The bool helpers stop at the first step that fails and leave the
// assertion to the caller; recorrer() asserts by itself, and so returns void, as GoogleTest's
// fatal assertions require.
class Secciones : public EndToEndTest {
protected:
    // The hub, then the section's list with its cards drawn.
    bool abrirLista(AppSession& app, const Seccion& s) {
        // Starts from a place where openHub() works, such as the home. The add button alone is not
        // enough to go on: the list must also have stopped loading before a card or button is
        // used.
        return openHub(app) && settle(app) && app.tapId(s.tarjetaHub) &&
               app.waitUntil([&] { return app.showsId(s.agregar) && !loading(app); });
    }
    bool abrirFormulario(AppSession& app, const Seccion& s) {
        return abrirLista(app, s) && app.tapId(s.agregar) && app.waitUntil([&] { return app.showsId(s.guardar); });
    }
    // Builds a date field's id from its part, its end of the period and the section:
    // fecha(kEstudios, "dia", "inicio") gives "dia_inicio_estudio".
    static std::string fecha(const Seccion& s, const char* parte, const char* cual) {
        return std::string(parte) + "_" + cual + "_" + s.sufijo;
    }
    // Each step in order, on a form that is open.
    void recorrer(AppSession& app, const Seccion& s, const std::vector<Paso>& pasos) {
        // The form is never reset between steps, so each value stays in place for the later ones.
        // An expected message is therefore the first check that fails on everything typed so far,
        // not a verdict on this step's field alone.
        for (const Paso& p : pasos) {
            // Adds the field and value to any failure below, since the same assertion lines serve
            // all the steps.
            SCOPED_TRACE(p.campo + " = " + (p.valor ? p.valor : "(tap)"));
            ASSERT_TRUE(app.reveal(s.scrollFormulario, p.campo));
            // Tests the pointer, not the text, so an empty string takes the typing branch. The
            // last argument matters when a field is typed again: "32" followed by "5" must leave
            // "5", as the date sent later shows.
            if (p.valor)
                ASSERT_TRUE(app.typeInto({{"id", p.campo}}, p.valor, true));
            else
                ASSERT_TRUE(app.tapId(p.campo));
            ASSERT_TRUE(app.tapId(s.guardar));
            // Nothing is awaited here. The caller must wait for what the save brings: the server's
            // refusal, an answered request or the list.
            if (std::string(p.mensaje).empty()) return;
            ASSERT_TRUE(app.waitUntil([&] { return !app.alertMessage().empty(); }));
            EXPECT_EQ(app.alertMessage(), p.mensaje);
            const auto alertas = app.alerts();
            ASSERT_FALSE(alertas.empty());
            // The alert must carry a title and it must be empty; the "?" default makes a missing
            // title fail instead of passing as an empty one.
            EXPECT_EQ(alertas.front().value("title", std::string("?")), "");
            // The alert has to go before the next step. Two steps in a row can expect the same
            // text, as the start years 2 months apart in the list do with "2" and "2027", and a
            // leftover alert would satisfy the second wait.
            ASSERT_TRUE(app.pressAlert("Aceptar"));
        }
    }
};

TEST_F(Secciones, FromTheHubToEachListAndFormAndBack) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(abrirLista(*app, kEstudios));
    EXPECT_TRUE(app->shows("Estudios"));
    for (const char* t : {"Técnico en servicio de restaurante", "SENA", "Bachiller", "Colegio Distrital La Candelaria",
                          "Validado", "Atención al cliente y protocolo de mesa.", "Agregar un nuevo estudio"})
        EXPECT_TRUE(app->holds(t)) << t;
    // back() takes the latest request, the one made by opening this list. The same role code, 201,
    // must later go out with a saved entry.
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarDatosExperienciaEstudioAreas").back(), "CodigoRol"), "201");
    app->screenshot("studies-list-phone");
    ASSERT_TRUE(app->tapId("agregar_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_estudio"); }));
    for (const char* t : {"Titulo obtenido", "Institución", "Ciudad", "Nivel de escolaridad", "Fecha de inicio",
                          "Fecha de fin", "  Día", "  Mes", "  Año", "Actualmente estudio aquí"})
        EXPECT_TRUE(app->holds(t)) << t;
    // The form's back arrow drops what was typed and loads the list again.
    ASSERT_TRUE(app->typeInto({{"id", "titulo_estudio"}}, "Curso de barismo"));
    // Cleared just before leaving the form, so that the count of 1 below stands for the reload
    // made by the back arrow and not for the first load.
    backend.clearLog();
    ASSERT_TRUE(app->tapId("volver_nuevo_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_estudio") && !loading(*app); }));
    EXPECT_EQ(backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas"), 1);
    // Opens the form a second time to prove that the abandoned title was dropped and not kept for
    // the next entry.
    ASSERT_TRUE(app->tapId("agregar_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_estudio"); }));
    EXPECT_FALSE(app->holds("Curso de barismo"));
    ASSERT_TRUE(app->tapId("volver_nuevo_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_estudio") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("volver_estudios"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));

    // A list that cannot load draws no cards and offers no form; its back arrow still works.
    ASSERT_TRUE(settle(*app));
    // One route feeds both lists, so the fault is set after the studies list has been left; set
    // earlier, its single use would be spent on the wrong screen.
    const std::string resumen = "Persona/ConsultarDatosExperienciaEstudioAreas";
    // With "times" at 1, the next request fails and the one after it succeeds, which lets the same
    // card be opened again below without lifting the fault. A reply with no "ok" counts as a
    // failure.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", resumen}, {"kind", "http-500"}, {"times", 1}}).value("ok", false),
              true);
    // The log is not cleared here, so earlier loads still count; the failed load is recognised as
    // one answer more than before.
    const int antes = backend.answered(resumen);
    ASSERT_TRUE(app->tapId("experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(resumen) == antes + 1 && !loading(*app); }));
    // An absence cannot be waited for, so this pause gives a card or button drawn late the chance
    // to appear before the checks that there is none.
    app->wait(200);
    EXPECT_FALSE(app->showsId("agregar_experiencia"));
    EXPECT_FALSE(app->holds("Mesera"));
    ASSERT_TRUE(app->tapId("volver_experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));

    ASSERT_TRUE(settle(*app));
    // The second visit after the failed load: the fault is used up, so the cards and the add
    // button must now come.
    ASSERT_TRUE(app->tapId("experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_experiencia") && !loading(*app); }));
    for (const char* t : {"Mesera", "Restaurante La Candelaria", "Auxiliar de eventos", "Eventos Andinos", "Validado",
                          "Servicio a la mesa en turnos de almuerzo.", "Agregar nueva experiencia"})
        EXPECT_TRUE(app->holds(t)) << t;
    app->screenshot("experience-list-phone");
    ASSERT_TRUE(app->tapId("agregar_experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_experiencia"); }));
    for (const char* t : {"Escriba aquí el cargo", "Actualmente trabajo aquí", "Nombre del negocio",
                          "Nombre jefe inmediato", "Email jefe inmediato (opcional)", "Teléfono jefe inmediato",
                          "Esta experiencia está relacionada con trabajo en la industria"})
        EXPECT_TRUE(app->holds(t)) << t;
    app->screenshot("experience-form-phone");
    ASSERT_TRUE(app->tapId("volver_nueva_experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_experiencia") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("volver_experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// Every check of the studies form refuses, in its order, as the worker fills the form one field
// at a time with a wrong value first; then the server refuses an end before the start, the form
// keeps every value, and the study is saved and listed.
TEST_F(Secciones, AStudyRefusedByEachCheckThenSavedWithItsTypedDates) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    // Another form's drop-down first: the identity editor's document type.
    ASSERT_TRUE(openHub(*app));
    // The wait for the first name shows that the editor has its data, so the drop-down is tapped
    // on a filled form.
    ASSERT_TRUE(app->tapId("editar_telefono"));
    ASSERT_TRUE(app->waitUntil([&] { return app->textOf("primer_nombre_etiqueta") == "Valentina" && !loading(*app); }));
    ASSERT_TRUE(settle(*app));
    // Opened and closed again without a choice, with the app's clock moved 400 ms after each tap
    // so that work timed within that span has run before the next one.
    ASSERT_TRUE(app->tapId("tipo_documento"));
    app->advance(400);
    ASSERT_TRUE(app->tapId("tipo_documento"));
    app->advance(400);
    ASSERT_TRUE(app->tapId("volver_identidad"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(settle(*app));
    // The hub is already on screen, so the rest of abrirFormulario() is written out here instead
    // of going through openHub() again.
    ASSERT_TRUE(app->tapId("estudios"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_estudio") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("agregar_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_estudio"); }));

    const Seccion& s = kEstudios;
    // One character over the limit of 100. It is a named variable because a step keeps just a
    // pointer to its text.
    const std::string largo(101, 'x');
    // The order of the steps mirrors the order of the checks. All three parts of a date are tested
    // for being empty before any is tested for its range: day 32 passes until the year is typed,
    // and only then is it refused. The start date is settled before the end is looked at. The last
    // step's 2010 passes although the start is 2019, since the form does not compare the two
    // dates.
    const std::vector<Paso> pasos = {
        {"guardar_estudio", nullptr, "El campo de titulo se encuentra vacío."},
        {"titulo_estudio", "Cocina internacional", "Debes elegir una Institución."},
        {"institucion_estudio", "SENA", "Debes digitar la ciudad de estudio."},
        {"ciudad_estudio", "Bogotá", "El campo de día de fecha de inicio se encuentra vacío."},
        {fecha(s, "dia", "inicio"), "32", "El campo de mes de fecha de inicio se encuentra vacío."},
        {fecha(s, "mes", "inicio"), "13", "El campo de año de fecha de inicio se encuentra vacío."},
        {fecha(s, "anio", "inicio"), "1949", "Debes indicar un día de fecha de inicio valido."},
        {fecha(s, "dia", "inicio"), "5", "Debes indicar un mes de fecha de inicio valido."},
        {fecha(s, "mes", "inicio"), "2", "Debes indicar un año de fecha de inicio valido."},
        {fecha(s, "anio", "inicio"), "2027", "Debes indicar un año de fecha de inicio valido."},
        {fecha(s, "anio", "inicio"), "2019", "El campo de día de fecha final se encuentra vacío."},
        {fecha(s, "dia", "fin"), "40", "El campo de mes de fecha final se encuentra vacío."},
        {fecha(s, "mes", "fin"), "20", "El campo de año de fecha final se encuentra vacío."},
        {fecha(s, "anio", "fin"), "99", "Debes indicar un día de fecha final valido."},
        {fecha(s, "dia", "fin"), "30", "Debes indicar un mes de fecha final valido."},
        {fecha(s, "mes", "fin"), "11", "Debes indicar un año de fecha final valido."},
        {fecha(s, "anio", "fin"), "2010", "Debes elegir el nivel de escolaridad."},
    };
    recorrer(*app, s, pasos);
    EXPECT_TRUE(backend.requests("Persona/AgregarEstudio").empty()) << "no check let a study through";

    // The level drop-down opens, closes, and opens again; a row chooses.
    ASSERT_TRUE(app->reveal(s.scrollFormulario, kNivel));
    // Row 10 tells that the list is open and the loss of row 1 that it is closed. Each state is
    // awaited before the next tap, because the same id both opens and closes it.
    ASSERT_TRUE(app->tapId(kNivel));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId(std::string(kNivel) + "_10"); }));
    ASSERT_TRUE(app->tapId(kNivel));
    ASSERT_TRUE(app->waitUntil([&] { return !app->showsId(std::string(kNivel) + "_1"); }));
    ASSERT_TRUE(app->tapId(kNivel));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId(std::string(kNivel) + "_6"); }));
    app->screenshot("studies-form-dropdown-phone");
    ASSERT_TRUE(app->tapId(std::string(kNivel) + "_6"));
    // Choosing a row must also close the list, and at once: this is checked without a wait.
    EXPECT_FALSE(app->showsId(std::string(kNivel) + "_1"));
    EXPECT_TRUE(app->holds(" Técnico"));

    // The 101 characters are refused by the form, then the empty text passes its last check and
    // the first request goes out. The step's empty message stands for the form's silence; the
    // server's alert comes later and is awaited below.
    recorrer(*app, s, {{"descripcion_estudio", largo.c_str(), "La descripción debe ser máximo de 100 carácteres."},
                       {"descripcion_estudio", "", ""}});
    // The server judges the dates: an end before the start is its refusal, and the form stays.
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "La fecha de fin no puede ser anterior a la fecha de inicio."; }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    EXPECT_TRUE(app->showsId("guardar_estudio"));
    EXPECT_TRUE(app->holds("Cocina internacional"));
    EXPECT_TRUE(app->holds(" Técnico"));

    // Just the end year changes, from 2010 to 2021, so 30/11/2021 now follows 5/2/2019. That this
    // single step is enough shows that the refusal left the other fields as they were.
    recorrer(*app, s, {{fecha(s, "anio", "fin"), "2021", ""}});
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_estudio") && !loading(*app); }));
    const auto enviados = backend.requests("Persona/AgregarEstudio");
    // The one the server refused and the one it saved; the checks below read the second.
    ASSERT_EQ(enviados.size(), 2u);
    const auto& r = enviados.back();
    EXPECT_EQ(fieldOf(r, "codigo_rol"), "201");
    EXPECT_EQ(fieldOf(r, "titulo_input"), "Cocina internacional");
    EXPECT_EQ(fieldOf(r, "TextInstitucion"), "SENA");
    EXPECT_EQ(fieldOf(r, "codigo_ciudad"), "Bogotá");
    // Day, month and year joined as typed, with no zeros added. The rejected values 32, 13, 1949
    // and 2027 must have left no trace.
    EXPECT_EQ(fieldOf(r, "fecha_inicio"), "5/2/2019");
    EXPECT_EQ(fieldOf(r, "fecha_fin"), "30/11/2021");
    EXPECT_EQ(fieldOf(r, "nivel_escolaridad"), "6");
    // An emptied description is sent as one blank, not as an empty field.
    EXPECT_EQ(fieldOf(r, "observaciones_input"), " ");
    // Comparing the whole list of names fixes the order of the fields and also catches one that is
    // added, missing or sent twice.
    std::vector<std::string> orden;
    for (const auto& f : r.fields) orden.push_back(f.name);
    EXPECT_EQ(orden, (std::vector<std::string>{"codigo_rol", "titulo_input", "TextInstitucion", "codigo_ciudad",
                                               "fecha_inicio", "fecha_fin", "nivel_escolaridad", "observaciones_input"}));
    // The list is loaded again and shows the new study.
    ASSERT_TRUE(app->waitUntil([&] { return app->holds("Técnico - Cocina internacional"); }));
    EXPECT_TRUE(app->holds("2019 - 2021"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Secciones, AnExperienceRefusedByEachCheckThenSavedWithItsTypedDates) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    // From the home, abrirFormulario() makes the whole way to the open form in one call.
    ASSERT_TRUE(abrirFormulario(*app, kExperiencia));
    const Seccion& s = kExperiencia;
    const std::string largo(101, 'x');
    // Here the dates are checked right after the job title, before the business fields. The start
    // day is typed as "01" to show that a leading zero is accepted and kept. The city's refusal
    // uses the same wording as in the studies form. The last step is the one that would let the
    // form through, so it is held back below.
    const std::vector<Paso> pasos = {
        {"guardar_experiencia", nullptr, "El campo de cargo se encuentra vacío."},
        {"cargo_experiencia", "Barista", "El campo de día de fecha de inicio se encuentra vacío."},
        {fecha(s, "dia", "inicio"), "32", "El campo de mes de fecha de inicio se encuentra vacío."},
        {fecha(s, "mes", "inicio"), "13", "El campo de año de fecha de inicio se encuentra vacío."},
        {fecha(s, "anio", "inicio"), "19", "Debes indicar un día de fecha de inicio valido."},
        {fecha(s, "dia", "inicio"), "01", "Debes indicar un mes de fecha de inicio valido."},
        {fecha(s, "mes", "inicio"), "6", "Debes indicar un año de fecha de inicio valido."},
        {fecha(s, "anio", "inicio"), "2022", "El campo de día de fecha final se encuentra vacío."},
        {fecha(s, "dia", "fin"), "35", "El campo de mes de fecha final se encuentra vacío."},
        {fecha(s, "mes", "fin"), "14", "El campo de año de fecha final se encuentra vacío."},
        {fecha(s, "anio", "fin"), "1900", "Debes indicar un día de fecha final valido."},
        {fecha(s, "dia", "fin"), "15", "Debes indicar un mes de fecha final valido."},
        {fecha(s, "mes", "fin"), "1", "Debes indicar un año de fecha final valido."},
        {fecha(s, "anio", "fin"), "2025", "El campo de nombre del negocio se encuentra vacío."},
        {"negocio_experiencia", "Café Usaquén", "El campo de jefe del negocio se encuentra vacío."},
        {"jefe_experiencia", "Marta Ruiz", "El campo de telefono del negocio se encuentra vacío."},
        {"telefono_jefe_experiencia", "3001112233", "Debes digitar la ciudad de estudio."},
        {"ciudad_experiencia", "Bogotá", ""},
    };
    // The description box is filled before the last step, so the last check refuses first.
    recorrer(*app, s, std::vector<Paso>(pasos.begin(), pasos.end() - 1));
    // With the long text in place and the city still empty, the city is refused first; once it is
    // filled, the description is. This proves the order of the last two checks, and that nothing
    // has been sent yet.
    recorrer(*app, s, {{"descripcion_experiencia", largo.c_str(), "Debes digitar la ciudad de estudio."},
                       {"ciudad_experiencia", "Bogotá", "La descripción debe ser máximo de 100 carácteres."}});
    EXPECT_TRUE(backend.requests("Persona/AgregarExperiencia").empty());
    // The industry tick goes nowhere; an empty e-mail and description go as a blank each. The
    // first save is lost on the network: nothing is said, and the form stays as typed.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", s.ruta}, {"kind", "http-500"}, {"times", 1}}).value("ok", false),
              true);
    // The tick changes no check, so the long description is still what stops the save. Emptying it
    // sends the request that meets the planned fault.
    recorrer(*app, s, {{"industria_experiencia", nullptr, "La descripción debe ser máximo de 100 carácteres."},
                       {"descripcion_experiencia", "", ""}});
    // A failed reply counts as answered too, so this wait ends on the 500 itself; the pause after
    // it leaves time for an alert that should not come.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(s.ruta) == 1 && !loading(*app); }));
    app->wait(200);
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_TRUE(app->showsId("guardar_experiencia"));
    EXPECT_TRUE(app->holds("Café Usaquén"));
    // Saved again without retyping: the fault was good for one request, so this one reaches the
    // server with the values that stayed in the form.
    ASSERT_TRUE(app->tapId(s.guardar));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_experiencia") && !loading(*app); }));
    const auto enviados = backend.requests("Persona/AgregarExperiencia");
    ASSERT_EQ(enviados.size(), 2u);
    const auto& r = enviados.back();
    // Names and values together, in the order sent, so the comparison covers the whole request: no
    // field for the industry tick, a blank for the e-mail that was never typed, and 01/6/2022 with
    // its zero kept.
    std::vector<std::pair<std::string, std::string>> campos;
    for (const auto& f : r.fields) campos.emplace_back(f.name, f.value);
    EXPECT_EQ(campos, (std::vector<std::pair<std::string, std::string>>{{"codigo_rol", "201"},
                                                                         {"cargo_input", "Barista"},
                                                                         {"nombreNegocio_input", "Café Usaquén"},
                                                                         {"jefe_input", "Marta Ruiz"},
                                                                         {"fecha_inicio", "01/6/2022"},
                                                                         {"fecha_fin", "15/1/2025"},
                                                                         {"jefeTelefono_input", "3001112233"},
                                                                         {"observaciones_input", " "},
                                                                         {"jefeEmail_input", " "},
                                                                         {"codigo_ciudad", "Bogotá"}}));
    ASSERT_TRUE(app->waitUntil([&] { return app->holds("Café Usaquén"); }));
    EXPECT_TRUE(app->holds("2022 - 2025"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// "Currently here" fills the end date with the day of the app's clock, without leading zeros;
// ticked twice, it leaves the end date empty again.
class Actualmente : public Secciones, public ::testing::WithParamInterface<const Seccion*> {};

// The form is filled in one go, then the box is tapped three times: filled, emptied, filled. The
// middle state is proved by a refused save, the last one by the dates in the request.
TEST_P(Actualmente, FillsTheEndDateWithTodayAndTickedTwiceEmptiesIt) {
    const Seccion& s = *GetParam();
    Launch l = launch();
    // Fixes the day the end date must show. A day and month of one digit each are needed to see
    // that no zeros are put in front: 2026-03-05 becomes 5/3/2026.
    l.start = "2026-03-05T09:30";
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(abrirFormulario(*app, s));
    // Compares addresses, which works because the parameters are pointers to the two constants
    // themselves.
    const bool estudio = &s == &kEstudios;
    // Paso serves here as a plain pair of field and value. The steps are not given to recorrer(),
    // which would tap save after the first one, so their empty messages are never read.
    std::vector<Paso> campos = estudio ? std::vector<Paso>{{"titulo_estudio", "Barismo", ""},
                                                           {"institucion_estudio", "SENA", ""},
                                                           {"ciudad_estudio", "Medellín", ""}}
                                       : std::vector<Paso>{{"cargo_experiencia", "Barista", ""},
                                                           {"negocio_experiencia", "Café Usaquén", ""},
                                                           {"jefe_experiencia", "Marta Ruiz", ""},
                                                           {"telefono_jefe_experiencia", "3001112233", ""},
                                                           {"ciudad_experiencia", "Medellín", ""}};
    // Gives 1, 1 and 2024, sent later as 1/1/2024. The comparison goes through std::string because
    // two char pointers would be compared by address, not by text.
    for (const char* parte : {"dia", "mes", "anio"})
        campos.push_back({fecha(s, parte, "inicio"), parte == std::string("anio") ? "2024" : "1", ""});
    for (const Paso& p : campos) {
        ASSERT_TRUE(app->reveal(s.scrollFormulario, p.campo)) << p.campo;
        ASSERT_TRUE(app->typeInto({{"id", p.campo}}, p.valor)) << p.campo;
    }
    // The studies form alone has a level to choose, and without one its save would be refused
    // before reaching the server.
    if (estudio) {
        ASSERT_TRUE(app->reveal(s.scrollFormulario, kNivel));
        ASSERT_TRUE(app->tapId(kNivel));
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId(std::string(kNivel) + "_10"); }));
        ASSERT_TRUE(app->tapId(std::string(kNivel) + "_10"));
    }
    // Ticked twice: the end date is empty again.
    ASSERT_TRUE(app->reveal(s.scrollFormulario, s.actualmente));
    ASSERT_TRUE(app->tapId(s.actualmente));
    ASSERT_TRUE(app->tapId(s.actualmente));
    // The day is the first part of the end date to be checked, so its "vacío" message shows that
    // the second tap took the filled day away again.
    ASSERT_TRUE(app->tapId(s.guardar));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "El campo de día de fecha final se encuentra vacío.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->tapId(s.actualmente));
    app->screenshot(std::string(s.nombre) + "-form-currently-phone");
    ASSERT_TRUE(app->tapId(s.guardar));
    // The refused save sent nothing, so the first answer belongs to this one and front() below is
    // its request.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(s.ruta) == 1; }));
    EXPECT_EQ(fieldOf(backend.requests(s.ruta).front(), "fecha_inicio"), "1/1/2024");
    EXPECT_EQ(fieldOf(backend.requests(s.ruta).front(), "fecha_fin"), "5/3/2026");
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId(s.agregar) && !loading(*app); }));
    EXPECT_TRUE(app->holds("2024 - 2026"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The address of each section is the parameter, and its nombre becomes the case name, such as
// "estudios", in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Secciones, Actualmente, ::testing::Values(&kEstudios, &kExperiencia),
                         [](const auto& caso) { return std::string(caso.param->nombre); });

// The lists and forms on the larger profiles, for a look at the screenshots.
class EnPerfiles : public Secciones, public ::testing::WithParamInterface<std::string> {};

// One walk through both lists and forms on a given profile. It checks that each screen is reached,
// and takes a picture of it; the texts and the checks of the forms are left to the tests above.
TEST_P(EnPerfiles, TheListsAndFormsAreReachedAndLeft) {
    const std::string perfil = GetParam();
    Launch l = launch();
    // The same string picks the launch profile, ends the screenshot names and names the test case.
    l.profile = perfil;
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(abrirLista(*app, kEstudios));
    app->screenshot("studies-list-" + perfil);
    ASSERT_TRUE(app->tapId("agregar_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_estudio"); }));
    ASSERT_TRUE(app->tapId(kNivel));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId(std::string(kNivel) + "_1"); }));
    app->screenshot("studies-form-dropdown-" + perfil);
    // Closes the open list before the back arrow is tapped; no level is chosen, since the form is
    // left without saving.
    ASSERT_TRUE(app->tapId(kNivel));
    ASSERT_TRUE(app->tapId("volver_nuevo_estudio"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_estudio") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("volver_estudios"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(settle(*app));
    ASSERT_TRUE(app->tapId("experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_experiencia") && !loading(*app); }));
    app->screenshot("experience-list-" + perfil);
    ASSERT_TRUE(app->tapId("agregar_experiencia"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_experiencia"); }));
    app->screenshot("experience-form-" + perfil);
    EXPECT_EQ(app->containedErrors(), Json::array());
    // The app is ended with the experience form still open, so leaving must also work from there.
    EXPECT_EQ(quit(*app), 0);
}

// A further profile is added by its name here. The name is used unchanged for the test case, so it
// must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Secciones, EnPerfiles, ::testing::Values("tablet"),
                         [](const auto& caso) { return caso.param; });

}  // namespace
}  // namespace e2e
