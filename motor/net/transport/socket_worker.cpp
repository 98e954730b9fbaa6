/*
 * Runs plain-http posts, downloads, uploads and connection probes on one network thread built
 * around poll(). The event thread fills a Job and submit() puts it in the inbox, starting the
 * thread if needed; run() takes it over and moves it from lookup to connect, send and receive,
 * each step returning Going, Whole or Broke. finish() then posts the outcome back through
 * toEventThread. An epoch number ties callbacks to the run they belong to: stop() raises it, so
 * anything still queued from before is dropped.
 */
#include "motor/net/transport/socket_worker.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/event_thread.h"
#include "motor/net/transport/host_lookup.h"
#include "motor/net/transport/http_message.h"

namespace motor::net::module {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = 64 * 1024;
constexpr int kReadsPerTurn = 16;  // then the other connections get their turn
constexpr int kMaxRedirects = 50;  // as Qt's manager allows

enum class Kind { Post, Probe, Download, Upload };
// A job moves through these in order. A redirect sends it back to Resolving, and a probe ends as
// soon as it is connected.
enum class Stage { Resolving, Connecting, Sending, Receiving };
// Going leaves the job with the loop; Whole and Broke are passed to finish().
enum class Step { Going, Whole, Broke };

// The event thread's side of a download: a sink that refuses data ends the transfer there and
// then, and the network thread's later word on it is dropped.
struct DownloadState {
    DownloadSink sink;
    // Touched by the event thread alone. cancelled below is atomic because the network thread
    // reads it.
    bool ended = false;
    std::atomic<bool> cancelled{false};
};

// Has one owner at a time: the caller until submit(), then the inbox, then the list in run().
// After submit() the event thread no longer touches it, which is why its fields need no lock; what
// both sides need is held through shared pointers.
struct Job {
    Kind kind = Kind::Post;
    std::uint64_t id = 0;
    unsigned epoch = 0;
    std::string url;
    std::string method;
    std::vector<Header> headers;
    std::string body;   // a POST's
    int file = -1;      // an upload's body, read as it is sent
    long long fileSize = 0;
    int timeoutMs = 0;  // inactivity; a probe's: to connect
    long long maxReplyBytes = 0;
    std::string probeHost;
    int probePort = 0;
    std::function<void(const Response&)> postDone;
    std::function<void(bool)> probeDone;
    std::shared_ptr<DownloadState> download;
    std::shared_ptr<UploadSink> upload;
    UploadRequest uploadRequest;  // as asked, for a redirect to https

    // The network thread's side.
    Stage stage = Stage::Resolving;
    wire::Target target;
    std::vector<Address> addresses;
    std::size_t nextAddress = 0;
    int fd = -1;
    std::string out;  // the head, the POST's body or a piece of the file
    std::size_t written = 0;
    // Tells file bytes from the head, so the head is not counted as upload progress.
    bool outIsFile = false;
    long long fileSent = 0;
    wire::ReplyReader reader;
    std::string received;
    long long bodyBytes = 0;
    int redirects = 0;
    Clock::time_point lastActivity;
    // A job that is over stays in the list until the next sweep, so pointers to it hold for the
    // rest of the turn.
    bool over = false;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // Jobs dropped by a stop never reach finish(); their socket and file are closed here.
    ~Job() {
        closeSocket();
        closeFile();
    }
    void closeSocket() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    void closeFile() {
        if (file >= 0) ::close(file);
        file = -1;
    }
    bool isRequest() const { return kind == Kind::Post || kind == Kind::Probe; }
};

// Names its job by number, not by pointer: the job may have timed out and been freed before the
// lookup returns.
struct LookedUp {
    std::uint64_t id;
    unsigned epoch;
    std::vector<Address> addresses;
};

// Shared by the event, network and lookup threads. Where both locks are needed, life is taken
// before mutex; the network thread takes only mutex, so it can finish while a stop holds life.
struct Worker {
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> inbox;  // guarded by mutex
    std::vector<LookedUp> lookedUp;           // guarded by mutex
    std::uint64_t lastId = 0;                 // guarded by mutex
    std::mutex life;                          // starting and stopping the thread
    std::thread thread;
    int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> stopping{false};
    // What is posted to the event thread before a stop carries an older epoch and is dropped.
    std::atomic<unsigned> epoch{0};
    // Posts and probes submitted and not yet finished; downloads and uploads are not counted.
    std::atomic<int> pending{0};

