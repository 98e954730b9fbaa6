/*
 * Answers reverse geocoding requests from the network service or from a scripted fake.
 * reverseGeocode() turns away impossible coordinates, then picks the path by the fake's switch.
 * The fake pairs a request with a queued answer or parks it until answerGeocoding() or switching
 * off releases it. The state lives in function statics without a lock, so calls and callbacks have
 * to stay on one thread.
 */
#include "motor/map/detail/geocoder.h"

#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "motor/log/log.h"
#include "motor/map/automation.h"
#include "motor/map/service_address.h"
#include "motor/net/address_policy.h"
#include "motor/net/http.h"
#include "motor/net/transport.h"
#include "motor/settings/settings.h"
#include "motor/time/timer.h"

namespace motor::map {
namespace {

constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

using Done = std::function<void(const Address&)>;

struct Waiting {
    automation::GeocodingRequest request;
    Done done;
};

struct Fake {
    bool on = false;
    std::deque<Address> queued;
    std::vector<Waiting> waiting;
    std::vector<automation::GeocodingRequest> record;
    int nextId = 1;
};

Fake& fake() {
    static Fake f;
    return f;
}

int& inFlight() {
    static int count = 0;
    return count;
}

// A zero-delay timer keeps done from running inside the call that caused it, so callers can finish
// their own bookkeeping first.
void later(Done done, Address answer) {
    timer::performWithDelay(0, [done = std::move(done), answer = std::move(answer)](int) { done(answer); });
}

void askService(Coordinate at, Done done) {
    const std::string address =
        reverseAddress(settings::get("map.geocoder"), at.latitude, at.longitude, settings::get("map.key"));
    // Refused before inFlight() is raised, since no ended callback would lower it again.
    if (!net::isPermittedUrl(address)) {
        log::note("map geocoder address refused");
        later(std::move(done), Address::error());
        return;
    }
    // Shared by the data and ended callbacks, which may run after this function has returned.
    auto bytes = std::make_shared<std::string>();
    auto tooLarge = std::make_shared<bool>(false);
    net::DownloadSink sink;
    sink.began = [] {};
    sink.data = [bytes, tooLarge](std::string_view chunk) {
        // Checked before appending, so the buffer never passes 262144 bytes: with 262000 held, a
        // 200-byte chunk is turned down. The flag makes ended report an error even if the status
        // was 200.
        if (bytes->size() + chunk.size() > kMaxAnswerBytes) {
            *tooLarge = true;
            return false;
        }
        bytes->append(chunk);
        return true;
    };
    sink.progress = [](long long, long long) {};
    sink.ended = [bytes, tooLarge, done = std::move(done)](bool isError, int status) {
        // Lowered before done runs, so a callback that reads the count or asks again does not see
        // this finished request.
        --inFlight();
        if (isError || *tooLarge || status < 200 || status >= 300) {
            log::event("map/reverse", "failed", isError ? 0 : status);
            done(Address::error());
            return;
        }
        done(parseReverseAnswer(*bytes));
    };
    // Raised before the download starts, so the count stays right even if ended were to run inside
    // that call.
    ++inFlight();
    net::currentTransport().download(net::DownloadRequest{address, net::requestTimeoutMs()}, std::move(sink));
}

}  // namespace

namespace detail {

void reverseGeocode(Coordinate at, std::function<void(const Address&)> done) {
    // The finite test is needed because NaN compares false with both limits and would pass them.
    if (!std::isfinite(at.latitude) || !std::isfinite(at.longitude) || std::fabs(at.latitude) > 90 ||
        std::fabs(at.longitude) > 180) {
        later(std::move(done), Address::error());
        return;
    }
    Fake& f = fake();
    if (!f.on) {
        askService(at, std::move(done));
        return;
    }
    const automation::GeocodingRequest request{f.nextId++, at.latitude, at.longitude};
    f.record.push_back(request);
    // A request served from the queue is recorded but never appears among the pending ones.
    if (!f.queued.empty()) {
        Address answer = std::move(f.queued.front());
        f.queued.pop_front();
        later(std::move(done), std::move(answer));
        return;
    }
    f.waiting.push_back({request, std::move(done)});
}

}  // namespace detail

namespace automation {

void useFakeGeocoder(bool on) {
    Fake& f = fake();
    f.on = on;
    if (on) return;
    // The list is emptied before the errors are scheduled, so these requests can no longer be
    // answered by id and each done is used once.
    auto waiting = std::exchange(f.waiting, {});
    for (auto& w : waiting) later(std::move(w.done), Address::error());
}

bool fakeGeocoder() { return fake().on; }

void queueGeocoderAnswer(const Address& answer) { fake().queued.push_back(answer); }

std::vector<GeocodingRequest> pendingGeocodings() {
    std::vector<GeocodingRequest> out;
    for (const auto& w : fake().waiting) out.push_back(w.request);
    return out;
}

bool answerGeocoding(int requestId, const Address& answer) {
    auto& waiting = fake().waiting;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (it->request.id != requestId) continue;
        // Moved out first, because erase destroys the element that holds it.
        Done done = std::move(it->done);
        waiting.erase(it);
        later(std::move(done), answer);
        return true;
    }
    return false;
}

std::vector<GeocodingRequest> geocoderRequests() { return fake().record; }

int serviceGeocodingsInFlight() { return inFlight(); }

// nextId keeps counting, so new requests cannot share an id with ones still waiting.
void clearGeocoderScript() {
    fake().queued.clear();
    fake().record.clear();
}

}  // namespace automation
}  // namespace motor::map
