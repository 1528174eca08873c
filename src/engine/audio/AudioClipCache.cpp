/*
 * Serves clips by name and by pitch from maps, loading or resampling only when an entry is absent,
 * and remembers failed names until Reset, so neither the search nor the load is repeated for them.
 */
#include "engine/audio/AudioClipCache.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

AudioClipPtr AudioClipCache::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (missing_.contains(name)) return nullptr;
    const auto path = Resources::Find(name, {".ogg", ".wav"});
    AudioClipPtr clip = path.empty() ? nullptr : AudioClip::Load(path, std::string(name), format_);
    if (!clip) {
        // The game asks again for every shot; one line per name is enough.
        if (path.empty()) Log::Warning("no sound resource '", name, "'");
        missing_.emplace(name);
        return nullptr;
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

AudioClipPtr AudioClipCache::AtPitch(const AudioClipPtr& clip, float pitch) {
    if (!clip) return nullptr;
    // Pitch is rounded to a hundredth, so close values share one copy: 1.004 gives key 100 and
    // returns the clip itself, while 1.257 gives 126 and a copy at 1.26.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    if (key == 100) return clip;
    auto& slot = pitched_[{clip.get(), key}];
    if (!slot.clip) slot = {clip, clip->Pitched(static_cast<float>(key) / 100.0f, format_)};
    return slot.clip;
}

void AudioClipCache::Reset(AudioFormat format) {
    format_ = format;
    clips_.clear();
    pitched_.clear();
    missing_.clear();
}

} // namespace engine