    void wakeUp() const {
        // An eventfd adds up its writes, so several wake-ups before the next read become one.
        // Nothing is lost, because takeNews() empties both lists.
        const std::uint64_t one = 1;
        (void)!::write(wake, &one, sizeof one);
    }
};

// Never destroyed: a lookup thread still running at exit finds it, static destructors do not.
Worker& worker() {
    static Worker* w = new Worker;
    return *w;
}

void toEventThread(unsigned epoch, std::function<void()> fn) {
    toEventThreadUnlessStopped(worker().epoch, epoch, std::move(fn));
}

// Valid only right after the failed call, while errno is still its own. An interrupted call counts
// as well: the next poll() simply reports the socket again.
bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// A redirect status without a Location is treated as an ordinary reply.
bool isRedirect(const wire::ReplyReader& reader) {
    const int s = reader.status();
    const bool redirecting = s == 301 || s == 302 || s == 303 || s == 305 || s == 307 || s == 308;
    return redirecting && !reader.header("Location").empty();
}

// ---- the network thread ----

Step connected(Job& job) {
    job.lastActivity = Clock::now();
    if (job.kind == Kind::Probe) return Step::Whole;
    const int on = 1;
    ::setsockopt(job.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A GET gets -1 and so no Content-Length; an upload of an empty file still announces 0.
    const long long length = job.kind == Kind::Post ? static_cast<long long>(job.body.size())
                             : job.file >= 0        ? job.fileSize
                                                    : -1;
    job.out = wire::requestHead(job.method, job.target, job.headers, length);
    if (job.kind == Kind::Post) job.out += job.body;
    // These are reset because a redirected upload comes through here again and must send its file
    // from the start.
    job.written = 0;
    job.outIsFile = false;
    job.fileSent = 0;
    job.stage = Stage::Sending;
    return Step::Going;
}

// Tries the addresses in order until a connect succeeds or is under way; finishConnecting() comes
// back for the next one if that fails. An empty list, as from an unknown name, is Broke.
Step connectNext(Job& job) {
    while (job.nextAddress < job.addresses.size()) {
        const Address& a = job.addresses[job.nextAddress++];
        // Each address gets a new socket, as a failed one can't be relied on for another connect
        // and the next may be of another family.
        job.closeSocket();
        job.fd = ::socket(a.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (job.fd < 0) continue;
        if (::connect(job.fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0) return connected(job);
        if (errno == EINPROGRESS) {
            job.stage = Stage::Connecting;
            return Step::Going;
        }
    }
    job.closeSocket();
    return Step::Broke;
}

Step lookUp(Worker& w, Job& job) {
    job.stage = Stage::Resolving;
    job.addresses.clear();
    job.nextAddress = 0;
    const bool isProbe = job.kind == Kind::Probe;
    const std::string& host = isProbe ? job.probeHost : job.target.host;
    const int port = isProbe ? job.probePort : job.target.port;
    if (auto known = addressesAtOnce(host, port)) {
        job.addresses = std::move(*known);
        return connectNext(job);
    }
    // Runs on the lookup thread, possibly after the job or even the network thread is gone. It
    // therefore captures only the worker, which is never destroyed, and the numbers that identify
    // the job.
    lookUpApart(host, port, [&w, id = job.id, epoch = job.epoch](std::vector<Address> addresses) {
        {
            std::lock_guard lock(w.mutex);
            w.lookedUp.push_back({id, epoch, std::move(addresses)});
        }
        w.wakeUp();
    });
    return Step::Going;
}

Step finishConnecting(Job& job) {
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(job.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    return error == 0 ? connected(job) : connectNext(job);
}

void reportSent(const Job& job) {
    // Copies the numbers, since the job goes on changing on the network thread before this runs.
    toEventThread(job.epoch, [sink = job.upload, sent = job.fileSent, total = job.fileSize] { sink->progress(sent, total); });
}

// Sends the head and any POST body first, then the file in pieces of up to 64 KiB, until the
// socket is full. A file of 150000 bytes goes as 65536, 65536 and 18928, with progress reported at
// 65536, 131072 and 150000.
Step send(Job& job) {
    for (;;) {
        if (job.written == job.out.size()) {
            if (job.outIsFile) {
                job.fileSent += static_cast<long long>(job.out.size());
                job.outIsFile = false;
                reportSent(job);
            }
            // Covers requests without a file, an empty file and the last piece alike.
            if (job.file < 0 || job.fileSent >= job.fileSize) {
                job.out.clear();
                job.stage = Stage::Receiving;
                return Step::Going;
            }
            job.out.resize(static_cast<std::size_t>(std::min<long long>(kReadBytes, job.fileSize - job.fileSent)));
            // Reads at an explicit offset and leaves the file position alone, so starting over
            // after a redirect needs no seek.
            const ssize_t n = ::pread(job.file, job.out.data(), job.out.size(), job.fileSent);
            if (n <= 0) return Step::Broke;  // the file shrank or could not be read
            job.out.resize(static_cast<std::size_t>(n));
            job.written = 0;
            job.outIsFile = true;
        }
        // May take only part of out; written remembers how far it got when the socket is full.
        const ssize_t n = ::send(job.fd, job.out.data() + job.written, job.out.size() - job.written, MSG_NOSIGNAL);
        if (n < 0) return wouldBlock() ? Step::Going : Step::Broke;
        job.written += static_cast<std::size_t>(n);
        job.lastActivity = Clock::now();
    }
}

// An https address is the TLS module's to reach: the transfer goes on there with its sink, and
// this job ends without a word of its own.
bool handOver(Job& job, const std::string& next, int status) {
    if (job.kind == Kind::Download) {
        toEventThread(job.epoch, [state = job.download, request = DownloadRequest{next, job.timeoutMs}] {
            if (state->ended) return;
            // Marks this side as finished, so nothing posted for the job later can reach the sink
            // while the other transport uses it.
            state->ended = true;
            DownloadSink sink = state->sink;
            sink.began = [] {};  // it has begun here already
            engine().downloadElsewhere(request, std::move(sink));
        });
        return true;
    }
    // The TLS module uploads with PUT alone: only the redirects that keep the method go on.
    if (status != 307 && status != 308) return false;
    UploadRequest request = job.uploadRequest;
    request.url = next;
    toEventThread(job.epoch, [sink = job.upload, request = std::move(request)] {
        UploadSink rest = *sink;
        rest.began = [] {};
        engine().uploadElsewhere(request, std::move(rest));
    });
    return true;
}

Step redirect(Worker& w, Job& job) {
    // Fifty redirects are followed and the fifty-first breaks the transfer, which also ends a loop
    // of addresses.
    if (++job.redirects > kMaxRedirects) return Step::Broke;
    const std::string next = wire::redirectTarget(job.url, job.reader.header("Location"));
    // Checked again at each hop, before any connection, because the server chooses this address.
    if (next.empty() || !engine().isPermittedUrl(next)) return Step::Broke;
    const int status = job.reader.status();
    const auto target = wire::httpTarget(next);
    if (!target) {
        if (!handOver(job, next, status)) return Step::Broke;
        // finish() is skipped on purpose: it would report an end while the transfer goes on
        // elsewhere. The next sweep removes the job.
        job.over = true;
        job.closeSocket();
        job.closeFile();
        return Step::Going;
    }
    // 307 and 308 keep the method and its body; the others go on as a GET without one.
    if (job.kind == Kind::Upload && status != 307 && status != 308) {
        job.method = "GET";
        // With no file, connected() announces no length and send() goes straight on to receiving.
        job.closeFile();
        job.fileSize = 0;
        std::erase_if(job.headers, [](const Header& h) { return h.name == "Content-Type"; });
    }
    job.url = next;
    job.target = *target;
    // A reader serves one reply only; the old one still holds the redirect's status and headers.
    job.reader = wire::ReplyReader();
    job.received.clear();
    job.closeSocket();
    return lookUp(w, job);
}

// The body's bytes as they come.
Step take(Job& job, std::string&& bytes) {
    if (bytes.empty()) return Step::Going;
    if (job.kind != Kind::Download) {
        // Replies to posts and uploads are collected for finish(). With a cap of 10, a POST's
        // reply of 10 bytes passes and the eleventh byte breaks it.
        job.received += bytes;
        const bool tooLong = job.kind == Kind::Post && job.maxReplyBytes > 0 &&
                             static_cast<long long>(job.received.size()) > job.maxReplyBytes;
        return tooLong ? Step::Broke : Step::Going;
    }
    job.bodyBytes += static_cast<long long>(bytes.size());
    // A download's bytes are passed on and not kept. They queue in order, ahead of the final word
    // from finish().
    toEventThread(job.epoch, [state = job.download, chunk = std::move(bytes), got = job.bodyBytes,
                              total = job.reader.contentLength()] {
        if (state->ended) return;
        if (!state->sink.data(chunk)) {
            // Both flags are set before the sink hears of the end: ended silences the chunks
            // already queued, and cancelled, with the wake-up, makes the network thread drop the
            // job even if no more bytes arrive.
            state->ended = true;
            state->cancelled = true;
            worker().wakeUp();
            state->sink.ended(true, 0);
            return;
        }
        state->sink.progress(got, total);
    });
    return Step::Going;
}

Step receive(Worker& w, Job& job) {
    char buffer[kReadBytes];
    // At most 16 reads of 64 KiB, so 1 MiB per turn. What is left stays in the socket, and the
    // next poll() reports it at once.
    for (int reads = 0; reads < kReadsPerTurn; ++reads) {
        const ssize_t n = ::recv(job.fd, buffer, sizeof buffer, 0);
        if (n < 0) return wouldBlock() ? Step::Going : Step::Broke;
        job.lastActivity = Clock::now();
        std::string bytes;
        // A read of 0 is the peer's close, which completes a body framed by the connection's end
        // and breaks any other unfinished reply.
        const auto state = n == 0 ? job.reader.closed()
                                  : job.reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)), bytes);
        using State = wire::ReplyReader::State;
        if (state == State::Broken) return Step::Broke;
        if (state == State::Head) continue;
        // Decided before take(), so a redirect's own body never reaches the sink. A POST is not
        // redirected: its caller gets the redirect status as the reply.
        if (job.kind != Kind::Post && isRedirect(job.reader)) return redirect(w, job);
        // Comes before the Done check because the last bytes often arrive together with the end.
        if (take(job, std::move(bytes)) == Step::Broke) return Step::Broke;
        if (state == State::Done) return Step::Whole;
    }
    return Step::Going;
}

Step advance(Worker& w, Job& job) {
    switch (job.stage) {
        case Stage::Connecting: return finishConnecting(job);
        case Stage::Sending: return send(job);
        case Stage::Receiving: return receive(w, job);
        case Stage::Resolving: return Step::Going;
    }
    return Step::Going;
}

// The outcome goes to the event thread; a POST's reply is decoded here, off it.
void finish(Worker& w, Job& job, Step step) {
    // Reached once per job: the loops skip jobs that are over, and this flag is set before
    // anything is posted.
    job.over = true;
    job.closeSocket();
    job.closeFile();
    // Lowered before the callback runs, so the count can be 0 while a reply still waits in the
    // event queue.
    if (job.isRequest()) w.pending.fetch_sub(1);
    const bool broke = step == Step::Broke;
    const int status = broke ? 0 : job.reader.status();
    switch (job.kind) {
        case Kind::Probe:
            toEventThread(job.epoch, [done = std::move(job.probeDone), reachable = !broke] { done(reachable); });
            return;
        case Kind::Post: {
            Response r;
            // Only a broken transfer is an error here; a 404 arrives with isError false and its
            // status.
            r.isError = broke;
            if (!broke) {
                r.status = status;
                r.body = std::move(job.received);
                r.decoded = true;
                // A body that doesn't decode leaves json unset, while decoded still says that the
                // attempt was made.
                if (auto value = engine().decodeJson(r.body)) r.json = std::make_shared<Json>(std::move(*value));
            }
            toEventThread(job.epoch, [done = std::move(job.postDone), r = std::move(r)] { done(r); });
            return;
        }
        case Kind::Download:
            toEventThread(job.epoch, [state = job.download, broke, status] {
                // The sink may have refused a chunk queued before this and been told of the end
                // already.
                if (state->ended) return;
                state->ended = true;
                state->sink.ended(broke, status);
            });
            return;
        case Kind::Upload:
            toEventThread(job.epoch, [sink = job.upload, broke, status, body = std::move(job.received)]() mutable {
                sink->ended(broke, status, broke ? std::string() : std::move(body));
            });
            return;
    }
}

bool timedOut(const Job& job, Clock::time_point now) {
    // A time-out of 0 or less never expires. Lookup and connecting share one allowance, since
    // lastActivity is not renewed until the connection stands.
    return job.timeoutMs > 0 && now - job.lastActivity > std::chrono::milliseconds(job.timeoutMs);
}

// Milliseconds until the first time-out, -1 when none is due.
int nextTimeoutMs(const std::vector<std::unique_ptr<Job>>& active, Clock::time_point now) {
    long long soonest = -1;
    for (const auto& job : active) {
        if (job->timeoutMs <= 0) continue;
        const auto due = job->lastActivity + std::chrono::milliseconds(job->timeoutMs) - now;
        // The extra millisecond is there because timedOut() asks for more than the limit; waking
        // exactly on it would find nothing due. With a limit of 30000 ms and 10000 ms of silence,
        // the wait is 20001 ms.
        const long long ms = std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(due).count() + 1);
        if (soonest < 0 || ms < soonest) soonest = ms;
    }
    // With no time-out pending, -1 goes through and poll() waits until something happens;
    // otherwise the wait is capped at a minute.
    return static_cast<int>(std::min<long long>(soonest, 60000));
}

// Swaps both lists out under the lock and works on them after releasing it, so the connecting
// below never holds up submit() or a lookup thread.
void takeNews(Worker& w, std::vector<std::unique_ptr<Job>>& active) {
    std::vector<std::unique_ptr<Job>> arrived;
    std::vector<LookedUp> lookedUp;
    {
        std::lock_guard lock(w.mutex);
        arrived.swap(w.inbox);
        lookedUp.swap(w.lookedUp);
    }
    for (auto& job : arrived) {
        job->lastActivity = Clock::now();
        const Step step = lookUp(w, *job);
        // A job can end right here, for example when its connect fails at once. It still joins the
        // list, and the sweep in run() removes it.
        if (step != Step::Going) finish(w, *job, step);
        active.push_back(std::move(job));
    }
    for (auto& found : lookedUp) {
        for (auto& job : active) {
            // A result whose job has ended, moved on or belongs to an earlier run matches nothing
            // and is dropped.
            if (job->over || job->id != found.id || job->epoch != found.epoch || job->stage != Stage::Resolving) continue;
            job->addresses = std::move(found.addresses);
            job->nextAddress = 0;
            const Step step = connectNext(*job);
            if (step != Step::Going) finish(w, *job, step);
        }
    }
}

void run(Worker& w) {
    std::vector<std::unique_ptr<Job>> active;
    std::vector<pollfd> polled;
    std::vector<Job*> polledJobs;
    while (!w.stopping.load()) {
        takeNews(w, active);
        const auto now = Clock::now();
        for (auto& job : active) {
            if (job->over) continue;
            // No finish() here: the sink has already been told, and downloads are not in the
            // pending count.
            if (job->download && job->download->cancelled.load()) job->over = true;  // its sink ended it
            else if (timedOut(*job, now)) finish(w, *job, Step::Broke);
        }
        // The sweep comes before the pointers below are collected. The list then stays unchanged
        // until the next turn, so they remain valid.
        std::erase_if(active, [](const auto& job) { return job->over; });

        // Slot 0 is the wake-up descriptor, with a null job beside it so that both lists share
        // their indexes.
        polled.assign(1, pollfd{w.wake, POLLIN, 0});
        polledJobs.assign(1, nullptr);
        for (auto& job : active) {
            if (job->fd < 0 || job->stage == Stage::Resolving) continue;
            // The end of a connect, good or bad, shows up as writable. Jobs waiting for a lookup
            // have no socket and are left out.
            polled.push_back(pollfd{job->fd, static_cast<short>(job->stage == Stage::Receiving ? POLLIN : POLLOUT), 0});
            polledJobs.push_back(job.get());
        }
        ::poll(polled.data(), polled.size(), nextTimeoutMs(active, Clock::now()));
        // Reading sets the counter back to 0; otherwise poll() would return immediately on each
        // turn.
        if (polled[0].revents) {
            std::uint64_t count = 0;
            (void)!::read(w.wake, &count, sizeof count);
        }
        for (std::size_t i = 1; i < polled.size() && !w.stopping.load(); ++i) {
            Job& job = *polledJobs[i];
            if (!polled[i].revents || job.over) continue;
            const Step step = advance(w, job);
            if (step != Step::Going) finish(w, job, step);
        }
    }
    // Frees what is left without calling anyone back; sockets and files are closed by the jobs'
    // destructors.
    active.clear();
    std::lock_guard lock(w.mutex);
    w.inbox.clear();
    w.lookedUp.clear();
}

// ---- the event thread ----

void submit(std::unique_ptr<Job> job) {
    Worker& w = worker();
    std::lock_guard life(w.life);
    std::lock_guard lock(w.mutex);
    // The thread starts with the first job, and again with the first one after a stop. stopping is
    // cleared beforehand, or the new loop would end at once.
    if (!w.thread.joinable()) {
        w.stopping = false;
        w.thread = std::thread([&w] { run(w); });
    }
    job->epoch = w.epoch.load();
    job->id = ++w.lastId;
    if (job->isRequest()) w.pending.fetch_add(1);
    w.inbox.push_back(std::move(job));
    w.wakeUp();
}

std::unique_ptr<Job> transfer(Kind kind, const std::string& url, int timeoutMs) {
    auto job = std::make_unique<Job>();
    job->kind = kind;
    job->url = url;
    job->timeoutMs = timeoutMs;
    return job;
}

}  // namespace

