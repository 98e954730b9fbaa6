#include "motor/scene/decode_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace motor::detail {
namespace {

class DecodePool {
public:
    ~DecodePool() {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        ready_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void run(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty()) start();
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

private:
    // Enough threads to decode a screen's pictures while its request is on the network, few
    // enough not to crowd the event thread on a loaded phone.
    void start() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores / 2, 2u, 4u);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
                if (jobs_.empty()) return;  // ending, and nothing left
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool ending_ = false;
};

DecodePool& pool() {
    static DecodePool p;
    return p;
}

}  // namespace

void runOnDecodePool(std::function<void()> job) { pool().run(std::move(job)); }

}  // namespace motor::detail
