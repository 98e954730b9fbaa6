// The areas of work below the screens: the areas reply read into records, the lookup tables
// refilled from it, the new-area card's two-level chooser fed from those tables and driven by
// touch, and the skills list read and turned into the save's JSON array.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Pantallas/Persona/fichaAreas/AreaDesempeno.h"
#include "Pantallas/Persona/fichaHabilidades.h"
#include "Vista/Componentes/componente.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/app_fixture.h"
#include "tests/support/escena.h"

namespace {

using motor::Json;
using motor::Object;
using obrix_test::porId;
using obrix_test::textos;

// Areas out of code order; Bartender is held with two roles marked; a role code (41) listed
// under two areas; an area without roles; codes that are no whole numbers.
const Json kRespuesta = Json::parse(R"({"AREAS": [
  {"I_CODIGO": 4, "C_DESCRIPCION": "Barismo", "I_ESTADO": false,
   "ROLES_AREA": [{"I_CODIGO": 42, "C_DESCRIPCION": "Barista de métodos", "I_ESTADO": false},
                  {"I_CODIGO": 41, "C_DESCRIPCION": "Barista", "I_ESTADO": false}]},
  {"I_CODIGO": "2", "C_DESCRIPCION": "Bartender", "I_ESTADO": true,
   "ROLES_AREA": [{"I_CODIGO": 21, "C_DESCRIPCION": "Bartender", "I_ESTADO": true},
                  {"I_CODIGO": 22, "C_DESCRIPCION": "Auxiliar de barra", "I_ESTADO": true},
                  {"I_CODIGO": 23, "C_DESCRIPCION": "Barback", "I_ESTADO": false}]},
  {"I_CODIGO": 3, "C_DESCRIPCION": "Cocina", "I_ESTADO": false,
   "ROLES_AREA": [{"I_CODIGO": 41, "C_DESCRIPCION": "Repetido", "I_ESTADO": false},
                  {"I_CODIGO": 33, "C_DESCRIPCION": "Steward", "I_ESTADO": false},
                  {"I_CODIGO": "x", "C_DESCRIPCION": "Sin código", "I_ESTADO": false},
                  {"I_CODIGO": 31, "C_DESCRIPCION": "Cocinero de línea", "I_ESTADO": false}]},
  {"I_CODIGO": 6, "C_DESCRIPCION": "Logística", "I_ESTADO": false, "ROLES_AREA": []},
  {"I_CODIGO": -1, "C_DESCRIPCION": "Inválida", "I_ESTADO": false, "ROLES_AREA": []}
]})");

// Fixture that puts a scrolling form inside a group of its own. The tests fill the lookup tables,
// build the area card in the form, and then work it by touch through object ids, reading the
// outcome from the labels on screen and from valoresFormulario.
class Areas : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Choices are kept in valoresFormulario and not in the card, so it is emptied before the
        // card is built; otherwise a code from an earlier test could be read as this one's.
        valoresFormulario::clearAll();
        pantalla = motor::display::newGroup();
        vista = motor::widgets::ScrollView::create({.left = 0, .top = 100, .width = 768, .height = 800, .id = "form"});
        // The form hangs from this group, so removing the group in TearDown takes the form and its
        // cards away before the base fixture shuts down.
        pantalla.insert(vista.object());
    }
    void TearDown() override {
        pantalla.remove();
        AppTest::TearDown();
    }
    // Passing no area makes fichaArea draw the chooser; a pointer to an area draws the card of a
    // held one, as a later test does.
    Object elegidor() {
        componente::fichaArea(nullptr, "", 384, 300, 690, 4.5 * fontsize, vista.object(), 0);
        return porId(vista.content(), "dropdow");
    }
    // Collects the visible row names of one level, "area" or "rol", by counting ids up from 1
    // until one is not found. A closed list and an open list without rows both give an empty
    // result.
    std::vector<std::string> filas(const std::string& nivel) {
        std::vector<std::string> nombres;
        for (int n = 1;; ++n) {
            Object fila = porId(vista.content(), "dropdow_" + nivel + "_" + std::to_string(n));
            if (!fila.alive()) return nombres;
            // The row's text lies on it, under the same group.
            for (int i = 0; i < fila.parent().numChildren(); ++i) {
                Object o = fila.parent().child(i);
                // The id belongs to the row's own object, not to its text, so the text is matched
                // by height within the shared group. Rows must therefore lie more than one unit
                // apart.
                if (o.kind() == motor::Kind::Text && std::abs(o.y() - fila.y()) < 1) nombres.push_back(o.text());
            }
        }
    }
    static std::string etiqueta(const std::string& caja) { return obrix_test::objeto(caja + "_etiqueta").text(); }
    // A failed assert returns only from this helper; the calling test is marked as failed but runs
    // on.
    static void tocar(const std::string& id) { ASSERT_TRUE(obrix_test::tocarId(id)); }

    Object pantalla;
    motor::widgets::ScrollView vista;
};

