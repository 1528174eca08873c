/*
 * Checks how an AudioSource starts, pauses, replays and ends its voices, and how the clip cache
 * shares what it loads. The app is headless and opens no device, so a voice ends once enough
 * frames have run to cover its clip. Two views of the same state are compared: the source's
 * IsPlaying speaks only for its own clip, while the service's VoiceCount also includes one-shots.
 * Sources reach the service through the app, so a voice left behind by a source shows up in that
 * count.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestApp.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// The time one test frame advances. The expected positions and end frames below depend on it
// matching the step RunFrames uses.
constexpr float FRAME = 1.0f / 45.0f;

// A headless app with one object "Speaker" carrying a source; clips are silent stand-ins
// of known length, so the clock alone decides.
struct Speaker {
    // Has to be built before the source reference below, whose initialiser looks up the object
    // that this setup callback creates.
    std::unique_ptr<engine::App> app = test::MakeApp([](engine::Scene& s) { s.CreateObject("Speaker").AddComponent<AudioSource>(); });
    AudioSource& source = *engine::GameObject::Find("Speaker")->GetComponent<AudioSource>();
    void Frames(int n) { test::RunFrames(*app, n); }
    // Rounds up to the first frame at which the time is covered: 0.5 s is 22.5 frames, so 23.
    // After 22 frames (0.489 s) a clip is still playing, after 23 (0.511 s) it is over, which is
    // why tests check one frame before the end and then the end itself.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / FRAME)); }
};

} // namespace

TEST(AudioSource, PlaysForTheClipsLengthThenStops) {
    Speaker s;
    s.source.SetClip(AudioClip::Silent("Sounds/test", 0.5f));
    EXPECT_FALSE(s.source.IsPlaying());
    s.source.Play();
    EXPECT_TRUE(s.source.IsPlaying()) << "playing at once, in the frame it was asked";
    s.Frames(Speaker::FramesFor(0.5f) - 1);
    EXPECT_TRUE(s.source.IsPlaying());
    EXPECT_NEAR(s.source.Time(), (Speaker::FramesFor(0.5f) - 1) * FRAME, 1e-4);
    s.Frames(1);
    EXPECT_FALSE(s.source.IsPlaying());
    // A finished voice is removed from the service, not merely marked as stopped.
    EXPECT_EQ(s.app->Audio().VoiceCount(), 0u);
}

TEST(AudioSource, LoopPlaysUntilStoppedAndPlayRestartsFromTheStart) {
    Speaker s;
    s.source.SetClip(AudioClip::Silent("Sounds/loop", 0.2f));
    s.source.SetLoop(true);
    s.source.Play();
    // 60 frames are 1.33 s, more than six passes of the 0.2 s clip. Without wrapping, Time would
    // report 1.33 instead of about 0.13.
    s.Frames(60);
    EXPECT_TRUE(s.source.IsPlaying());
    EXPECT_LT(s.source.Time(), 0.2f) << "position wraps with the loop";
    s.source.Stop();
    EXPECT_FALSE(s.source.IsPlaying());
    // Stop then Play: from the beginning, as the music does after a pause.
    s.source.SetLoop(false);
    s.source.SetClip(AudioClip::Silent("Sounds/long", 5.0f));
    s.source.Play();
    s.Frames(20);
    // Replays while the first voice is 20 frames in. No frame runs before the check, so the
    // position must be exactly zero, and the old voice must already be gone.
    s.source.Play();
    EXPECT_FLOAT_EQ(s.source.Time(), 0.0f);
    EXPECT_EQ(s.app->Audio().VoiceCount(), 1u) << "a replay does not leave the old voice running";
}

TEST(AudioSource, PauseFreezesThePositionAndUnPauseResumes) {
    Speaker s;
    s.source.SetClip(AudioClip::Silent("Sounds/test", 1.0f));
    s.source.Play();
    s.Frames(10);
    s.source.Pause();
    const float at = s.source.Time();
    // 100 frames are about 2.2 s, longer than the whole clip, so a pause that let the clock run on
    // would end the voice here.
    s.Frames(100);
    EXPECT_FALSE(s.source.IsPlaying());
    EXPECT_FLOAT_EQ(s.source.Time(), at);
    s.source.UnPause();
    EXPECT_TRUE(s.source.IsPlaying());
    // Only frames spent playing count: 10 before the pause and 35 now make the 45 that a clip of 1
    // s needs.
    s.Frames(Speaker::FramesFor(1.0f) - 10);
    EXPECT_FALSE(s.source.IsPlaying());
}

TEST(AudioSource, SoundRunsInRealTimeWhateverTheTimeScale) {
    Speaker s;
    s.source.SetClip(AudioClip::Silent("Sounds/test", 0.5f));
    s.source.Play();
    // Stops scaled game time altogether, so the voice can only reach its end if it advances by
    // unscaled time.
    engine::Time::SetTimeScale(0.0f); // the game's pause
    s.Frames(Speaker::FramesFor(0.5f));
    EXPECT_FALSE(s.source.IsPlaying());
}

TEST(AudioSource, PitchChangesHowLongAClipPlays) {
    struct Case { float pitch; float seconds; };
    // Playing time is the clip's length divided by the pitch: 1 s at pitch 2 ends after 0.5 s (23
    // frames), at pitch 0.5 after 2 s (90 frames).
    for (const Case c : {Case{2.0f, 0.5f}, Case{0.5f, 2.0f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.pitch);
        Speaker s;
        s.source.SetClip(AudioClip::Silent("Sounds/test", 1.0f));
        s.source.SetPitch(c.pitch);
        s.source.Play();
        s.Frames(Speaker::FramesFor(c.seconds) - 1);
        EXPECT_TRUE(s.source.IsPlaying());
        s.Frames(1);
        EXPECT_FALSE(s.source.IsPlaying());
    }
}

TEST(AudioSource, DisablingDeactivatingOrDestroyingStopsEverything) {
    enum class EHow { Disable, Deactivate, Destroy };
    for (EHow how : {EHow::Disable, EHow::Deactivate, EHow::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        Speaker s;
        s.source.SetClip(AudioClip::Silent("Sounds/music", 10.0f));
        s.source.SetLoop(true);
        s.source.Play();
        // The one-shot matters here: stopping only the source's own clip would leave one voice in
        // the count. Both clips last 10 s, so neither can end by itself in the single frame that
        // follows.
        s.source.PlayOneShot(AudioClip::Silent("Sounds/shot", 10.0f));
        ASSERT_EQ(s.app->Audio().VoiceCount(), 2u);
        if (how == EHow::Disable) s.source.SetEnabled(false);
        if (how == EHow::Deactivate) s.source.GetGameObject().SetActive(false);
        if (how == EHow::Destroy) engine::Destroy(s.source.GetGameObject());
        // The count is read after a frame, and through the app rather than the source, because in
        // the Destroy case the source's object may no longer exist.
        s.Frames(1);
        EXPECT_EQ(s.app->Audio().VoiceCount(), 0u);
    }
}

TEST(AudioSource, NothingPlaysWhileDisabledOrWithoutAClip) {
    Speaker s;
    s.source.Play();
    EXPECT_FALSE(s.source.IsPlaying());
    s.source.SetClip(AudioClip::Silent("Sounds/test", 1.0f));
    s.source.SetEnabled(false);
    s.source.Play();
    // A disabled source has to refuse one-shots as well as its own clip, even though the clip
    // handed over is valid.
    s.source.PlayOneShot(s.source.Clip());
    EXPECT_FALSE(s.source.IsPlaying());
    EXPECT_EQ(s.app->Audio().VoiceCount(), 0u);
    s.source.SetEnabled(true);
    s.source.Play();
    EXPECT_TRUE(s.source.IsPlaying());
}

TEST(AudioSource, OneShotsOverlapAndLeaveTheClipAlone) {
    Speaker s;
    const auto shot = AudioClip::Silent("Sounds/shot", 0.3f);
    s.source.PlayOneShot(shot, 0.5f);
    s.source.PlayOneShot(shot, 0.5f);
    EXPECT_FALSE(s.source.IsPlaying()) << "one-shots are not the source's clip";
    EXPECT_EQ(s.app->Audio().VoiceCount(), 2u);
    // A null clip is ignored: no voice is added and the two running ones are left alone.
    s.source.PlayOneShot(nullptr);
    EXPECT_EQ(s.app->Audio().VoiceCount(), 2u);
    s.Frames(Speaker::FramesFor(0.3f));
    EXPECT_EQ(s.app->Audio().VoiceCount(), 0u);
    // A copy of the object keeps the settings, not the playback.
    s.source.SetClip(shot);
    s.source.SetVolume(0.25f);
    // The original is playing when it is copied, so a copy that took over the voice along with the
    // settings would be caught below.
    s.source.Play();
    auto& copy = engine::Instantiate(s.source.GetGameObject());
    const AudioSource* copied = copy.GetComponent<AudioSource>();
    EXPECT_EQ(copied->Clip(), shot);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.25f);
    EXPECT_FALSE(copied->IsPlaying());
}

TEST(AudioClipCache, LoadsGeneratedSoundsOnceAndMissingOnesQuietly) {
    auto app = test::MakeApp();
    AudioSystem& audio = app->Audio();
    EXPECT_FALSE(audio.HasDevice()) << "headless runs open no device";
    const auto hit = audio.LoadClip("Sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_GT(hit->Length(), 0.05f);
    EXPECT_TRUE(hit->Samples().empty()) << "no device, no samples: only the length";
    EXPECT_EQ(audio.LoadClip("Sounds/hit"), hit);
    EXPECT_EQ(audio.Clips().AtPitch(hit, 1.0f), hit);
    // Both pitches come to 200 hundredths and so must yield the very same clip object, which keeps
    // slightly varying pitches from filling the cache with copies.
    EXPECT_EQ(audio.Clips().AtPitch(hit, 2.0f), audio.Clips().AtPitch(hit, 2.001f)) << "one copy per hundredth";
    EXPECT_FLOAT_EQ(audio.Clips().AtPitch(hit, 2.0f)->Length(), hit->Length() / 2.0f);

    int warnings = 0;
    // The listener refers to the local counter, so it is replaced before the test returns.
    engine::Log::SetListener([&](engine::ELogLevel l, std::string_view) { warnings += l == engine::ELogLevel::Warning; });
    // A failed lookup is remembered too: five requests for this name give one warning, and the
    // path with ".." below gives the second.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(audio.LoadClip("Sounds/no_such_sound"), nullptr);
    EXPECT_EQ(audio.LoadClip("../Sounds/hit"), nullptr);
    engine::Log::SetListener({});
    EXPECT_EQ(warnings, 2) << "one line per missing name, however often it is asked for";
}
