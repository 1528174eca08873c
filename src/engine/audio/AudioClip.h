#pragma once
/// A sound loaded from a WAV or OGG file. With an audio device the clip holds its samples
/// in the device's format; without one it holds only its length, which is all the game's
/// logic ("is it still playing?") needs.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The format clips are converted to; `open` is false when there is no device.
struct AudioFormat {
    bool open = false;     ///< a device is playing; clips carry samples
    int frequency = 44100; ///< frames per second
    int channels = 2;      ///< interleaved 16-bit channels
};

class AudioClip;
/// Shared ownership of a clip; a source keeps its clip alive while it plays.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// One sound: name, length and, with a device, its 16-bit samples.
class AudioClip {
public:
    /// The largest sound file read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 32u << 20;

    /// Loads `path` for `format`; nullptr with one log line when it is unreadable or broken.
    static AudioClipPtr Load(const std::filesystem::path& path, std::string name, const AudioFormat& format);
    /// A clip of `seconds` of silence, without samples (for tests and silent stand-ins).
    static AudioClipPtr Silent(std::string name, float seconds);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// The resource name it was loaded as ("Sounds/shoot").
    const std::string& Name() const { return name_; }
    /// Length in seconds at its own rate.
    float Length() const { return length_; }
    /// The pitch it was resampled to (1 for a loaded clip).
    float Pitch() const { return pitch_; }
    /// Interleaved samples in the device format (empty without a device).
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    /// The mixer's view of the samples, or nullptr without a device.
    Mix_Chunk* Chunk() const { return chunk_; }

    /// This clip played `pitch` times faster (and higher): resampled once, so the mixer,
    /// which has no pitch control, simply plays the result. Pitch is clamped to 0.25–4.
    AudioClipPtr Pitched(float pitch, const AudioFormat& format) const;

private:
    AudioClip() = default;
    void MakeChunk();

    std::string name_;
    float length_ = 0.0f;
    float pitch_ = 1.0f;
    int channels_ = 0;
    std::vector<std::int16_t> samples_;
    Mix_Chunk* chunk_ = nullptr;
};

} // namespace engine