// Of the five areas in the reply four stay, since code -1 is dropped, while "2" as a string is
// accepted. Reply order is kept here: sorting by code shows only in the chooser.
TEST_F(Areas, TheReplyGivesEachAreaWithTheLastMarkedRoleAndSkipsCodesThatAreNoNumbers) {
    const auto areas = fichaAreas::leerAreas(kRespuesta);
    ASSERT_EQ(areas.size(), 4u);
    EXPECT_EQ(areas[1].I_CODIGO, "2");
    EXPECT_TRUE(areas[1].I_ESTADO);
    // Roles 21 and 22 are both marked, and the later one gives the name. An area with no marked
    // role gives an empty text.
    EXPECT_EQ(fichaAreas::rolDelTrabajador(areas[1]), "Auxiliar de barra");
    EXPECT_EQ(fichaAreas::rolDelTrabajador(areas[0]), "");
    // Cocina loses only the role with code "x". Its role 41 stays in the record although Barismo
    // lists it too; the repeat is settled when the tables are filled.
    EXPECT_EQ(areas[2].ROLES_AREA.size(), 3u);
    // An empty object, an object where the list should be, and a null reply must all read as no
    // areas.
    for (const Json& nada : {Json::parse("{}"), Json::parse(R"({"AREAS": {"I_CODIGO": 1}})"), Json()})
        EXPECT_TRUE(fichaAreas::leerAreas(nada).empty()) << nada;
}

TEST_F(Areas, TheChoosersTwoLevelsComeFromTheLookupTables) {
    // The tables must be filled before the chooser is used, since both of its levels are read from
    // them.
    fichaAreas::rellenarTablas(fichaAreas::leerAreas(kRespuesta));
    elegidor();
    tocar("dropdow_area");
    // The areas not held, by code.
    ASSERT_EQ(filas("area"), (std::vector<std::string>{"Cocina", "Barismo", "Logística"}));
    struct Caso {
        int fila;
        const char* area;
        const char* codigo;
        std::vector<std::string> roles;  // by role code; a code met twice keeps its first area
    };
    // Role 41 comes first under Barismo, so it is missing from Cocina, which keeps 31 and 33 in
    // code order. Logística has no roles and tests the empty second level.
    const Caso casos[] = {
        {1, "Cocina", "3", {"Cocinero de línea", "Steward"}},
        {2, "Barismo", "4", {"Barista", "Barista de métodos"}},
        {3, "Logística", "6", {}},
    };
    for (const Caso& c : casos) {
        // The area list is still open on the first pass, and another tap would close it. Later
        // passes find it closed by the previous choice and must open it.
        if (!porId(vista.content(), "dropdow_area_1").alive()) tocar("dropdow_area");
        tocar("dropdow_area_" + std::to_string(c.fila));
        EXPECT_EQ(etiqueta("dropdow_area"), c.area);
        EXPECT_EQ(valoresFormulario::texto("codigoArea"), c.codigo);
        // On the second pass this matters most: the role picked under Cocina must not stay behind
        // when Barismo is chosen, or the form would hold a role of another area.
        EXPECT_EQ(valoresFormulario::texto("codigoRolArea"), "") << "a new area empties the role";
        EXPECT_EQ(etiqueta("dropdow_rol"), "Seleccione uno");
        EXPECT_TRUE(filas("area").empty()) << "the area list closed";
        tocar("dropdow_rol");
        EXPECT_EQ(filas("rol"), c.roles) << c.area;
        if (c.roles.empty()) continue;
        // Taps the last row, so the label can be compared with the last expected name.
        tocar("dropdow_rol_" + std::to_string(c.roles.size()));
        EXPECT_EQ(etiqueta("dropdow_rol"), c.roles.back());
        EXPECT_FALSE(valoresFormulario::texto("codigoRolArea").empty());
        EXPECT_TRUE(filas("rol").empty());
    }
}

