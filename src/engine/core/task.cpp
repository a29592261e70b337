/*
 * Keeps adopted coroutines in one list and drives them until they end. An await leaves a condition
 * and a phase in its task through SuspendUntil or SuspendOn, and Scheduler::Run resumes the tasks
 * of that phase whose condition holds. Ending merely marks a task: Sweep, or Reset for all at
 * once, later destroys the coroutine, logs an error that nobody looked at and drops the task. The
 * list has no lock, so it belongs to one thread.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

// Frame times do not add up exactly; without this, a wait of 30 frames' worth would take 31.
constexpr double CLOCK_TOLERANCE = 1e-5;

std::vector<std::shared_ptr<TaskState>> tasks;
std::uint64_t nextId = 0;

void Resume(const std::shared_ptr<TaskState>& task) {
    // Cleared before resuming, because the coroutine's next await fills both in again.
    task->isReady = nullptr;
    task->awaited.reset();
    task->coroutine.resume();
    if (task->IsRunning()) return;

    // Whoever awaited it goes on within the same frame.
    for (const auto& weakWaiter : std::exchange(task->waiters, {})) {
        const auto waiter = weakWaiter.lock();
        // A waiter may have ended or moved on to another wait since it signed up, and must not be
        // woken out of that one.
        if (waiter && waiter->IsRunning() && waiter->awaited.lock() == task) Resume(waiter);
    }
}

bool IsDue(TaskState& task) {
    try {
        return task.isReady();
    } catch (...) {
        task.FailWithCurrentException();
        return false;
    }
}

void Release(TaskState& task) {
    task.isReady = nullptr;
    // The handle is cleared before the coroutine is destroyed, so a destructor that leads back
    // here finds nothing to destroy twice.
    if (task.coroutine) std::exchange(task.coroutine, nullptr).destroy();
}

void ReportIfUnseen(TaskState& task) {
    if (task.error && !task.errorSeen) Log::Error("A task failed: {}", task.ErrorMessage());
}

Wait WaitOnClock(double (*now)(), float seconds) {
    return {[now, end = now() + seconds - CLOCK_TOLERANCE, frame = Time::Frame()] {
        // The frame check makes even a wait of zero seconds last until the next frame.
        return Time::Frame() > frame && now() >= end;
    }};
}

} // namespace

void TaskState::Finish(TaskStatus outcome) {
    // The first outcome stands, so a task that was stopped cannot turn into a success or a failure
    // afterwards.
    if (status != TaskStatus::Running) return;
    status = outcome;
    endFrame = Time::Frame();
}

// Call it only while an exception is being handled, since it rethrows that one. A cancellation
// stores no error, so nothing is logged for it.
void TaskState::FailWithCurrentException() {
    try {
        throw;
    } catch (const TaskCanceled&) {
        Finish(TaskStatus::Canceled);
    } catch (...) {
        error = std::current_exception();
        Finish(TaskStatus::Failed);
    }
}

void TaskState::Stop() {
    // The coroutine itself stays until Sweep, so a task can stop itself while it runs.
    Finish(TaskStatus::Canceled);
    // Another owner's work (a save, say) is not ours to break off.
    const auto inner = awaited.lock();
    if (inner && owner && inner->owner == owner) inner->Stop();
}

// True keeps the coroutine suspended, for good if its task has already ended; false lets it go on
// at once. Only a Routines wait can be skipped like this: an EndOfFrame wait holds until that
// phase runs.
bool TaskState::SuspendUntil(std::function<bool()> condition, TaskPhase when) {
    if (!IsRunning()) return true;
    if (when == TaskPhase::Routines && condition()) return false;
    isReady = std::move(condition);
    phase = when;
    return true;
}

bool TaskState::SuspendOn(const std::shared_ptr<TaskState>& other) {
    if (!SuspendUntil([other] { return !other->IsRunning(); }, TaskPhase::Routines)) return false;
    awaited = other;
    const auto self = std::ranges::find(tasks, this, &std::shared_ptr<TaskState>::get);
    other->waiters.push_back(*self);
    // A task stopped before this await passes the stop on now, as `awaited` was not yet set when
    // Stop looked at it.
    if (!IsRunning()) Stop();
    return true;
}

void TaskState::ThrowUnlessSucceeded() {
    if (status == TaskStatus::Succeeded) return;
    if (status != TaskStatus::Failed) throw TaskCanceled();
    // Whoever awaits the task now has the error to deal with, so it is not logged a second time
    // for this one.
    errorSeen = true;
    std::rethrow_exception(error);
}

std::string TaskState::ErrorMessage() {
    if (!error) return {};
    errorSeen = true;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown failure";
    }
}

void Scheduler::Run(TaskPhase phase) {
    // By index: resuming starts new tasks, and those have already run up to their first wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // A copy of the pointer, because a resumed task may add to the list and move its storage.
        // Nothing may shrink the list during this loop, as `count` is taken once.
        const auto task = tasks[i];
        if (task->IsRunning() && task->isReady && task->phase == phase && IsDue(*task)) Resume(task);
    }
}

void Scheduler::Sweep() {
    // Coroutines are destroyed before the list is trimmed, and the size is read anew each time,
    // because their destructors may start tasks.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto task = tasks[i];
        if (task->IsRunning()) continue;
        task->Finish(TaskStatus::Canceled);
        Release(*task);
    }
    // An unseen failure from frame 10 outlasts the sweeps of frame 10; the first one in frame 11
    // logs and drops it.
    std::erase_if(tasks, [](const auto& task) {
        if (task->coroutine) return false;
        // Someone who checks on a task once a frame gets the chance to see its failure first.
        if (task->error && !task->errorSeen && Time::Frame() <= task->endFrame) return false;
        ReportIfUnseen(*task);
        return true;
    });
}

void Scheduler::StopAllOf(const Tracked* owner) {
    for (const auto& task : tasks) {
        if (task->owner == owner) task->Stop();
    }
}

void Scheduler::Reset() {
    // Repeats until the list stays empty, since destroying a coroutine may start another task.
    while (!tasks.empty()) {
        for (const auto& task : std::exchange(tasks, {})) {
            task->Finish(TaskStatus::Canceled);
            Release(*task);
            ReportIfUnseen(*task);
        }
    }
}

std::uint64_t Scheduler::NextId() {
    return nextId;
}

// `endId` is not included: with NextId at 5 before some work and 8 after it, (5, 8) asks about
// tasks 5, 6 and 7, those started in between.
bool Scheduler::IsAnyRunning(std::uint64_t firstId, std::uint64_t endId) {
    return std::ranges::any_of(
        tasks, [=](const auto& task) { return task->id >= firstId && task->id < endId && task->IsRunning(); });
}

void Scheduler::Adopt(std::shared_ptr<TaskState> task, std::coroutine_handle<> coroutine) {
    task->id = nextId++;
    task->coroutine = coroutine;
    tasks.push_back(std::move(task));
}

Wait NextFrame() {
    return {[frame = Time::Frame()] { return Time::Frame() > frame; }};
}

Wait EndOfFrame() {
    // The condition always holds; the phase alone does the waiting.
    return {[] { return true; }, TaskPhase::EndOfFrame};
}

Wait Seconds(float seconds) {
    return WaitOnClock(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOnClock(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

Task<bool> UntilOrTimeout(std::function<bool()> condition, float realSeconds) {
    const double end = Time::RealNow() + realSeconds - CLOCK_TOLERANCE;
    // The condition is asked before the clock, so one that comes true in the very frame of the
    // timeout still counts.
    while (!condition()) {
        if (Time::RealNow() >= end) co_return false;
        co_await NextFrame();
    }
    co_return true;
}
