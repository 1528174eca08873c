// The sound player: the cannon's frame counters, the per-name cap, the sound setting, the
// music across scene loads, and missing clips. Headless, so clips carry their lengths only
// and "playing" is the engine's clock-kept voice state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/SceneContract.h"
#include "game/presentation/AudioManager.h"
#include "game/progress/SavedKeys.h"
#include "support/TestApp.h"

namespace saved = game::saved;

using namespace engine;
using game::AudioManager;

namespace {

// Counts the one-shot objects named `name` under the manager that were not there at the
// last call (one-shots live for their clip's length, far longer than a frame).
struct ShotCounter {
    // Held as Ref, which gives null once its object is destroyed, so a later shot that happens to
    // reuse the same address still counts as new.
    std::vector<Ref<GameObject>> seen;
    int New(const AudioManager& m, const std::string& name) {
        int fresh = 0;
        GameObject& o = m.GetGameObject();
        for (int i = 0; i < o.ChildCount(); ++i) {
            GameObject& c = o.Child(i);
            // Children with another name are skipped without being recorded, so one counter can be
            // asked for several names in the same frame and none hides another.
            if (c.Name() != name) continue;
            bool known = false;
            for (const auto& r : seen) known = known || r.Get() == &c;
            if (!known) {
                seen.emplace_back(&c);
                ++fresh;
            }
        }
        return fresh;
    }
};

std::unique_ptr<App> AudioApp(int soundOn = 1) {
    return test::MakeApp([soundOn](Scene& s) {
        // Stored before the manager is added, so the manager finds the setting in place from its
        // creation on.
        PlayerPrefs::SetInt(saved::SOUND_ON.name, soundOn);
        s.CreateObject(game::contract::AUDIO_MANAGER_NAME).AddComponent<AudioManager>();
    });
}

} // namespace

TEST(AudioManagerTest, CannonCountersPlayOneShotPerRequestedFrame) {
    auto app = AudioApp();
    app->RunFrame();
    AudioManager& m = *AudioManager::Instance.Get();
    ShotCounter shots;

    // Two volleys in one frame: one "shoot"; then the counter runs down without sound.
    m.PlayShootEffect();
    m.squareEnterFrameCounter = 3;
    app->RunFrame();
    EXPECT_EQ(shots.New(m, "shoot"), 1);
    // The request was used up by the first frame. These three stay silent although the counter had
    // been raised to 3, so a count that is still running down does not repeat the sound.
    test::RunFrames(*app, 3);
    EXPECT_EQ(shots.New(m, "shoot"), 0);
    EXPECT_EQ(m.squareEnterFrameCounter, 0);

    // Volleys on three frames in a row: one "shoot" on each following update; the win
    // volley's counter is its own.
    for (int frame = 0; frame < 3; ++frame) {
        m.PlayShootEffect();
        m.PlayFireWorkSound();
        app->RunFrame();
        // Earlier shots may still be alive under the manager, but the counter has already recorded
        // them, so each pass sees just the one added in its own frame.
        EXPECT_EQ(shots.New(m, "shoot"), 1) << frame;
        EXPECT_EQ(shots.New(m, "gunfirework"), 1) << frame;
    }
}

TEST(AudioManagerTest, SoundPlayCapsOneNameAtTenCopiesAndRecoversAsTheyEnd) {
    auto app = AudioApp();
    app->RunFrame();
    AudioManager& m = *AudioManager::Instance.Get();
    ShotCounter shots;
    for (int i = 0; i < 12; ++i) m.SoundPlay("hit");
    EXPECT_EQ(shots.New(m, "SoundClip"), 10);
    // The entry stands one above the number of live copies: 11 with ten playing, and back to 1
    // below once they have ended. The two refused requests leave no trace in it.
    EXPECT_EQ(m.AudioDictionary["hit"], 11);

    test::RunFrames(*app, 90); // two seconds: every copy has ended
    EXPECT_EQ(m.AudioDictionary["hit"], 1);
    for (int i = 0; i < 12; ++i) m.SoundPlay("hit");
    // A full ten again: the ended copies no longer take up room under the cap.
    EXPECT_EQ(shots.New(m, "SoundClip"), 10);
}

