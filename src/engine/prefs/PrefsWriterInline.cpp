// The web build's PrefsWriter. A page runs on one thread, so each frame's changes are
// committed as the frame ends, and every commit is handed to the browser's storage at once:
// a reload loses nothing that was committed.
#ifdef __EMSCRIPTEN__

#include "engine/prefs/PrefsWriter.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/os/BrowserFiles.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {

// `queue` holds at most one batch: the changes a failed commit left, with newer ones after them.
PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> db, int checkpointPages)
    : db(std::move(db)), checkpointPages(checkpointPages) {}

PrefsWriter::~PrefsWriter() {
    std::unique_lock lock(mutex, std::defer_lock);
    if (!queue.empty() && !queue.front().empty()) Attempt(queue.front(), queuedGeneration, lock);
    if (!queue.empty() && !queue.front().empty())
        Log::Error("prefs: ", queue.front().size(), " changes are lost, the file refused them until closing: ",
                   db->LastError());
    db.reset();
    BrowserFiles::Persist();
}

PrefsChanges PrefsWriter::Submit(PrefsChanges&& changes, std::uint64_t generation) {
    if (queue.empty()) queue.emplace_back();
    PrefsChanges& batch = queue.front();
    batch.insert(batch.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
    changes.clear();
    CoalesceChanges(batch);
    queuedGeneration = generation;
    std::unique_lock lock(mutex, std::defer_lock);
    Attempt(batch, generation, lock);
    return std::move(changes);
}

bool PrefsWriter::WaitFor(std::uint64_t generation) {
    if (Committed() >= generation) return true;
    std::unique_lock lock(mutex, std::defer_lock);
    if (!queue.empty()) Attempt(queue.front(), queuedGeneration, lock);
    return Committed() >= generation;
}

void PrefsWriter::Attempt(PrefsChanges& batch, std::uint64_t generation, std::unique_lock<std::mutex>&) {
    if (batch.empty()) {
        committed.store(generation, std::memory_order_release);
        return;
    }
    const bool ok = db->Apply(batch);
    const std::size_t count = batch.size();
    if (ok) batch.clear();
    ++attempts;
    attemptedGeneration = generation;
    if (ok) committed.store(generation, std::memory_order_release);
    const bool wasFailing = failing;
    failing = !ok;
    failingNow.store(!ok, std::memory_order_release);

    // One line per outage, not one per frame while the storage is full.
    if (!ok && !wasFailing) Log::Error("prefs: cannot save ", count, " changes (", db->LastError(), "); will retry");
    if (ok && wasFailing) Log::Info("prefs: saving works again");
    if (ok && db->WalPages() >= checkpointPages && !db->Checkpoint())
        Log::Warning("prefs: checkpoint failed: ", db->LastError());
    if (ok) BrowserFiles::Persist();
}

} // namespace engine

#endif // __EMSCRIPTEN__
