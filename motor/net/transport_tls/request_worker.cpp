/*
 * Requests are queued by the caller's thread and carried out by one network thread that drives a
 * libcurl multi handle. submit stamps a job with the current epoch, puts it in the inbox and wakes
 * run, which configures it, moves it to its own active list and polls until the transfer ends or
 * goes quiet. finish then frees the handle and posts the outcome with the job's epoch. stop raises
 * the epoch and joins the thread; the next submit starts another on the same multi handle. mutex
 * guards the inbox, while life, locked before it, keeps starting and stopping apart.
 */
#include "motor/net/transport_tls/request_worker.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/event_thread.h"

namespace motor::net::module {
namespace {

using Clock = std::chrono::steady_clock;

struct Job {
    bool isProbe = false;
    PostRequest request;
    std::function<void(const Response&)> done;
    std::function<void(bool)> probeDone;
    unsigned epoch = 0;

    // The worker's side.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    bool tooBig = false;
    Clock::time_point lastActivity;
    curl_off_t seenDown = 0;
    curl_off_t seenUp = 0;
};

struct Worker {
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> inbox;  // guarded by mutex
    std::mutex life;  // starting and stopping the thread
    std::thread thread;
    CURLM* multi = nullptr;
    std::atomic<bool> stopping{false};
    // Replies posted to the event thread before a stop carry an older epoch and are dropped.
    std::atomic<unsigned> epoch{0};
    std::atomic<int> pending{0};
};

// Never destroyed: a process that ends without stopping leaves nothing for static destructors.
Worker& worker() {
    // The initializer runs once even if threads arrive together, so libcurl's global set-up is
    // finished before any handle is made.
    static Worker* w = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return new Worker();
    }();
    return *w;
}

// Runs fn on the event thread unless the worker stopped since the job was made.
void toEventThread(unsigned epoch, std::function<void()> fn) {
    toEventThreadUnlessStopped(worker().epoch, epoch, std::move(fn));
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const size_t n = size * count;
    job->lastActivity = Clock::now();
    const long long cap = job->request.maxReplyBytes;
    // The check comes before the append, so received never grows past the cap: with a cap of 100
    // and 90 bytes held, 10 more are kept, while 11 more end the transfer. A cap of zero or less
    // means no limit.
    if (cap > 0 && static_cast<long long>(job->received.size() + n) > cap) {
        job->tooBig = true;
        return 0;  // ends the transfer with a write error
    }
    job->received.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
    auto* job = static_cast<Job*>(user);
    // libcurl calls this at intervals even when nothing moves, so only a changed count renews the
    // inactivity clock.
    if (down != job->seenDown || up != job->seenUp) {
        job->seenDown = down;
        job->seenUp = up;
        job->lastActivity = Clock::now();
    }
    return 0;
}

void configure(Job& job) {
    CURL* e = job.easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Never a kept or reused connection: libcurl resends only on a reused one.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_PROXY, "");  // as the Qt side: no proxy from the environment
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    // libcurl keeps this raw pointer; it stays good because moving the unique_ptr from inbox to
    // active does not move the Job itself.
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    job.lastActivity = Clock::now();
    if (job.isProbe) {
        curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
        // A probe only connects and sends no request, so success means that the port accepted a
        // connection.
        curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.request.timeoutMs));
        return;
    }
    curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size goes first because COPYPOSTFIELDS copies that many bytes; without it the body would
    // be cut at its first NUL.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, job.request.body.c_str());
    // Redirects are not followed: a POST goes to one place, and a 3xx is a failure of its own.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    job.headers = curl_slist_append(job.headers, ("Content-Type: " + job.request.contentType).c_str());
    job.headers = curl_slist_append(job.headers, "Expect:");  // the body goes with the request
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
}

void release(Worker& w, Job& job) {
    curl_multi_remove_handle(w.multi, job.easy);
    curl_easy_cleanup(job.easy);
    curl_slist_free_all(job.headers);
    job.easy = nullptr;
    job.headers = nullptr;
}

// The outcome goes to the event thread; the reply is decoded here, off it.
void finish(Worker& w, std::unique_ptr<Job> job, bool broke) {
    long code = 0;
    // Must come before release, which destroys the handle the status is read from.
    if (!broke) curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &code);
    release(w, *job);
    w.pending.fetch_sub(1);
    if (job->isProbe) {
        toEventThread(job->epoch, [done = std::move(job->probeDone), reachable = !broke] { done(reachable); });
        return;
    }
    Response r;
    if (broke) {
        r.isError = true;
    } else {
        // A 404 or 500 comes through here too: only a broken transfer or an oversized reply sets
        // isError.
        r.status = static_cast<int>(code);
        r.body = std::move(job->received);
        r.decoded = true;
        if (auto value = engine().decodeJson(r.body)) r.json = std::make_shared<Json>(std::move(*value));
    }
    toEventThread(job->epoch, [done = std::move(job->done), r = std::move(r)] { done(r); });
}

