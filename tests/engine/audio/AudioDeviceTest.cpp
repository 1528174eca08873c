/*
 * Drives the sound service against SDL's dummy driver, against a driver name that cannot be
 * opened, and through the loss of a device in mid-play. The driver is picked through an
 * environment variable, so a DriverEnv has to exist before the AudioSystem that opens the device.
 * Where time matters, a Rig hooks the service into an app's engine, and running frames of 1/45 s
 * moves its voices forward. The tests compare what the service says about a voice with what
 * SDL_mixer is really playing, since the first must hold even without the second.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "support/TestApp.h"

using engine::AudioDef;
using engine::AudioSystem;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
struct DriverEnv {
    // Empty means the variable was not set at all, in which case the destructor unsets it rather
    // than leaving an empty value behind. The text is copied because the pointer from getenv may
    // not survive the setenv that follows.
    std::optional<std::string> old;
    explicit DriverEnv(const char* driver) {
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) old = v;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverEnv() {
        if (old) ::setenv("SDL_AUDIODRIVER", old->c_str(), 1);
        else ::unsetenv("SDL_AUDIODRIVER");
    }
};

struct WarningCounter {
    int warnings = 0;
    WarningCounter() {
        // The listener holds this object's address, so the destructor has to replace it before the
        // counter goes away. The comparison adds 1 for a warning and 0 for any other level.
        engine::Log::SetListener([this](engine::ELogLevel l, std::string_view) { warnings += l == engine::ELogLevel::Warning; });
    }
    ~WarningCounter() { engine::Log::SetListener({}); }
};

// A headless app whose frames also drive a sound service that may open a device.
struct Rig {
    std::unique_ptr<engine::App> app = test::MakeApp();
    // Must stay declared before the reference below: members are initialised in declaration order,
    // and the reference binds to what this pointer owns.
    std::unique_ptr<AudioSystem> owned;
    AudioSystem& audio;
    explicit Rig(const AudioDef& def) : owned(std::make_unique<AudioSystem>(def)), audio(*owned) {
        app->GetEngine().AddSystem(audio);
    }
    // The destructor body runs before the members are destroyed, so the engine lets go of the
    // service while both still exist.
    ~Rig() { app->GetEngine().RemoveSystem(audio); }
};

} // namespace

TEST(AudioDevice, DummyDriverMixesRealSamples) {
    DriverEnv env("dummy");
    Rig rig(AudioDef{.device = true});
    ASSERT_TRUE(rig.audio.HasDevice());
    const auto clip = rig.audio.LoadClip("Sounds/shoot");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->Chunk(), nullptr);
    // Samples holds one value per channel for each frame, so it is divided by the channel count
    // before the frequency turns frames into seconds.
    const size_t frames = clip->Samples().size() / static_cast<size_t>(rig.audio.Format().channels);
    EXPECT_NEAR(clip->Length(), static_cast<float>(frames) / static_cast<float>(rig.audio.Format().frequency), 1e-4);

    const auto high = rig.audio.Clips().AtPitch(clip, 2.0f);
    EXPECT_NEAR(static_cast<double>(high->Samples().size()), clip->Samples().size() / 2.0, 4.0);
    // Resampling takes every other frame at pitch 2: the samples must match the source's.
    const size_t ch = static_cast<size_t>(rig.audio.Format().channels);
    // Frame i of the copy is frame 2i of the source. With two channels, i = 97 compares value 194
    // of the copy with value 388 of the source. Only the first channel of every 97th frame is
    // looked at.
    for (size_t i = 0; i < high->Samples().size() / ch; i += 97) EXPECT_EQ(high->Samples()[i * ch], clip->Samples()[2 * i * ch]);

    const engine::VoiceId id = rig.audio.Play({.clip = clip, .volume = 0.5f});
    EXPECT_EQ(Mix_Playing(-1), 1) << "the voice went to a mixer channel";
    // Frames are 1/45 s long, so a clip of 0.25 s needs 11.25 of them, rounded up to 12. The extra
    // one leaves room for rounding at the end of the clip.
    test::RunFrames(*rig.app, static_cast<int>(std::ceil(clip->Length() * 45.0f)) + 1);
    EXPECT_FALSE(rig.audio.IsPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 0) << "a finished voice gives its channel back";
}

TEST(AudioDevice, MoreVoicesThanChannelsStillKeepTheirState) {
    DriverEnv env("dummy");
    AudioSystem audio(AudioDef{.device = true, .mixChannels = 2});
    ASSERT_TRUE(audio.HasDevice());
    const auto clip = audio.LoadClip("Sounds/hit");
    ASSERT_NE(clip, nullptr);
    std::vector<engine::VoiceId> ids;
    // Five voices share two mixer channels, so three of them are never heard at this point, yet
    // all five must report that they are playing.
    for (int i = 0; i < 5; ++i) ids.push_back(audio.Play({.clip = clip}));
    for (auto id : ids) EXPECT_TRUE(audio.IsPlaying(id));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(AudioDevice, NoDeviceMeansOneWarningAndASilentGame) {
    DriverEnv env("no_such_driver");
    WarningCounter log;
    Rig rig(AudioDef{.device = true});
    EXPECT_FALSE(rig.audio.HasDevice());
    EXPECT_EQ(log.warnings, 1);
    const auto clip = rig.audio.LoadClip("Sounds/win");
    ASSERT_NE(clip, nullptr);
    const auto id = rig.audio.Play({.clip = clip});
    EXPECT_TRUE(rig.audio.IsPlaying(id)) << "game logic still sees the sound play";
    test::RunFrames(*rig.app, static_cast<int>(std::ceil(clip->Length() * 45.0f)) + 1);
    EXPECT_FALSE(rig.audio.IsPlaying(id));
    // Loading, playing and running frames without a device must not add to the single warning
    // given at construction.
    EXPECT_EQ(log.warnings, 1);
}

TEST(AudioDevice, LosingTheDeviceKeepsTheGameGoing) {
    DriverEnv env("dummy");
    Rig rig(AudioDef{.device = true});
    ASSERT_TRUE(rig.audio.HasDevice());
    const auto music = rig.audio.LoadClip("Sounds/bgm");
    ASSERT_NE(music, nullptr);
    const auto id = rig.audio.Play({.clip = music, .loop = true});
    test::RunFrames(*rig.app, 5);
    // Created only now, so it counts just the warnings from losing the device. The second
    // LoseDevice call finds nothing left to lose and must stay silent.
    WarningCounter log;
    rig.audio.LoseDevice();
    rig.audio.LoseDevice();
    EXPECT_EQ(log.warnings, 1);
    EXPECT_FALSE(rig.audio.HasDevice());
    test::RunFrames(*rig.app, 5);
    EXPECT_TRUE(rig.audio.IsPlaying(id));
    // Five frames ran before the loss and five after it. A position of 10/45 s shows that the
    // voice neither restarted nor skipped when the clock took over from the device.
    EXPECT_NEAR(rig.audio.Position(id), 10.0f / 45.0f, 1e-3);
    // New clips now load without a device and new voices still run by the clock.
    const auto hit = rig.audio.LoadClip("Sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->Samples().empty());
    EXPECT_TRUE(rig.audio.IsPlaying(rig.audio.Play({.clip = hit})));
}