TEST(AudioManagerTest, TheSoundSettingGatesMusicAndEffects) {
    struct Case { int soundOn; bool music; int shots; };
    for (const Case c : {Case{1, true, 1}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.soundOn);
        // Built anew for each case, so the manager starts under the setting being tested instead
        // of seeing it change midway.
        auto app = AudioApp(c.soundOn);
        app->RunFrame();
        AudioManager& m = *AudioManager::Instance.Get();
        // The music source exists with sound off as well; the setting decides whether it plays,
        // not whether it is there.
        ASSERT_TRUE(m.bgAudioSource);
        EXPECT_EQ(m.bgAudioSource->IsPlaying(), c.music);
        ShotCounter shots;
        m.PlayNormalSound(AudioManager::Sound_Upgrade);
        EXPECT_EQ(shots.New(m, "upgrade"), c.shots);
        // An explicit request for music obeys the setting too, so with sound off the source still
        // does not play.
        m.PlayBgSound(AudioManager::Sound_BGM);
        EXPECT_EQ(m.bgAudioSource->IsPlaying(), c.music);
    }
}

TEST(AudioManagerTest, StoppedMusicRestartsFromTheBeginning) {
    auto app = AudioApp();
    // 45 frames are about one second of engine time, hence a playback position above 0.9.
    test::RunFrames(*app, 45);
    AudioManager& m = *AudioManager::Instance.Get();
    EXPECT_GT(m.bgAudioSource->Time(), 0.9f);
    m.StopBgSound();
    EXPECT_FALSE(m.bgAudioSource->IsPlaying());
    app->RunFrame();
    m.PlayBgSound(AudioManager::Sound_BGM);
    EXPECT_TRUE(m.bgAudioSource->IsPlaying());
    // Resuming where it stopped would put the position near one second; a value this close to zero
    // shows a restart.
    EXPECT_LT(m.bgAudioSource->Time(), 0.05f);
}

TEST(AudioManagerTest, TheFirstManagerAndItsMusicSurviveASceneWithItsOwn) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    // Both scenes create a manager of their own, so loading the second one brings a rival that has
    // to give way to the first.
    for (const char* name : {"first", "second"})
        def.scenes.push_back({name, [](Scene& s) {
            s.CreateObject(game::contract::AUDIO_MANAGER_NAME).AddComponent<AudioManager>();
            s.CreateObject("Marker");
        }});
    App app(std::move(def));
    test::RunFrames(app, 10);
    AudioManager* first = AudioManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    // Taken before the load: music started again by the second scene would have had no more frames
    // to play than this and could not be past it.
    const float before = first->bgAudioSource->Time();

    SceneManager::LoadScene("second");
    test::RunFrames(app, 10);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "second");
    EXPECT_EQ(AudioManager::Instance.Get(), first);
    EXPECT_TRUE(first->bgAudioSource->IsPlaying());
    EXPECT_GT(first->bgAudioSource->Time(), before); // not restarted
    int managers = 0;
    // Checking Instance alone would miss a second manager still running beside the first, so the
    // active components are counted as well.
    Engine::Current().ForEachActiveComponent([&](Component& c) { managers += dynamic_cast<AudioManager*>(&c) != nullptr; });
    EXPECT_EQ(managers, 1);
}

TEST(AudioManagerTest, AMissingClipIsSilentWithOneLogLine) {
    auto app = AudioApp();
    app->RunFrame();
    int warnings = 0;
    // The listener holds `warnings` by reference, so it has to be removed before this test
    // returns; the empty listener set below does that.
    Log::SetListener([&](ELogLevel level, std::string_view line) {
        warnings += level == ELogLevel::Warning && line.find("no_such_clip") != std::string_view::npos;
    });
    AudioManager& m = *AudioManager::Instance.Get();
    ShotCounter shots;
    m.PlayNormalSound("no_such_clip");
    // The second request for the same name adds no further log line, so a missing clip asked for
    // over and over does not flood the log.
    m.PlayNormalSound("no_such_clip");
    app->RunFrame();
    Log::SetListener({});
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(shots.New(m, "no_such_clip"), 0);
}

TEST(AudioManagerTest, AOneShotPlaysTheNamedClipAtItsVolumeOrFull) {
    // The optional keeps "no volume given" apart from a volume of zero: the first plays at 1,
    // while an explicit 0 stays 0 and is not taken as unset.
    struct Case { std::optional<float> asked; float volume; };
    const Case cases[] = {{0.3f, 0.3f}, {0.6f, 0.6f}, {std::nullopt, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        auto app = AudioApp();
        app->RunFrame();
        AudioManager& m = *AudioManager::Instance.Get();
        if (c.asked) m.PlayNormalSound("hit", *c.asked);
        else m.PlayNormalSound("hit");
        ASSERT_TRUE(m.LastAudioSource);
        EXPECT_EQ(m.LastAudioSource->GetGameObject().Name(), "hit");
        EXPECT_FLOAT_EQ(m.LastAudioSource->Volume(), c.volume);
    }
}
