/*
 * Checks small helpers that the screens share: number formatting, the visible edges and font unit,
 * the room kept for the status bar, and the store of form values. The formatting and form-store
 * tests need no engine, while the edge and status-bar tests start it with a named device profile
 * and compare results with what the screen module reports. The platform setting and the form store
 * outlive a single check, so the tests that use them reset them explicitly.
 */
#include <gtest/gtest.h>

#include "Vista/valoresFormulario.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"
#include "propiedades.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(CommaValue, Table) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Only a run of digits at the very start, after an optional minus, is grouped. Decimals and a
    // trailing text are kept as they are, and "$12000" is left alone because it does not begin
    // with a digit.
    for (const auto& c : std::vector<Case>{{"4500", "4,500"},
                                           {"-4500", "-4,500"},
                                           {"999", "999"},
                                           {"12345.678", "12,345.678"},
                                           {"$12000", "$12000"},
                                           {"0", "0"},
                                           {"1234567 COP", "1,234,567 COP"},
                                           {"-", "-"},
                                           {"", ""},
                                           {"abc", "abc"}})
        EXPECT_EQ(comma_value(c.in), c.out) << c.in;
    struct NumberCase {
        double in;
        std::string out;
    };
    // A number is turned into text first and then grouped, so whole values show no decimal point
    // and 0.1 shows no binary rounding tail.
    for (const auto& c : std::vector<NumberCase>{{1000000, "1,000,000"},
                                                 {1500, "1,500"},
                                                 {1500.5, "1,500.5"},
                                                 {0, "0"},
                                                 {-25000, "-25,000"},
                                                 {0.1, "0.1"},
                                                 {12345678901234.0, "12,345,678,901,234"}})
        EXPECT_EQ(comma_value(c.in), c.out) << c.in;
    // Fractions are cut to 14 significant digits, yet a whole number beyond that length is still
    // written out in full, not in exponent form.
    EXPECT_EQ(textoNumero(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(textoNumero(1e15), "1000000000000000");
}

struct EdgesCase {
    const char* profile;
    bool croppedAtSides;
    bool croppedTopBottom;
};

class Limites : public obrix_test::EngineTest, public ::testing::WithParamInterface<EdgesCase> {};

TEST_P(Limites, EdgesAndLayoutUnit) {
    const auto& c = GetParam();
    startEngine(c.profile);
    // The font unit is computed from the current screen, so this has to follow startEngine; a
    // value left from another profile would fail the last check.
    fijarFontsize();
    EXPECT_EQ(limites::left() > 0, c.croppedAtSides);
    EXPECT_EQ(limites::right() < 768, c.croppedAtSides);
    EXPECT_EQ(limites::top() > 0, c.croppedTopBottom);
    // Cropping is symmetric about the 768 by 1024 content area: if left were 30, right would have
    // to be 738. On an uncropped axis the pair is allowed to be 0 and the full size.
    EXPECT_NEAR(limites::left() + limites::right(), 768, 1e-9);
    EXPECT_NEAR(limites::top() + limites::bottom(), 1024, 1e-9);
    EXPECT_NEAR(fontsize, motor::screen::safeWidth() / 10, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Profiles, Limites,
                         ::testing::Values(EdgesCase{"phone", true, false}, EdgesCase{"tablet", false, false},
                                           EdgesCase{"wide", false, true}));

class BarraSup : public obrix_test::EngineTest {
protected:
    // The setting is cleared before the engine goes down, so a forced platform does not reach
    // tests that rely on the profile's own.
    void TearDown() override {
        motor::settings::set("device.platform", "");
        EngineTest::TearDown();
    }
};

// The status bar's room follows the platform the device reports, the setting over the profile.
TEST_F(BarraSup, FollowsThePlatformTheDeviceReports) {
    struct Caso {
        const char* perfil;
        const char* plataforma;  // the device.platform setting; "" leaves the profile's
        bool despejaLaBarra;
    };
    for (const Caso c : {Caso{"phone", "", false}, Caso{"phone-ios", "", true}, Caso{"phone", "iOS", true},
                         Caso{"phone-ios", "Android", false}, Caso{"tablet", "ios", true}}) {
        SCOPED_TRACE(std::string(c.perfil) + " / " + c.plataforma);
        // The setting is in place before the engine starts with the profile. "iOS" and "ios" both
        // count, and "Android" overrides an iOS profile.
        motor::settings::set("device.platform", c.plataforma);
        startEngine(c.perfil);
        EXPECT_EQ(propiedades::barraSup(), c.despejaLaBarra ? motor::screen::statusBarHeight() : 0);
        // Guards the check above: with a bar height of 0, both expected values would be equal and
        // the case would prove nothing.
        EXPECT_GT(motor::screen::statusBarHeight(), 0);
    }
}

// Absent and empty are different states for get(), but texto() gives "" for both. Code that must
// know whether a field was ever written has to ask get().
TEST(ValoresFormulario, AbsentEmptyAndKeptAcrossScreens) {
    valoresFormulario::clearAll();
    EXPECT_FALSE(valoresFormulario::get("email_input").has_value());
    valoresFormulario::set("email_input", "");
    ASSERT_TRUE(valoresFormulario::get("email_input").has_value());
    EXPECT_EQ(valoresFormulario::get("email_input")->asString(), "");
    valoresFormulario::set("calificacion", 4);
    EXPECT_EQ(valoresFormulario::texto("calificacion"), "4");
    valoresFormulario::remove("email_input");
    EXPECT_FALSE(valoresFormulario::get("email_input").has_value());
    EXPECT_EQ(valoresFormulario::texto("email_input"), "");
}

}  // namespace
