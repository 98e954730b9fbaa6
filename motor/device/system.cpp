/*
 * Holds the device services' settings in one shared object and answers queries from it. Every
 * opening goes through canOpenURL first, so a refused address reaches neither the desktop's opener
 * nor the recorded list. The platform is worked out afresh on each call and also decides which
 * store page is built.
 */
#include "motor/device/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <map>

#include "motor/device/install_id.h"
#include "motor/device/test_services.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"

namespace motor::device {
namespace {

struct State {
    StatusBarStyle statusBar = StatusBarStyle::Default;
    bool keepAwake = false;
    bool analytics = false;
    std::function<void(int)> exitHook;
    bool recording = false;
    // Empty means that no general answer is scripted, which is different from a scripted false.
    std::optional<bool> canOpenAnswer;
    std::map<std::string, bool> canOpenByUrl;
    std::vector<std::string> opened;
};

// Built on the first call, so code that runs during static initialisation can already use it.
State& state() {
    static State s;
    return s;
}

// The automation driver's verbs for these services come with them.
const bool verbsRegistered = (registerServiceVerbs(), true);

// The desktop hands over only the schemes its opener handles the way a phone would.
bool desktopCanOpen(const std::string& text) {
    // Strict parsing makes a malformed address invalid instead of quietly repairing it.
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    // These schemes carry their target in the path, not in a host: "tel:123" has the path "123",
    // while a bare "tel:" is refused.
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) return !url.path().isEmpty();
    return false;
}

}  // namespace

std::string platformName() { return isIOS() ? "iOS" : "Android"; }

bool isIOS() {
    // The device profile names the platform; the setting, when given, overrides it.
    QString p = QString::fromStdString(settings::get("device.platform")).trimmed();
    // A setting of nothing but spaces is empty after trimming and counts as not given.
    if (p.isEmpty()) p = QString::fromStdString(screen::profile().platform);
    return p.compare(QLatin1String("ios"), Qt::CaseInsensitive) == 0;
}

bool isAndroid() { return !isIOS(); }

std::string deviceId() { return installId(); }

void setStatusBarStyle(StatusBarStyle style) { state().statusBar = style; }
StatusBarStyle statusBarStyle() { return state().statusBar; }

void setKeepAwake(bool on) { state().keepAwake = on; }
bool keepsAwake() { return state().keepAwake; }

void exit(int code) {
    if (state().exitHook) {
        state().exitHook(code);
        return;
    }
    // This only asks the event loop to return, so code after the call still runs.
    QCoreApplication::exit(code);
}

void setExitHook(std::function<void(int)> hook) { state().exitHook = std::move(hook); }

bool canOpenURL(const std::string& url) {
    const State& s = state();
    if (s.recording) {
        // The lookup compares the exact text: an answer scripted for "tel:1" does not apply to
        // "TEL:1".
        if (auto it = s.canOpenByUrl.find(url); it != s.canOpenByUrl.end()) return it->second;
        if (s.canOpenAnswer) return *s.canOpenAnswer;
    }
    return desktopCanOpen(url);
}

bool openURL(const std::string& url) {
    if (!canOpenURL(url)) return false;
    State& s = state();
    if (s.recording) {
        s.opened.push_back(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

std::string storePageAddress(const StoreIds& ids) {
    if (isIOS()) return "https://apps.apple.com/app/id" + ids.ios;
    return "https://play.google.com/store/apps/details?id=" + ids.android;
}

bool openStorePage(const StoreIds& ids) { return openURL(storePageAddress(ids)); }

void initAnalytics() { state().analytics = true; }
bool analyticsInitialised() { return state().analytics; }

void setRecording(bool on) { state().recording = on; }
bool recording() { return state().recording; }
void setCanOpenAnswer(std::optional<bool> answer) { state().canOpenAnswer = answer; }
void setCanOpenAnswer(const std::string& url, bool answer) { state().canOpenByUrl[url] = answer; }
// The reference is to the live list, so later openings and clearings show through it; copy it to
// keep a snapshot.
const std::vector<std::string>& openedURLs() { return state().opened; }
void clearOpenedURLs() { state().opened.clear(); }

// Recording mode itself and the exit hook stay as they are, so a test can clear between cases
// without setting them again.
void clearRecording() {
    State& s = state();
    s.canOpenAnswer.reset();
    s.canOpenByUrl.clear();
    s.opened.clear();
    s.statusBar = StatusBarStyle::Default;
    s.keepAwake = false;
    s.analytics = false;
}

}  // namespace motor::device
