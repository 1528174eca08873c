#pragma once
/// The thread that owns the preference file: it commits what the frames queued and
/// checkpoints the log, so the frame thread never waits on the disk.

#include "engine/prefs/PrefsChange.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class PrefsDatabase;

/// Owns an open PrefsDatabase and the thread that writes to it.
class PrefsWriter {
public:
    /// Starts the thread; it checkpoints whenever the log holds `checkpointPages` pages or more.
    PrefsWriter(std::unique_ptr<PrefsDatabase> db, int checkpointPages);
    /// Makes one last attempt at anything queued, then stops the thread and closes the file.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Queues `changes` as `generation` (which only grows); returns an empty vector whose storage can be reused.
    PrefsChanges Submit(PrefsChanges&& changes, std::uint64_t generation);
    /// Waits until `generation` is committed or an attempt at it failed; true if committed.
    bool WaitFor(std::uint64_t generation);
    /// The newest generation whose changes are committed to the file.
    std::uint64_t Committed() const { return committed.load(std::memory_order_acquire); }
    /// True from a failed commit until the next one succeeds.
    bool Failing() const { return failingNow.load(std::memory_order_acquire); }

private:
    void Run();
    void Attempt(PrefsChanges& batch, std::uint64_t generation, std::unique_lock<std::mutex>& lock);

    std::unique_ptr<PrefsDatabase> db;
    int checkpointPages = 0;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<PrefsChanges> queue;   // whole frames, oldest first
    std::vector<PrefsChanges> spares;  // emptied frame vectors, handed back to Submit
    std::uint64_t queuedGeneration = 0;
    std::uint64_t attemptedGeneration = 0;
    std::uint64_t attempts = 0;
    std::atomic<std::uint64_t> committed{0};
    std::atomic<bool> failingNow{false};
    bool retryWanted = false;
    bool stopping = false;
    bool failing = false;
    std::thread thread;
};

} // namespace engine
