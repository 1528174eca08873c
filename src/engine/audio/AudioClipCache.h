#pragma once
/// Clips by resource name and pitch, loaded once and shared.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Loads clips from the resource folders ("Sounds/shoot" → Sounds/shoot.ogg or .wav) and
/// keeps them, and every pitched copy, for reuse.
class AudioClipCache {
public:
    /// Clips are made for `format` (the device's, or a closed one).
    explicit AudioClipCache(AudioFormat format = {}) : format_(format) {}

    /// The clip of resource `name`, or nullptr when there is none (logged once per name).
    AudioClipPtr Get(std::string_view name);
    /// `clip` at `pitch`: the clip itself at 1, else a resampled copy made once per
    /// hundredth of pitch.
    AudioClipPtr AtPitch(const AudioClipPtr& clip, float pitch);
    /// Drops every clip (sources that play one keep it alive) and switches format.
    void Reset(AudioFormat format);
    /// Number of clips held, pitched copies included.
    size_t Size() const { return clips_.size() + pitched_.size(); }
    /// The format clips are made for.
    const AudioFormat& Format() const { return format_; }

private:
    AudioFormat format_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    // Keyed by the source's address; the entry keeps the source alive so the address
    // cannot be reused by another clip while the entry exists.
    struct Pitched {
        AudioClipPtr source;
        AudioClipPtr clip;
    };
    std::map<std::pair<const AudioClip*, int>, Pitched> pitched_;
    std::set<std::string, std::less<>> missing_;
};

} // namespace engine
