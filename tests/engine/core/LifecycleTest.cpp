// Lifecycle order, deferred destroy, weak handles and activation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Shared by the Probe objects, so the entries keep the order of calls across objects, not just
// within one.
std::vector<std::string> g_calls;

// Appends "id.Hook" to g_calls from its lifecycle hooks, so a test checks order by comparing one
// list; a probe "p" that wakes adds "p.Awake".
class Probe : public Cloneable<Probe, Behaviour> {
public:
    explicit Probe(std::string id = "") : id(std::move(id)) {}
    std::string id;
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Finds its sibling at set-up, which only works if the whole scene exists before Awake.
class Finder : public Cloneable<Finder, Behaviour> {
public:
    // Stays null when the lookup in Awake finds nothing.
    GameObject* found = nullptr;
    void Awake() override { found = GameObject::Find("Later"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // g_calls is global and outlives a test, so entries from an earlier test would otherwise spoil
    // the exact list comparisons.
    void SetUp() override { g_calls.clear(); }
};

} // namespace

TEST_F(LifecycleTest, SceneSetUpIsParentFirstAndStartPrecedesUpdate) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& parent = s.CreateObject("Parent");
        parent.AddComponent<Probe>("p");
        GameObject& child = s.CreateObject("Child", &parent.GetTransform());
        child.AddComponent<Probe>("c");
    });
    // Awake and OnEnable run as a pair per object, parent before child, and Start has not run yet
    // when MakeApp returns.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    g_calls.clear();
    app->RunFrame();
    // Here the order goes by phase: both Starts come before the first Update, and both Updates
    // before the first LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate",
                                                 "c.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeSeesObjectsCreatedLaterInTheSameBuild) {
    Finder* finder = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        // The finder is created before its target, so an Awake run straight from AddComponent
        // would find nothing.
        finder = &s.CreateObject("First").AddComponent<Finder>();
        s.CreateObject("Later");
    });
    ASSERT_NE(finder, nullptr);
    EXPECT_NE(finder->found, nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisablingSkipsUpdate) {
    GameObject* obj = nullptr;
    Probe* probe = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        obj = &s.CreateObject("Sleeper");
        // Deactivated before the probe is added, so the component has no active moment in which
        // Awake could run.
        obj->SetActive(false);
        probe = &obj->AddComponent<Probe>("s");
    });
    app->RunFrame();
    EXPECT_TRUE(g_calls.empty());
    obj->SetActive(true);
    app->RunFrame();
    // Activation makes up for the skipped Awake and OnEnable, and Start still comes ahead of the
    // first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
    g_calls.clear();
    probe->SetEnabled(false);
    app->RunFrame();
    // Disabling the component calls OnDisable once and keeps Update and LateUpdate out of the next
    // frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesGoEmpty) {
    GameObject* parent = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        parent = &s.CreateObject("Parent");
        parent->AddComponent<Probe>("p");
        s.CreateObject("Child", &parent->GetTransform()).AddComponent<Probe>("c");
    });
    app->RunFrame();
    Ref<GameObject> parentRef(parent);
    // Destroy is called on the parent alone, so this handle going empty shows that the child goes
    // with it.
    Ref<GameObject> childRef(&parent->Child(0));
    Ref<Probe> probeRef(parent->GetComponent<Probe>());
    g_calls.clear();

    Destroy(*parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(parent->IsDestroying());
    EXPECT_EQ(GameObject::Find("Parent"), nullptr) << "a dying object is no longer found";
    // The objects go at the end of this frame, so the raw `parent` must not be used below; only
    // the handles may be asked.
    app->RunFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // The frame still ran them; the teardown then ran OnDisable everywhere before OnDestroy.
    const std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, FindByPathTagAndComponentsUpAndDown) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        GameObject& panel = s.CreateObject("Panel-Coin", &root.GetTransform());
        panel.SetTag("Coin");
        GameObject& label = s.CreateObject("Label", &panel.GetTransform());
        label.AddComponent<Probe>("l");
        GameObject& hidden = s.CreateObject("Hidden", &root.GetTransform());
        hidden.SetActive(false);
        hidden.AddComponent<Probe>("h");
    });
    GameObject* panel = GameObject::Find("UI Root/Panel-Coin");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Coin"), panel);
    EXPECT_EQ(GameObject::Find("UI Root/Hidden"), nullptr);
    GameObject* root = GameObject::Find("UI Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetTransform().Find("Hidden"), nullptr) << "transform paths see inactive children";
    // The default count takes only the probe under active objects, which sits two levels down;
    // passing true adds the one on Hidden.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    Probe* label = root->GetComponentInChildren<Probe>();
    ASSERT_NE(label, nullptr);
    // The upward search starts at the object itself, and no ancestor of Label holds a Probe, so
    // the result is the same component.
    EXPECT_EQ(label->GetGameObject().GetComponentInParent<Probe>(), label);
}

TEST(TransformTest, ReparentKeepsOrDropsWorldPlacement) {
    auto app = test::MakeApp();
    Scene& s = SceneManager::GetActiveScene();
    GameObject& a = s.CreateObject("A");
    a.GetTransform().SetLocalPosition({2, 0, 0});
    a.GetTransform().SetLocalRotation(90);
    a.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& b = s.CreateObject("B");
    b.GetTransform().SetLocalPosition({2, 2, 0});

    // Passing true keeps the world placement: the offset from a is (0,2), turned back by 90° it is
    // (2,0), and divided by the scale 2 it is (1,0).
    b.GetTransform().SetParent(&a.GetTransform(), true);
    const Vec3 p = b.GetTransform().Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 1, 1e-5); // (0,2) local to a rotated 90°, scaled 2
    EXPECT_NEAR(b.GetTransform().LocalPosition().y, 0, 1e-5);

    // Passing false keeps the local numbers instead, so local x 1 becomes world x 1 and b becomes
    // a second root beside a.
    b.GetTransform().SetParent(nullptr, false);
    EXPECT_NEAR(b.GetTransform().Position().x, 1, 1e-5);
    EXPECT_EQ(s.Roots().size(), 2u);
}
