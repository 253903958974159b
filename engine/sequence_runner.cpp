/*
 * Keeps started sequences in start order and steps them once per phase. A task goes from Start
 * into the list and, once its sequence is done, to the spare list for reuse. A sequence being
 * stepped may stop itself or others, so ending a task and removing it are separate: nothing leaves
 * the list while ResumeAll walks it, and the sweep after the walk takes out what ended.
 */
#include "engine/sequence_runner.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
    SequenceHandle handle{nextId_++};
    // Already finished in its first run: the handle gets an id but no task, so IsRunning gives
    // false.
    if (sequence.done()) return handle;
    std::unique_ptr<Task> task;
    if (spare_.empty()) {
        task = std::make_unique<Task>();
    } else {
        task = std::move(spare_.back());
        spare_.pop_back();
    }
    *task = {.id = handle.id, .owner = owner, .sequence = std::move(sequence), .counted = owner != nullptr};
    if (owner) ++owner->sequences_;
    tasks_.push_back(std::move(task));
    return handle;
}

void SequenceRunner::Stop(SequenceHandle handle) {
    if (Task* task = Find(handle)) End(*task);
    RemoveEnded();
}

void SequenceRunner::StopAll(const Component* owner) {
    for (auto& task : tasks_) {
        if (task->owner == owner) End(*task);
    }
    RemoveEnded();
}

void SequenceRunner::StopEverything() {
    for (auto& task : tasks_) End(*task);
    RemoveEnded();
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    const Task* task = Find(handle);
    return task && !task->stopRequested && !task->sequence.done();
}

void SequenceRunner::ResumeAll() {
    resuming_ = true;
    // Sequences started during this phase have already run to their first wait; they are polled too.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        // Start may grow the list during Step; the task itself lies on the heap, so this reference
        // holds.
        Task& task = *tasks_[i];
        if (task.stopRequested || task.sequence.done()) continue;
        task.running = true;
        task.sequence.Step();
        task.running = false;
        if (task.stopRequested) task.sequence.Reset();
        if (task.sequence.done()) Uncount(task);
    }
    resuming_ = false;
    RemoveEnded();
}

SequenceRunner::Task* SequenceRunner::Find(SequenceHandle handle) const {
    for (const auto& task : tasks_) {
        if (task->id == handle.id) return task.get();
    }
    return nullptr;
}

void SequenceRunner::End(Task& task) {
    // A sequence cannot destroy its own frame while it runs; it ends when it next gives way.
    task.stopRequested = true;
    if (!task.running) task.sequence.Reset();
    Uncount(task);
}

void SequenceRunner::Uncount(Task& task) {
    // One task can come here from both End and ResumeAll; the flag makes the owner's count drop
    // once.
    if (!task.counted) return;
    task.counted = false;
    --task.owner->sequences_;
}

void SequenceRunner::RemoveEnded() {
    if (resuming_) return;
    size_t kept = 0;
    for (std::unique_ptr<Task>& task : tasks_) {
        if (!task->running && task->sequence.done()) {
            task->sequence.Reset();  // its frame goes back to the pool now
            spare_.push_back(std::move(task));
        } else {
            tasks_[kept++] = std::move(task);
        }
    }
    // Kept tasks have moved to the front in order: of three with the second ended, the third takes
    // slot 1 and two remain.
    tasks_.resize(kept);
}

}  // namespace engine
