#pragma once
// System services of the device: platform name, install identifier, status bar, keeping the
// screen awake, process exit, opening addresses outside the app and the app-store page.
//
// On the desktop only http, https, mailto and tel addresses are handed to the desktop's opener;
// every other scheme is refused. Tests and automation switch on the recording mode, in which
// nothing leaves the process: opened addresses are listed and can-open answers are scripted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace motor::device {

// "Android" or "iOS", from the device.platform setting (anything else counts as Android).
std::string platformName();
bool isIOS();
bool isAndroid();

// A random identifier made once per install and kept in the data folder: 32 hex digits. A missing
// or damaged file gets a new identifier.
std::string deviceId();

enum class StatusBarStyle { Default, Light, Dark, Hidden };
// Recorded only: the desktop window has no status bar.
void setStatusBarStyle(StatusBarStyle style);
StatusBarStyle statusBarStyle();

// Switches the idle timer off for the run (recorded; the desktop has nothing to switch).
void setKeepAwake(bool on);
bool keepsAwake();

// Ends the app: runs the exit hook, which by default ends the Qt event loop with the code.
void exit(int code = 0);
// Tests put a hook that records the call so the test process goes on. An empty hook restores the
// default.
void setExitHook(std::function<void(int code)> hook);

// True when the address can be opened outside the app (see the recording mode below).
bool canOpenURL(const std::string& url);
// Opens the address outside the app; false when it is refused or the opener failed.
bool openURL(const std::string& url);

// The app's identifiers in the two stores.
struct StoreIds {
    std::string android;  // the package identifier
    std::string ios;      // the numeric identifier
};
// The app's page in the store of the platform the device reports.
std::string storePageAddress(const StoreIds& ids);
bool openStorePage(const StoreIds& ids);

// The analytics plugin is initialised and nothing else: no event is ever sent.
void initAnalytics();
bool analyticsInitialised();

// --- Recording mode (tests, automation) -------------------------------------------------------
// While on, openURL lists the address instead of opening it, and canOpenURL gives the scripted
// answer (per address first, then the general one, then the desktop rule).
void setRecording(bool on);
bool recording();
void setCanOpenAnswer(std::optional<bool> answer);
void setCanOpenAnswer(const std::string& url, bool answer);
const std::vector<std::string>& openedURLs();
void clearOpenedURLs();
// Forgets opened addresses, scripted answers and the recorded status bar, awake and analytics state.
void clearRecording();

}  // namespace motor::device
