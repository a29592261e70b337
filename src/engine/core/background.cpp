/*
 * Runs jobs on threads of their own and brings their results back in later frames. Run queues a
 * job in the worker's Line, the thread takes jobs off one at a time in Work, and Done checks once
 * a frame whether the job has ended. A Line's mutex guards its queue and flags, and its one
 * condition variable wakes both the thread and those who wait in Drain.
 */
#include "engine/core/background.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

struct Worker::Line {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::packaged_task<void()>> jobs;
    bool busy = false;
    bool ending = false;

    void Drain() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return jobs.empty() && !busy; });
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return !jobs.empty() || ending; });
            // Being told to end does not stop the loop by itself; jobs that are still queued are
            // done first.
            if (jobs.empty()) return;
            std::packaged_task<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

struct Worker::Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<Line>> lines;
};

namespace {

Task<> Done(std::future<void> done) {
    do {
        co_await NextFrame();
    } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    try {
        done.get();
    } catch (const std::future_error&) {
        throw TaskCanceled(); // dropped by a worker that ended
    }
}

} // namespace

Worker::Registry& Worker::Workers() {
    static Registry registry;
    return registry;
}

// The thread is the last member, so line already exists when the thread is given its own pointer
// to it.
Worker::Worker(AtEnd atEnd) : atEnd(atEnd), line(std::make_shared<Line>()), thread([line = line] { line->Work(); }) {
    Registry& registry = Workers();
    const std::scoped_lock lock(registry.mutex);
    registry.lines.push_back(line);
}

Worker::~Worker() {
    {
        Registry& registry = Workers();
        const std::scoped_lock lock(registry.mutex);
        std::erase(registry.lines, line);
    }
    std::unique_lock lock(line->mutex);
    if (atEnd == AtEnd::Drop) line->jobs.clear();
    line->ending = true;
    line->changed.notify_all();
    // A job that may never end is left to its thread, which keeps what it needs alive itself. Any other thread
    // is waited for, so that none is still ending while the program ends.
    const bool stuck = atEnd == AtEnd::Drop && line->busy;
    // Work needs the mutex to finish, so joining with it held would never return.
    lock.unlock();
    if (stuck) {
        thread.detach();
    } else {
        thread.join();
    }
}

Task<> Worker::Run(std::function<void()> job) {
    const std::scoped_lock lock(line->mutex);
    // Waking the thread before the job is queued loses nothing, because it cannot look at the
    // queue until this lock is released.
    line->changed.notify_all();
    return Done(line->jobs.emplace_back(std::move(job)).get_future());
}

void Worker::Drain() {
    line->Drain();
}

void Worker::DrainAll() {
    std::vector<std::shared_ptr<Line>> lines;
    {
        Registry& registry = Workers();
        const std::scoped_lock lock(registry.mutex);
        // The list is copied so that workers can come and go while this call waits.
        lines = registry.lines;
    }
    for (const auto& line : lines) line->Drain();
}

Worker& Background::Files() {
    static Worker files(Worker::AtEnd::Finish);
    return files;
}