SocketWorker& SocketWorker::instance() {
    static SocketWorker s;
    return s;
}

void SocketWorker::post(const PostRequest& request, std::function<void(const Response&)> done) {
    const auto target = wire::httpTarget(request.url);
    if (!target) {
        // Even an address refused at once is answered on a later turn, so the callback never runs
        // inside post().
        toEventThread(worker().epoch.load(), [done = std::move(done)] { done(Response{true, 0, {}}); });
        return;
    }
    auto job = transfer(Kind::Post, request.url, request.timeoutMs);
    job->target = *target;
    job->method = "POST";
    job->headers = {{"Content-Type", request.contentType}};
    job->body = request.body;
    job->maxReplyBytes = request.maxReplyBytes;
    job->postDone = std::move(done);
    submit(std::move(job));
}

void SocketWorker::probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) {
    auto job = transfer(Kind::Probe, {}, timeoutMs);
    job->probeHost = host;
    job->probePort = port;
    job->probeDone = std::move(done);
    submit(std::move(job));
}

void SocketWorker::download(const DownloadRequest& request, DownloadSink sink) {
    auto state = std::make_shared<DownloadState>();
    state->sink = std::move(sink);
    const unsigned epoch = worker().epoch.load();
    // Queued before the job is submitted, so it comes ahead of any data.
    toEventThread(epoch, [state] {
        if (!state->ended) state->sink.began();
    });
    const auto target = wire::httpTarget(request.url);
    if (!target) {
        toEventThread(epoch, [state] { state->sink.ended(true, 0); });
        return;
    }
    auto job = transfer(Kind::Download, request.url, request.timeoutMs);
    job->target = *target;
    job->method = "GET";
    job->download = std::move(state);
    submit(std::move(job));
}