TEST_F(Areas, SecondReleasesCloseTheListsAndADragChoosesNothing) {
    fichaAreas::rellenarTablas(fichaAreas::leerAreas(kRespuesta));
    // A small mark at 3000 makes the content much taller than the 800 high view, so that the drag
    // at the end has room to scroll.
    vista.insert(motor::display::newRect(vista.content(), 384, 3000, 10, 10));
    elegidor();
    tocar("dropdow_area");
    tocar("dropdow_area_1");
    tocar("dropdow_rol");
    tocar("dropdow_rol_1");
    const std::string rol = valoresFormulario::texto("codigoRolArea");
    ASSERT_EQ(rol, "31");
    // The area list opens and closes without changing the choice.
    tocar("dropdow_area");
    EXPECT_EQ(filas("area").size(), 3u);
    tocar("dropdow_area");
    EXPECT_TRUE(filas("area").empty());
    EXPECT_EQ(valoresFormulario::texto("codigoRolArea"), rol);
    // Open, closed, open again.
    for (std::size_t esperadas : {2u, 0u, 2u}) {
        tocar("dropdow_rol");
        EXPECT_EQ(filas("rol").size(), esperadas);
    }
    // A drag from a row scrolls the form.
    const Object fila = porId(vista.content(), "dropdow_rol_2");
    const auto b = fila.contentBounds();
    // Starts at the centre of the second role's row and moves 150 up. Taken as a tap, it would
    // replace role 31 by 33; the form must move instead and the code stay.
    motor::touch::drag((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2 - 150);
    EXPECT_LT(vista.contentPosition(), -100);
    EXPECT_EQ(valoresFormulario::texto("codigoRolArea"), rol);
}

// Uses the second area of the reply, Bartender, which the worker holds.
TEST_F(Areas, AHeldAreasCardShowsItsRoleAndOpensTheRolesPageAndItsSkills) {
    const auto areas = fichaAreas::leerAreas(kRespuesta);
    Object lista = motor::display::newGroup();
    const double siguiente = componente::fichaArea(&areas[1], fichaAreas::rolDelTrabajador(areas[1]), 384, 300, 690,
                                                   5 * fontsize, vista.object(), 1, {}, {}, lista);
    // The result is where the following card goes: from 300, half of the height of 5 * fontsize
    // given, plus 2.6 * fontsize.
    EXPECT_NEAR(siguiente, 300 + 2.5 * fontsize + 2.6 * fontsize, 1e-6);
    // "Bartender" names both the area and its role 21, so a single match also shows that only the
    // last marked role is drawn.
    EXPECT_EQ(textos(vista.content(), "Bartender").size(), 1u);
    EXPECT_EQ(textos(vista.content(), "Auxiliar de barra").size(), 1u);
    tocar("roles_1");
    ASSERT_FALSE(motor::device::openedURLs().empty());
    EXPECT_EQ(motor::device::openedURLs().back(), "https://www.obrix.example/obrixers");
    // The skills open over what stays, once the group given is removed.
    tocar("habilidades_1");
    EXPECT_FALSE(lista.alive());
    EXPECT_TRUE(pantalla::abierta("fichaHabilidades"));
    EXPECT_TRUE(vista.content().alive());
}

// With empty tables the area box still answers the tap but lists nothing, and the role box does
// not exist while no area has been chosen.
TEST_F(Areas, NoAreasLeftOpensAnEmptyList) {
    fichaAreas::rellenarTablas({});
    elegidor();
    tocar("dropdow_area");
    EXPECT_TRUE(filas("area").empty());
    EXPECT_FALSE(porId(vista.content(), "dropdow_rol").alive());
}

// A list is cut to "tam" but never padded: a count of 5 with one skill gives one. A count of 0 is
// a loaded, empty list and saves "[]", whereas a missing count or a missing list with a count
// above 0 is nothing loaded.
TEST(Habilidades, TheListIsCutToItsCountAndTheSaveSendsEverySkillInOrder) {
    struct Caso {
        const char* respuesta;
        std::optional<std::string> guardado;  // nullopt: nothing loaded
    };
    // Codes keep their JSON type, so 7 stays a number and "8" a string. Only a real true marks a
    // skill: the string "true" and a missing field both save as false. The count itself may be a
    // string, as "1" shows.
    const Caso casos[] = {
        {R"({"tam": 3, "HABILIDADES": [
            {"nombre_habilidad": "A", "codigo_habilidad": 7, "habilidad_persona": false},
            {"nombre_habilidad": "B", "codigo_habilidad": "8", "habilidad_persona": true},
            {"nombre_habilidad": "C", "codigo_habilidad": 9, "habilidad_persona": "true"}]})",
         R"([{"I_ESTADO":false,"I_CODIGO":7},{"I_ESTADO":true,"I_CODIGO":"8"},{"I_ESTADO":false,"I_CODIGO":9}])"},
        {R"({"tam": "1", "HABILIDADES": [{"nombre_habilidad": "A", "codigo_habilidad": 7, "habilidad_persona": true},
                                         {"nombre_habilidad": "B", "codigo_habilidad": 8}]})",
         R"([{"I_ESTADO":true,"I_CODIGO":7}])"},
        {R"({"tam": 5, "HABILIDADES": [{"nombre_habilidad": "A", "codigo_habilidad": 7}]})",
         R"([{"I_ESTADO":false,"I_CODIGO":7}])"},
        {R"({"tam": 0})", "[]"},
        {R"({"HABILIDADES": []})", std::nullopt},
        {R"({"tam": 2})", std::nullopt},
        {R"({"error": "No existe una persona con ese código."})", std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto lista = fichaHabilidades::leerLista(Json::parse(c.respuesta));
        // Must stop the test on a mismatch, because the comparison below reads the expected text
        // whenever a list was loaded.
        ASSERT_EQ(lista.has_value(), c.guardado.has_value()) << c.respuesta;
        if (lista) {
            EXPECT_EQ(fichaHabilidades::habilidadesPersona(*lista), *c.guardado) << c.respuesta;
        }
    }
}

}  // namespace
