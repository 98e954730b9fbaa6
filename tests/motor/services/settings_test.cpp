#include "motor/settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using motor::settings::applyCommandLine;
using motor::settings::get;

class Settings : public testing::Test {
protected:
    void TearDown() override { motor::settings::reset(); }
};

// argv as main receives it; the vector keeps the texts alive.
struct Args {
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    int argc = 0;
    explicit Args(std::vector<std::string> t) : texts(std::move(t)) {
        for (auto& s : texts) pointers.push_back(s.data());
        pointers.push_back(nullptr);
        argc = static_cast<int>(texts.size());
    }
    std::vector<std::string> left() const { return {pointers.begin(), pointers.begin() + argc}; }
};

TEST_F(Settings, DefaultsCarryTheBuildValues) {
    EXPECT_EQ(get("app.version"), "51");
    EXPECT_EQ(motor::settings::getInt("app.version"), 51);
    EXPECT_EQ(get("app.version_text"), "1.2.8");
    EXPECT_EQ(motor::settings::getInt("probe.port"), 80);
    EXPECT_EQ(get("device.platform"), "");  // empty: the device profile names the platform
    const std::string base = get("server.base");
    EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
    EXPECT_TRUE(base.ends_with("/ObrixPHP_Produccion")) << base;
    EXPECT_EQ(get("media.library"), "");
    for (const auto& e : motor::settings::listAll()) EXPECT_EQ(get(e.name), e.defaultValue) << e.name;
}

TEST_F(Settings, EnvironmentNamesFollowTheSettingName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"server.base", "OBRIX_SERVER_BASE"},
        {"app.version_text", "OBRIX_APP_VERSION_TEXT"},
        {"push.socket", "OBRIX_PUSH_SOCKET"},
    };
    for (const auto& [name, env] : cases) EXPECT_EQ(motor::settings::environmentName(name), env);
}

TEST_F(Settings, CommandLineOverridesEnvironmentWhichOverridesDefault) {
    setenv("OBRIX_PROBE_HOST", "127.0.0.1", 1);
    setenv("OBRIX_PROBE_PORT", "8080", 1);
    motor::settings::reset();
    unsetenv("OBRIX_PROBE_HOST");
    unsetenv("OBRIX_PROBE_PORT");
    EXPECT_EQ(get("probe.host"), "127.0.0.1");

    Args args({"obrix", "--set", "probe.port=9090", "--profile", "tablet"});
    EXPECT_TRUE(applyCommandLine(args.argc, args.pointers.data()).empty());
    EXPECT_EQ(motor::settings::getInt("probe.port"), 9090);
    EXPECT_EQ(get("probe.host"), "127.0.0.1");
    EXPECT_EQ(args.left(), (std::vector<std::string>{"obrix", "--profile", "tablet"}));
    EXPECT_EQ(args.pointers[static_cast<size_t>(args.argc)], nullptr);
}

TEST_F(Settings, CommandLineForms) {
    struct Case {
        std::vector<std::string> argv;
        std::vector<std::string> left;
        size_t problems;
        std::string name, value;
    };
    const std::vector<Case> cases = {
        {{"app", "--set=chat.support=https://x.example/a?b=c"}, {"app"}, 0, "chat.support", "https://x.example/a?b=c"},
        {{"app", "--set", "push.launch={\"title\":\"T\",\"body\":\"a=b\"}"}, {"app"}, 0, "push.launch",
         "{\"title\":\"T\",\"body\":\"a=b\"}"},
        {{"app", "--set", "map.key="}, {"app"}, 0, "map.key", ""},
        {{"app", "--set", "nothing.here=1", "-x"}, {"app", "-x"}, 1, "app.version", "51"},
        {{"app", "--set", "no-equals"}, {"app"}, 1, "app.version", "51"},
        {{"app", "--set"}, {"app"}, 1, "app.version", "51"},
        {{"app", "--set", "=value"}, {"app"}, 1, "app.version", "51"},
    };
    for (const auto& c : cases) {
        motor::settings::reset();
        Args args(c.argv);
        EXPECT_EQ(applyCommandLine(args.argc, args.pointers.data()).size(), c.problems) << c.argv.back();
        EXPECT_EQ(args.left(), c.left) << c.argv.back();
        EXPECT_EQ(get(c.name), c.value) << c.argv.back();
    }
}

TEST_F(Settings, UnknownNamesAreProgrammingErrors) {
    EXPECT_THROW(get("server.bsae"), std::invalid_argument);
    EXPECT_THROW(motor::settings::set("nope", "1"), std::invalid_argument);
    EXPECT_FALSE(motor::settings::isKnown("nope"));
}

TEST_F(Settings, WholeNumbersFallBackWhenTheTextIsNotOne) {
    for (const char* text : {"", "80x", " 80", "eighty", "99999999999"}) {
        motor::settings::set("probe.port", text);
        EXPECT_EQ(motor::settings::getInt("probe.port", -1), -1) << text;
    }
    motor::settings::set("probe.port", "-3");
    EXPECT_EQ(motor::settings::getInt("probe.port", -1), -3);
}

TEST_F(Settings, DescribeNeverShowsASecret) {
    motor::settings::set("map.key", "AIzaSECRETSECRETSECRETSECRETSECRET12345");
    const std::string text = motor::settings::describe();
    EXPECT_EQ(text.find("SECRET"), std::string::npos);
    EXPECT_NE(text.find("map.key = (set, hidden)"), std::string::npos);
    EXPECT_NE(text.find("app.version = 51"), std::string::npos);
}

}  // namespace

namespace {

// The app adds its own settings at start; an added setting is read, replaced from the
// environment and the command line, and kept through a reset like the engine's own.
TEST_F(Settings, AddedSettingsJoinTheTable) {
    setenv("OBRIX_PRUEBA_ENLACE", "https://env.example", 1);
    motor::settings::add({{"prueba.enlace", "https://a.example", "a link"}, {"prueba.numero", "7", "a number"}});
    EXPECT_EQ(get("prueba.enlace"), "https://env.example");
    unsetenv("OBRIX_PRUEBA_ENLACE");
    EXPECT_EQ(motor::settings::getInt("prueba.numero"), 7);
    Args args({"app", "--set", "prueba.numero=9"});
    EXPECT_TRUE(applyCommandLine(args.argc, args.pointers.data()).empty());
    EXPECT_EQ(get("prueba.numero"), "9");
    motor::settings::reset();
    EXPECT_EQ(get("prueba.numero"), "7");
    EXPECT_EQ(get("prueba.enlace"), "https://a.example");
    // Added again with another default: still one entry, with the new default.
    motor::settings::add({{"prueba.numero", "8", "a number"}});
    EXPECT_EQ(get("prueba.numero"), "8");
    int entries = 0;
    for (const auto& e : motor::settings::listAll()) entries += e.name == "prueba.numero";
    EXPECT_EQ(entries, 1);
    EXPECT_NE(motor::settings::describe().find("prueba.enlace = https://a.example"), std::string::npos);
}

}  // namespace