void SocketWorker::upload(const UploadRequest& request, UploadSink sink) {
    auto shared = std::make_shared<UploadSink>(std::move(sink));
    const unsigned epoch = worker().epoch.load();
    // Opened on the calling thread, so a missing file is known before anything is sent, and the
    // sink gets ended without began.
    const int file = ::open(request.localPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    const auto target = wire::httpTarget(request.url);
    if (file < 0 || ::fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || !target) {
        if (file >= 0) ::close(file);
        toEventThread(epoch, [shared] { shared->ended(true, 0, {}); });
        return;
    }
    toEventThread(epoch, [shared] { shared->began(); });
    auto job = transfer(Kind::Upload, request.url, request.timeoutMs);
    job->target = *target;
    job->method = "PUT";
    if (!request.contentType.empty()) job->headers.push_back({"Content-Type", request.contentType});
    for (const auto& h : request.headers) job->headers.push_back(h);
    job->file = file;
    // The size is fixed here and announced in the head: bytes added to the file later are not
    // sent, and a file that shrinks breaks the upload.
    job->fileSize = static_cast<long long>(info.st_size);
    job->upload = std::move(shared);
    job->uploadRequest = request;
    submit(std::move(job));
}

void SocketWorker::stop() {
    Worker& w = worker();
    // Held through the join, so submit() can't start a new thread while the old one is ending.
    std::lock_guard life(w.life);
    {
        std::lock_guard lock(w.mutex);
        // Raised even when no thread runs, because callbacks such as an immediate failure may
        // still be queued.
        w.epoch.fetch_add(1);
        if (!w.thread.joinable()) return;
        w.stopping = true;
        w.wakeUp();
    }
    // The inner lock is released by now: run() takes it on its way out, and holding it here would
    // deadlock.
    w.thread.join();
    // Jobs dropped by the stop never went through finish(), so their share of the count is cleared
    // here.
    w.pending = 0;
}

int SocketWorker::pendingRequests() { return worker().pending.load(); }

}  // namespace motor::net::module
