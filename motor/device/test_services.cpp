/*
 * Lets the automation driver operate the device, location, push, photo and recorder services, and
 * switches those services to their test forms. Each verb's handler takes the command as JSON,
 * calls the service and returns a JSON answer; the handlers' own checks throw Failure before the
 * service is changed. Clearing empties what was gathered but leaves recording and the scripted
 * picker on.
 */
#include "motor/device/test_services.h"

#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/location/location.h"
#include "motor/media/photo_picker.h"
#include "motor/media/recorder.h"
#include "motor/push/push.h"
#include "motor/secure/secure_store.h"

namespace motor::device {
namespace {

using automation::Failure;
using automation::Json;
namespace fields = automation::fields;

const char* styleName(StatusBarStyle style) {
    switch (style) {
        case StatusBarStyle::Light: return "light";
        case StatusBarStyle::Dark: return "dark";
        case StatusBarStyle::Hidden: return "hidden";
        // Default leaves the switch and shares the final return with any value outside the
        // enumeration.
        case StatusBarStyle::Default: break;
    }
    return "default";
}

Json openedUrlsVerb(const Json& c) {
    // The answer takes its copy before the list is cleared; the other way round it would always be
    // empty.
    Json answer{{"urls", openedURLs()}};
    if (fields::flag(c, "clear", false)) clearOpenedURLs();
    return answer;
}

Json canOpenVerb(const Json& c) {
    auto it = c.find("answer");
    // The field must be present even to drop an answer: null has to be written out, so a forgotten
    // field is not taken for a reset.
    if (it == c.end() || !(it->is_boolean() || it->is_null())) throw Failure("\"answer\" must be true, false or null");
    if (c.contains("url")) {
        // Null only removes the general answer. Answers for single addresses have no such form and
        // stay until clearRecording.
        if (!it->is_boolean()) throw Failure("an address takes true or false");
        setCanOpenAnswer(fields::requiredText(c, "url"), it->get<bool>());
    } else {
        // The explicit optional gives both branches of the conditional one common type.
        setCanOpenAnswer(it->is_null() ? std::nullopt : std::optional<bool>(it->get<bool>()));
    }
    return Json::object();
}

Json pushVerb(const Json& c) {
    const std::string title = fields::text(c, "title", "");
    const std::string body = fields::text(c, "body", "");
    Json data = Json::object();
    // A null "data" counts as a missing one, and the event then gets an empty object.
    if (auto it = c.find("data"); it != c.end() && !it->is_null()) {
        if (!it->is_object()) throw Failure("\"data\" must be an object");
        data = *it;
    }
    // A local event takes only the title and body; "data" is still checked but goes unused.
    const push::Event event = fields::flag(c, "local", false) ? push::localEvent(title, body)
                                                              : push::remoteEvent(title, body, data);
    push::deliver(event);
    return Json{{"event", event.raw}};
}

Json locationVerb(const Json& c) {
    // An "error" field wins: any coordinates in the same command are ignored.
    if (c.contains("error")) {
        location::injectError(fields::requiredText(c, "error"));
    } else {
        const double lat = fields::requiredNumber(c, "latitude");
        const double lon = fields::requiredNumber(c, "longitude");
        // The limits themselves are accepted: latitude 90 passes and 90.5 fails.
        if (lat < -90 || lat > 90 || lon < -180 || lon > 180) throw Failure("position out of range");
        location::injectFix(lat, lon, fields::number(c, "accuracy", 5));
    }
    // Counted after the delivery, so a listener that removed itself on this update is no longer
    // included.
    return Json{{"listeners", location::listenerCount()}};
}

Json pickPhotoVerb(const Json& c) {
    if (fields::flag(c, "cancel", false)) media::queuePickerCancel();
    else media::queuePickedPhoto(fields::requiredText(c, "path"));
    return Json::object();
}

// The recorder: the microphone, or the fake one that writes a short silent file when stopped.
Json recorderVerb(const Json& c) {
    // Without "fake" the verb changes nothing and just reports the current choice.
    if (auto it = c.find("fake"); it != c.end()) {
        if (!it->is_boolean()) throw Failure("\"fake\" must be true or false");
        media::Recorder::useFake(it->get<bool>());
    }
    return Json{{"fake", media::Recorder::usingFake()}};
}

Json deviceVerb(const Json&) {
    const auto token = push::deviceToken();
    return Json{{"platform", platformName()},
                {"deviceId", deviceId()},
                {"keepAwake", keepsAwake()},
                {"statusBar", styleName(statusBarStyle())},
                {"analytics", analyticsInitialised()},
                {"pushToken", token ? Json(*token) : Json(nullptr)}};
}

}  // namespace

void useTestServices() {
    secure::useMemoryBackend();
    setRecording(true);
    location::useFake(true);
    media::Recorder::useFake(true);
    media::setPickerScripted(true);
}

void clearTestServices() {
    clearRecording();
    media::resetPicker();
    // Set again after the reset, so the picker ends up scripted whatever the reset does to that
    // mode.
    media::setPickerScripted(true);
}

// A static initialiser in system.cpp calls this, so the body must not depend on the Qt application
// object.
void registerServiceVerbs() {
    automation::registerVerb("openedUrls", openedUrlsVerb);
    automation::registerVerb("canOpen", canOpenVerb);
    automation::registerVerb("push", pushVerb);
    automation::registerVerb("location", locationVerb);
    automation::registerVerb("pickPhoto", pickPhotoVerb);
    automation::registerVerb("device", deviceVerb);
    automation::registerVerb("recorder", recorderVerb);
}

}  // namespace motor::device
