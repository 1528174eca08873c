// The page has no threads: its writer is engine/prefs/PrefsWriterInline.cpp.
#ifndef __EMSCRIPTEN__

#include "engine/prefs/PrefsWriter.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

#include <iterator>

namespace engine {
namespace {

// Emptied frame vectors kept for reuse; a couple cover a writer that is a frame behind.
constexpr std::size_t kMaxSpares = 4;

void Append(PrefsChanges& to, PrefsChanges& from) {
    if (to.empty()) {
        to.swap(from);
        return;
    }
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

} // namespace

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> db, int checkpointPages)
    : db(std::move(db)), checkpointPages(checkpointPages) {
    thread = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

PrefsChanges PrefsWriter::Submit(PrefsChanges&& changes, std::uint64_t generation) {
    PrefsChanges reuse;
    {
        // Constant work under the lock, however far behind the writer is: the frame's
        // vector is queued whole and an emptied one from an earlier frame comes back.
        std::lock_guard lock(mutex);
        queue.push_back(std::move(changes));
        queuedGeneration = generation;
        if (!spares.empty()) {
            reuse = std::move(spares.back());
            spares.pop_back();
        }
    }
    wake.notify_one();
    return reuse;
}

bool PrefsWriter::WaitFor(std::uint64_t generation) {
    std::unique_lock lock(mutex);
    if (Committed() >= generation) return true;
    std::uint64_t before = attempts;
    retryWanted = true;
    wake.notify_one();
    done.wait(lock, [&] {
        return Committed() >= generation || (attempts > before && attemptedGeneration >= generation);
    });
    return Committed() >= generation;
}

void PrefsWriter::Run() {
    // A batch that failed stays here and is tried again, with newer changes after it.
    PrefsChanges batch;
    std::uint64_t batchGeneration = 0;
    std::vector<PrefsChanges> frames;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || retryWanted || !queue.empty(); });
        retryWanted = false;
        if (!queue.empty()) {
            frames.swap(queue);
            batchGeneration = queuedGeneration;
            lock.unlock();
            for (PrefsChanges& frame : frames) Append(batch, frame);
            // Only the newest value of each key is written, so a writer that fell behind
            // (a slow disk, a long lock) catches up instead of falling further back.
            CoalesceChanges(batch);
            lock.lock();
            for (PrefsChanges& frame : frames)
                if (spares.size() < kMaxSpares && frame.capacity() > 0) spares.push_back(std::move(frame));
            frames.clear();
        }
        bool last = stopping;
        if (!batch.empty()) Attempt(batch, batchGeneration, lock);
        if (last) break;
    }
    lock.unlock();
    if (!batch.empty())
        Log::Error("prefs: ", batch.size(), " changes are lost, the file refused them until closing: ",
                   db->LastError());
    // Closing here keeps the final checkpoint off the thread that quits the game.
    db.reset();
}

void PrefsWriter::Attempt(PrefsChanges& batch, std::uint64_t generation, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    bool ok = db->Apply(batch);
    std::size_t count = batch.size();
    if (ok) batch.clear();
    lock.lock();
    ++attempts;
    attemptedGeneration = generation;
    if (ok) committed.store(generation, std::memory_order_release);
    bool wasFailing = failing;
    failing = !ok;
    failingNow.store(!ok, std::memory_order_release);
    done.notify_all();
    lock.unlock();

    // One line per outage, not one per frame while the disk is full.
    if (!ok && !wasFailing) Log::Error("prefs: cannot save ", count, " changes (", db->LastError(), "); will retry");
    if (ok && wasFailing) Log::Info("prefs: saving works again");
    if (ok && db->WalPages() >= checkpointPages && !db->Checkpoint())
        Log::Warning("prefs: checkpoint failed: ", db->LastError());
    lock.lock();
}

} // namespace engine

#endif // __EMSCRIPTEN__
