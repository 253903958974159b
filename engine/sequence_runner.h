#pragma once
// The scene's running sequences, each owned by a component; resumed together in the sequence phase.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sequence.h"

namespace engine {

class Component;

// Names one started sequence; the empty handle names none.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

class SequenceRunner {
  public:
    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Takes a sequence that has already run to its first wait (or to its end).
    SequenceHandle Start(Component* owner, Sequence sequence);
    // Ends the sequence; if it is the one running, at its next wait.
    void Stop(SequenceHandle handle);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(SequenceHandle handle) const;
    // The sequence phase: resumes every sequence whose wait is over, in start order.
    void ResumeAll();
    size_t size() const { return tasks_.size(); }

  private:
    struct Task {
        uint64_t id = 0;
        Component* owner = nullptr;
        Sequence sequence;
        bool running = false;
        bool stopRequested = false;
        bool counted = false;  // in its owner's count of running sequences
    };

    Task* Find(SequenceHandle handle) const;
    void End(Task& task);
    // The task no longer counts as its owner's (ended or done).
    static void Uncount(Task& task);
    void RemoveEnded();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<Task>> spare_;  // ended tasks, reused by Start
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
