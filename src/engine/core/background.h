#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

#include "engine/core/task.h"

/// One thread for work that must not hold up the frames. Jobs run in the order in which they were handed in.
class Worker {
public:
    /// What becomes of the jobs that are still waiting when the worker is destroyed.
    enum class AtEnd {
        /// They are done first: a save that was handed in gets written.
        Finish,
        /// They are dropped, and the thread is left to end the one under way by itself: work that may never
        /// end must not hold up the end of the game.
        Drop,
    };

    explicit Worker(AtEnd atEnd);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// Runs `job` on the worker; the task ends on the main thread, in a later frame, with what the job threw.
    Task<> Run(std::function<void()> job);

    /// The same for a job with an answer.
    template <class T>
    Task<T> Compute(std::function<T()> job) {
        const auto answer = std::make_shared<std::optional<T>>();
        return Answer<T>(Run([answer, job] { answer->emplace(job()); }), answer);
    }

    /// Blocks until every job handed in so far is done.
    void Drain();
    /// The same for every worker there is.
    static void DrainAll();

private:
    struct Line;
    struct Registry;
    static Registry& Workers();

    template <class T>
    static Task<T> Answer(Task<> work, std::shared_ptr<std::optional<T>> answer) {
        co_await work;
        co_return std::move(**answer);
    }

    AtEnd atEnd;
    std::shared_ptr<Line> line;
    std::thread thread;
};

/// The worker for file work, on which the game's own files are written and read in order.
class Background {
public:
    static Task<> Run(std::function<void()> job) { return Files().Run(std::move(job)); }

    template <class T>
    static Task<T> Compute(std::function<T()> job) {
        return Files().Compute<T>(std::move(job));
    }

    /// Blocks until every file job handed in so far is done.
    static void Drain() { Files().Drain(); }

private:
    static Worker& Files();
};
