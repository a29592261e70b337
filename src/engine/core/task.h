#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

/// Thrown out of `co_await task` when that task was stopped. Left uncaught, it quietly ends the waiting task too.
struct TaskCanceled : std::runtime_error {
    TaskCanceled() : std::runtime_error("The task was canceled.") {}
};

enum class TaskStatus { Running, Succeeded, Failed, Canceled };
enum class TaskPhase { Routines, EndOfFrame };

/// The scheduler's record of one coroutine. Game code only sees Task.
struct TaskState {
    std::uint64_t id = 0;
    std::coroutine_handle<> coroutine;
    Ref<const Tracked> owner;
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    bool errorSeen = false;
    std::int64_t endFrame = 0;

    TaskPhase phase = TaskPhase::Routines;
    std::function<bool()> isReady; // empty while the coroutine executes
    std::weak_ptr<TaskState> awaited;
    std::vector<std::weak_ptr<TaskState>> waiters;

    bool IsRunning() const { return status == TaskStatus::Running && !owner.IsExpired(); }
    void Finish(TaskStatus outcome);
    void FailWithCurrentException();
    void Stop();
    /// Answers false when the coroutine can go straight on.
    bool SuspendUntil(std::function<bool()> condition, TaskPhase when);
    bool SuspendOn(const std::shared_ptr<TaskState>& other);
    void ThrowUnlessSucceeded();
    std::string ErrorMessage();
};

/// Resumes the waiting tasks, in the order in which they were started.
class Scheduler {
public:
    static void Run(TaskPhase phase);
    /// Frees the tasks that have ended, and logs the failures that nobody asked about.
    static void Sweep();
    static void StopAllOf(const Tracked* owner);
    static void Reset();

    /// Tasks are numbered as they start; this is the number of the next.
    static std::uint64_t NextId();
    static bool IsAnyRunning(std::uint64_t firstId, std::uint64_t endId);

    static void Adopt(std::shared_ptr<TaskState> task, std::coroutine_handle<> coroutine);
};

/// Something a task can `co_await`. Made by the functions below.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    TaskPhase phase = TaskPhase::Routines;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return waiter.promise().state->SuspendUntil(std::move(isOver), phase);
    }
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Game time; always at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks once at once, then once a frame.
Wait Until(std::function<bool()> condition);

namespace task_detail {

template <class T>
struct StateWithResult : TaskState {
    std::optional<T> result;
};
template <>
struct StateWithResult<void> : TaskState {};

template <class T>
struct Returns {
    std::shared_ptr<StateWithResult<T>> state = std::make_shared<StateWithResult<T>>();
    void return_value(T value) {
        state->result.emplace(std::move(value));
        state->Finish(TaskStatus::Succeeded);
    }
};
template <>
struct Returns<void> {
    std::shared_ptr<StateWithResult<void>> state = std::make_shared<StateWithResult<void>>();
    void return_void() { state->Finish(TaskStatus::Succeeded); }
};

} // namespace task_detail

/// A routine or asynchronous operation. Calling the coroutine starts it; the Task is only a handle, to
/// await, stop or ignore. A member function of a Tracked class (or a function whose first parameter is a
/// Ref) is owned by that object and ends with it. Take arguments by value, and never make a capturing
/// lambda a coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : task_detail::Returns<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<First>>) {
                this->state->owner = &first;
            } else if constexpr (std::is_convertible_v<First, Ref<const Tracked>>) {
                this->state->owner = first;
            }
        }

        Task get_return_object() {
            Scheduler::Adopt(this->state, std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->FailWithCurrentException(); }
    };

    /// No task: not running, and awaiting it is like awaiting a stopped one.
    Task() = default;

    bool IsRunning() const { return state && state->IsRunning(); }
    bool HasSucceeded() const { return state && state->status == TaskStatus::Succeeded; }
    bool HasFailed() const { return state && state->status == TaskStatus::Failed; }
    /// What a failed task threw. Asking counts as handling the failure.
    std::string Error() const { return state ? state->ErrorMessage() : std::string(); }

    /// Ends it at the place where it waits, together with a task of the same owner that it is awaiting.
    void Stop() const {
        if (state) state->Stop();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return state && waiter.promise().state->SuspendOn(state);
    }
    T await_resume() const {
        if (!state) throw TaskCanceled();
        state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *state->result;
    }

private:
    explicit Task(std::shared_ptr<task_detail::StateWithResult<T>> state) : state(std::move(state)) {}

    std::shared_ptr<task_detail::StateWithResult<T>> state;
};

/// Waits for `condition`, but no longer than `realSeconds`. Answers whether it came true.
Task<bool> UntilOrTimeout(std::function<bool()> condition, float realSeconds);