void run(Worker& w) {
    std::vector<std::unique_ptr<Job>> active;
    while (!w.stopping.load()) {
        {
            std::lock_guard lock(w.mutex);
            for (auto& job : w.inbox) {
                configure(*job);
                curl_multi_add_handle(w.multi, job->easy);
                active.push_back(std::move(job));
            }
            w.inbox.clear();
        }
        int running = 0;
        curl_multi_perform(w.multi, &running);
        while (CURLMsg* msg = curl_multi_info_read(w.multi, &running)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto it = active.begin(); it != active.end(); ++it) {
                if ((*it)->easy != msg->easy_handle) continue;
                std::unique_ptr<Job> job = std::move(*it);
                active.erase(it);
                // Worked out before finish, since removing the handle from the multi invalidates
                // msg.
                const bool broke = msg->data.result != CURLE_OK || job->tooBig;
                finish(w, std::move(job), broke);
                break;
            }
        }
        // The inactivity time-out, in milliseconds (libcurl's own speed limit counts seconds).
        const auto now = Clock::now();
        for (auto it = active.begin(); it != active.end();) {
            Job& job = **it;
            // Probes are left to the connect time-out set in configure, and a timeoutMs of zero or
            // less turns this check off. With 500, a transfer fails once more than 500 ms pass
            // without a byte either way; the 20 ms poll keeps the check frequent.
            if (!job.isProbe && job.request.timeoutMs > 0 &&
                now - job.lastActivity > std::chrono::milliseconds(job.request.timeoutMs)) {
                std::unique_ptr<Job> gone = std::move(*it);
                it = active.erase(it);
                finish(w, std::move(gone), true);
            } else {
                ++it;
            }
        }
        // Idle, the thread sleeps until a request or a stop wakes it.
        curl_multi_poll(w.multi, nullptr, 0, active.empty() ? 10000 : 20, nullptr);
    }
    for (auto& job : active) release(w, *job);
    std::lock_guard lock(w.mutex);
    for (auto& job : w.inbox)
        if (job->easy) release(w, *job);
    w.inbox.clear();
}

void submit(std::unique_ptr<Job> job) {
    Worker& w = worker();
    std::lock_guard life(w.life);
    std::lock_guard lock(w.mutex);
    if (!w.thread.joinable()) {
        w.stopping = false;
        if (!w.multi) w.multi = curl_multi_init();
        // The new thread blocks on mutex at its first look into the inbox until this job has been
        // added.
        w.thread = std::thread([&w] { run(w); });
    }
    job->epoch = w.epoch.load();
    w.pending.fetch_add(1);
    w.inbox.push_back(std::move(job));
    curl_multi_wakeup(w.multi);
}

}  // namespace

void RequestWorker::prepare() { (void)worker(); }

RequestWorker& RequestWorker::instance() {
    static RequestWorker r;
    return r;
}

void RequestWorker::post(const PostRequest& request, std::function<void(const Response&)> done) {
    auto job = std::make_unique<Job>();
    job->request = request;
    job->done = std::move(done);
    submit(std::move(job));
}

void RequestWorker::probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) {
    auto job = std::make_unique<Job>();
    job->isProbe = true;
    // An address with colons of its own goes in brackets, so that the last colon can only
    // introduce the port.
    const bool ipv6 = host.find(':') != std::string::npos;
    job->request.url = "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
    job->request.timeoutMs = timeoutMs;
    job->probeDone = std::move(done);
    submit(std::move(job));
}

void RequestWorker::stop() {
    Worker& w = worker();
    std::lock_guard life(w.life);
    {
        std::lock_guard lock(w.mutex);
        w.epoch.fetch_add(1);
        if (!w.thread.joinable()) return;
        w.stopping = true;
        curl_multi_wakeup(w.multi);
    }
    // mutex is free by now because run takes it once more on its way out; life stays locked, so no
    // submit can start a second thread meanwhile.
    w.thread.join();
    // run frees the remaining jobs without counting them down, so the count is cleared here.
    w.pending = 0;
}

int RequestWorker::pending() { return worker().pending.load(); }

}  // namespace motor::net::module
