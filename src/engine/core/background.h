#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/task.h"

/// One worker thread for file work. Jobs run in the order in which they were handed in.
class Background {
public:
    /// Runs `job` on the worker; the task ends on the main thread, in a later frame, with what the job threw.
    static Task<> Run(std::function<void()> job);

    /// The same for a job with an answer.
    template <class T>
    static Task<T> Compute(std::function<T()> job) {
        const auto answer = std::make_shared<std::optional<T>>();
        const Task<> work = Run([answer, job] { answer->emplace(job()); });
        co_await work;
        co_return std::move(**answer);
    }

    /// Blocks until every job handed in so far is done.
    static void Drain();
};
