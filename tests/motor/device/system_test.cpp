/*
 * Checks the device layer: the platform name, the addresses it agrees to open, the store page, the
 * exit hook and the install identifier. The fixture turns recording on, so accepted addresses land
 * in a list that the tests read back, and answers can be scripted; one test turns it off to see
 * the plain rule. Recording, the exit hook and the settings outlast a test and are put back in
 * TearDown. The identifier depends on the data root, so its test chooses a root before it asks.
 */
#include "motor/device/system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "motor/device/install_id.h"
#include "motor/files/paths.h"
#include "motor/settings/settings.h"
#include "tests/support/environment.h"

namespace {

namespace device = motor::device;

class DeviceSystem : public testing::Test {
protected:
    // Recording is switched on before it is cleared, so tests start with no listed addresses and
    // no scripted answers.
    void SetUp() override {
        device::setRecording(true);
        device::clearRecording();
    }
    // The exit hook captures a vector local to its test, so it must be dropped before anything
    // else can call exit. The settings reset takes back the platform that a test chose.
    void TearDown() override {
        device::clearRecording();
        device::setRecording(false);
        device::setExitHook(nullptr);
        motor::settings::reset();
    }
};

// Case and surrounding spaces do not matter for iOS. An empty or unknown setting falls back to
// Android, so the name is one of two values whatever the setting holds in this table.
TEST_F(DeviceSystem, PlatformNameComesFromTheSetting) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Android", "Android"}, {"iOS", "iOS"}, {"ios", "iOS"}, {" iOS ", "iOS"}, {"", "Android"}, {"Windows", "Android"},
    };
    for (const auto& [setting, name] : cases) {
        motor::settings::set("device.platform", setting);
        EXPECT_EQ(device::platformName(), name) << setting;
        // The second function must agree with the first for the same setting, including the
        // fallback rows.
        EXPECT_EQ(device::isIOS(), name == "iOS") << setting;
    }
}

TEST_F(DeviceSystem, DesktopOpensOnlyWebMailAndPhoneAddresses) {
    device::setRecording(false);  // the desktop rule itself, without scripted answers
    // The scheme is compared without regard to case, and something has to follow it: the bare
    // prefixes for web and mail are refused, as are app schemes, files and scripts.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://chat.obrix.example/soporte", true},
        {"http://127.0.0.1:8080/doc.pdf", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:soporte@obrix.example", true},
        {"tel:+573001234567", true},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"whatsapp://send?phone=57300", false},
        {"itms-apps://itunes.example/app/id1", false},
        {"", false},
        {"not an address", false},
    };
    for (const auto& [url, can] : cases) EXPECT_EQ(device::canOpenURL(url), can) << url;
}

TEST_F(DeviceSystem, RecordingListsOpenedAddressesAndScriptsAnswers) {
    // Without a scripted answer the desktop rule still decides while recording: the web address is
    // accepted and the file address refused.
    EXPECT_TRUE(device::openURL("https://www.obrix.example/obrixers"));
    EXPECT_FALSE(device::openURL("file:///tmp/x"));  // refused addresses are not opened
    // The general answer covers addresses without one of their own, so even a web address is now
    // refused, and openURL follows canOpenURL.
    device::setCanOpenAnswer(false);
    EXPECT_FALSE(device::canOpenURL("https://a.example"));
    EXPECT_FALSE(device::openURL("https://a.example"));
    device::setCanOpenAnswer("https://b.example", true);  // one address beats the general answer
    EXPECT_TRUE(device::openURL("https://b.example"));
    // The general refusal is withdrawn first. The custom scheme then opens because of its own
    // answer, although the desktop rule would refuse it.
    device::setCanOpenAnswer(std::nullopt);
    device::setCanOpenAnswer("customapp://x", true);
    EXPECT_TRUE(device::openURL("customapp://x"));
    // Five addresses were tried and three accepted; the list keeps them in the order they were
    // opened.
    EXPECT_EQ(device::openedURLs(),
              (std::vector<std::string>{"https://www.obrix.example/obrixers", "https://b.example", "customapp://x"}));
    device::clearRecording();
    EXPECT_TRUE(device::openedURLs().empty());
    // Clearing drops the scripted answers along with the list, so the custom scheme falls back to
    // the desktop rule and is refused.
    EXPECT_FALSE(device::canOpenURL("customapp://x"));
}

TEST_F(DeviceSystem, StorePageFollowsThePlatform) {
    // The first identifier goes into the Play address and the second into the App Store one; the
    // platform setting decides which is used.
    const device::StoreIds ids{"co.obrix.prueba", "123456789"};
    EXPECT_TRUE(device::openStorePage(ids));
    motor::settings::set("device.platform", "iOS");
    EXPECT_TRUE(device::openStorePage(ids));
    ASSERT_EQ(device::openedURLs().size(), 2u);
    EXPECT_EQ(device::openedURLs()[0], "https://play.google.com/store/apps/details?id=co.obrix.prueba");
    EXPECT_EQ(device::openedURLs()[1], "https://apps.apple.com/app/id123456789");
}

TEST_F(DeviceSystem, ExitRunsTheHookAndRecordedStateIsKept) {
    std::vector<int> codes;
    // The hook stands in for ending the process: the test runs on after both calls. An exit
    // without an argument passes code 0.
    device::setExitHook([&](int code) { codes.push_back(code); });
    device::exit();
    device::exit(3);
    EXPECT_EQ(codes, (std::vector<int>{0, 3}));

    device::setKeepAwake(true);
    device::setStatusBarStyle(device::StatusBarStyle::Light);
    device::initAnalytics();
    EXPECT_TRUE(device::keepsAwake());
    EXPECT_EQ(device::statusBarStyle(), device::StatusBarStyle::Light);
    EXPECT_TRUE(device::analyticsInitialised());
}

TEST_F(DeviceSystem, DeviceIdIsMadeOnceAndSurvivesARestart) {
    const std::string root = obrix_test::freshDir("device-id");
    motor::files::setDataRoot(root);
    const std::string first = device::deviceId();
    // The identifier is 32 lowercase hexadecimal digits; the search below finds no other character
    // in it.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(device::deviceId(), first);

    // Another data folder is another install.
    motor::files::setDataRoot(obrix_test::freshDir("device-id-other"));
    // The identifier belongs to the current data root and not to the running process, so changing
    // the root changes the answer.
    const std::string other = device::deviceId();
    EXPECT_NE(other, first);

    // Back to the first install: the saved identifier is read again.
    motor::files::setDataRoot(root);
    EXPECT_EQ(device::deviceId(), first);

    // A damaged file gets a fresh identifier, which is then kept.
    const std::string damaged = obrix_test::freshDir("device-id-damaged");
    // The root is switched before the bad file is written, because the path of that file is taken
    // from dataFolder().
    motor::files::setDataRoot(damaged);
    { std::ofstream(device::dataFolder() + "/install-id") << "not-an-id\n"; }
    const std::string repaired = device::deviceId();
    EXPECT_EQ(repaired.size(), 32u);
    EXPECT_NE(repaired, first);
    // Leaving the folder and coming back makes the last check depend on what was stored there: the
    // repaired identifier must have replaced the damaged text.
    motor::files::setDataRoot(root);
    motor::files::setDataRoot(damaged);
    EXPECT_EQ(device::deviceId(), repaired);
}

}  // namespace
