// Scene loads at the end of the frame, objects that survive them, the build list.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {
class Music : public Cloneable<Music, Behaviour> {
public:
    // Static, so the count can still be read after the components that raised it are gone.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};
} // namespace

TEST(SceneTest, LoadHappensAtEndOfFrameAndSurvivorsStay) {
    // The order of def.scenes gives the build index: splash is 0 and main is 1.
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scenes.push_back({"splash", [](Scene& s) {
                              GameObject& audio = s.CreateObject("AudioManager");
                              audio.AddComponent<Music>();
                              DontDestroyOnLoad(audio);
                              s.CreateObject("Logo").AddComponent<Music>();
                          }});
    def.scenes.push_back({"main", [](Scene& s) { s.CreateObject("GameManager"); }});
    App app(std::move(def));
    // The counter is static and keeps its value between tests, so it is set to zero before the
    // first load.
    Music::destroyed = 0;
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "splash");

    SceneManager::LoadScene("main");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "splash") << "not before the end of the frame";
    app.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "main");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_EQ(GameObject::Find("Logo"), nullptr);
    // Both objects carried a Music, but only the one on Logo was destroyed; AudioManager outlived
    // the load.
    EXPECT_EQ(Music::destroyed, 1);
    EXPECT_NE(GameObject::Find("AudioManager"), nullptr);
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);

    // Loading by index runs the splash builder again, which makes a second AudioManager beside the
    // survivor.
    SceneManager::LoadScene(0);
    app.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "splash");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 3u); // the survivor, a new one, Logo
    SceneManager::LoadScene("nowhere"); // logged, ignored
    app.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "splash");
}

TEST(RandomTest, RangesFollowTheGameRules) {
    RandomGenerator g(42);
    bool sawLow = false, sawHighInt = false;
    for (int i = 0; i < 20000; ++i) {
        // Integer ranges leave out the upper bound, so Range(1, 10) gives 1 to 9, while the float
        // range below may return its upper bound.
        const int v = g.Range(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 10);
        sawLow |= v == 1;
        sawHighInt |= v == 9;
        const float f = g.Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    // Both ends must turn up, otherwise a range that is too narrow would pass the bounds checks
    // above.
    EXPECT_TRUE(sawLow && sawHighInt);
    // Equal bounds are allowed and return that value, although an integer range of this kind is
    // empty.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(2.0f, 2.0f), 2.0f);

    RandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "same seed, same sequence";
}
