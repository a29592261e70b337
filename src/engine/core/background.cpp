#include "engine/core/background.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace {

class Worker {
public:
    std::future<void> Enqueue(std::function<void()> job) {
        const std::scoped_lock lock(mutex);
        changed.notify_all();
        return jobs.emplace_back(std::move(job)).get_future();
    }

    void Drain() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return jobs.empty(); });
    }

private:
    // Once asked to stop it still finishes the queue: a save that was handed in gets written.
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
            std::packaged_task<void()>& job = jobs.front();
            lock.unlock();
            job();
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::packaged_task<void()>> jobs;
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

Task<> Background::Run(std::function<void()> job) {
    std::future<void> done = TheWorker().Enqueue(std::move(job));
    do {
        co_await NextFrame();
    } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    done.get();
}

void Background::Drain() {
    TheWorker().Drain();
}
