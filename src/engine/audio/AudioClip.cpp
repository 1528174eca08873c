#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"

namespace engine {
namespace {

std::vector<std::uint8_t> ReadCapped(const std::filesystem::path& path, std::string& error) {
    AssetBytes read = AssetReader::Read(path.string(), AudioClip::MAX_FILE_BYTES);
    if (!read.Ok()) {
        error = !AssetReader::Exists(path.string()) ? "no such file"
                : read.tooLarge                     ? "larger than " + std::to_string(AudioClip::MAX_FILE_BYTES) + " bytes"
                                                    : read.error;
        return {};
    }
    return {read.bytes.begin(), read.bytes.end()};
}

std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Length of an Ogg Vorbis file without decoding it: the rate is in the identification
// header, the total frame count is the granule position of the last page.
float OggLength(const std::vector<std::uint8_t>& b, std::string& error) {
    static const std::uint8_t ident[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto it = std::search(b.begin(), b.end(), std::begin(ident), std::end(ident));
    if (it == b.end() || b.end() - it < 16) {
        error = "not an Ogg Vorbis stream";
        return 0.0f;
    }
    const std::uint32_t rate = Le32(&*(it + 12));
    for (size_t pos = b.size() >= 27 ? b.size() - 27 : 0;; --pos) {
        if (b.size() >= 27 && std::memcmp(&b[pos], "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[pos + 6 + static_cast<size_t>(i)];
            if (rate == 0 || granule == ~std::uint64_t{0}) break;
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
        if (pos == 0) break;
    }
    error = "Ogg stream has no usable last page";
    return 0.0f;
}

// The length of a plain PCM (or float) WAV file read from its chunk headers alone, a few
// bytes, where SDL would load and copy every sample; nothing for anything else (compressed
// WAV, a broken header, another format), which goes the long way with its error messages.
std::optional<float> PcmWavLength(const std::filesystem::path& path) {
    SDL_RWops* in = AssetReader::Open(path.string());
    if (!in) return std::nullopt;
    const Sint64 fileSize = SDL_RWsize(in);
    // Reads exactly `n` bytes at the stream's position.
    const auto read = [in](void* into, size_t n) { return SDL_RWread(in, into, 1, n) == n; };
    const std::uint64_t size = fileSize > 0 ? static_cast<std::uint64_t>(fileSize) : 0;
    std::uint8_t head[12];
    if (size > AudioClip::MAX_FILE_BYTES || !read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        SDL_RWclose(in);
        return std::nullopt;
    }
    std::uint16_t formatTag = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::optional<std::uint64_t> dataBytes;
    std::uint64_t at = 12;
    bool broken = false;
    while (at + 8 <= size && (!dataBytes || rate == 0)) {
        std::uint8_t chunk[8];
        if (SDL_RWseek(in, static_cast<Sint64>(at), RW_SEEK_SET) < 0 || !read(chunk, 8)) { broken = true; break; }
        const std::uint32_t length = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::uint8_t fmt[16];
            if (length < 16 || !read(fmt, 16)) { broken = true; break; }
            formatTag = static_cast<std::uint16_t>(fmt[0] | fmt[1] << 8);
            rate = Le32(fmt + 4);
            blockAlign = static_cast<std::uint16_t>(fmt[12] | fmt[13] << 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = std::min<std::uint64_t>(length, size - (at + 8)); // a cut file plays what it has
        }
        at += 8 + std::uint64_t{length} + (length & 1u);
    }
    SDL_RWclose(in);
    if (broken) return std::nullopt;
    const bool pcm = formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE;
    if (!pcm || !dataBytes || rate == 0 || blockAlign == 0) return std::nullopt;
    return static_cast<float>(*dataBytes / blockAlign) / static_cast<float>(rate);
}

// Without a device SDL can still parse a WAV header, which gives the length.
float WavLength(const std::vector<std::uint8_t>& b, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1, &spec, &buf, &len)) {
        error = SDL_GetError();
        return 0.0f;
    }
    SDL_FreeWAV(buf);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "WAV has no usable format";
        return 0.0f;
    }
    return static_cast<float>(len / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
}

bool IsOgg(const std::vector<std::uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

} // namespace

AudioClipPtr AudioClip::Load(const std::filesystem::path& path, std::string name, const AudioFormat& format) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = format.channels;
    // Without a device only the length is wanted.
    if (!format.open)
        if (const auto length = PcmWavLength(path)) {
            clip->length_ = *length;
            return clip;
        }
    std::string error;
    const auto bytes = ReadCapped(path, error);
    if (error.empty() && format.open) {
        // The mixer converts to the device format; we keep our own copy so pitch can be
        // resampled from it.
        Mix_Chunk* loaded = MixerLibrary::Get()->loadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!loaded) {
            error = Mix_GetError();
        } else {
            clip->samples_.resize(loaded->alen / sizeof(std::int16_t));
            std::memcpy(clip->samples_.data(), loaded->abuf, clip->samples_.size() * sizeof(std::int16_t));
            MixerLibrary::Get()->freeChunk(loaded);
            const size_t frames = clip->samples_.size() / static_cast<size_t>(std::max(1, format.channels));
            clip->length_ = static_cast<float>(frames) / static_cast<float>(format.frequency);
            clip->MakeChunk();
        }
    } else if (error.empty()) {
        clip->length_ = IsOgg(bytes) ? OggLength(bytes, error) : WavLength(bytes, error);
    }
    if (!error.empty()) {
        Log::Warning("cannot load sound ", path.string(), ": ", error);
        return nullptr;
    }
    return clip;
}

AudioClipPtr AudioClip::Silent(std::string name, float seconds) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->length_ = std::max(0.0f, seconds);
    return clip;
}

AudioClip::~AudioClip() {
    // Chunks made by Mix_QuickLoad_RAW borrow our samples; freeing one halts any channel
    // still playing it, so this must run before the samples go.
    if (chunk_) MixerLibrary::Get()->freeChunk(chunk_);
}

void AudioClip::MakeChunk() {
    if (samples_.empty()) return;
    chunk_ = MixerLibrary::Get()->quickLoadRaw(reinterpret_cast<Uint8*>(samples_.data()), static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
}

AudioClipPtr AudioClip::Pitched(float pitch, const AudioFormat& format) const {
    pitch = std::clamp(pitch, 0.25f, 4.0f);
    std::shared_ptr<AudioClip> out(new AudioClip());
    out->name_ = name_;
    out->pitch_ = pitch_ * pitch;
    out->channels_ = channels_;
    out->length_ = length_ / pitch;
    if (samples_.empty() || channels_ <= 0 || !format.open) return out;
    // Linear interpolation is plenty for short effects; they are already soft-filtered.
    const size_t ch = static_cast<size_t>(channels_);
    const size_t frames = samples_.size() / ch;
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    out->samples_.resize(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        const double src = static_cast<double>(i) * pitch;
        const size_t a = std::min(static_cast<size_t>(src), frames - 1);
        const size_t b = std::min(a + 1, frames - 1);
        const double t = src - static_cast<double>(a);
        for (size_t c = 0; c < ch; ++c) {
            const double v = samples_[a * ch + c] * (1.0 - t) + samples_[b * ch + c] * t;
            out->samples_[i * ch + c] = static_cast<std::int16_t>(std::lround(v));
        }
    }
    out->length_ = static_cast<float>(outFrames) / static_cast<float>(format.frequency);
    out->MakeChunk();
    return out;
}

} // namespace engine
