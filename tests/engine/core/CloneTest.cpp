// Copies of templates: state cloned, children copied, handles remapped, template dormant.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Counts its own callbacks, so a test can tell a dormant template from a live copy. The counters
// are ordinary state like hp; the template's stay at 0, so a count of 1 in a copy comes from the
// copy's own callback.
class Counter : public Cloneable<Counter, Behaviour> {
public:
    int hp = 0;
    int awakes = 0;
    int updates = 0;
    Ref<GameObject> face; // points into its own tree
    void Awake() override { ++awakes; }
    void Update() override { ++updates; }
    // Without this the copy's handle would still lead to the template's text object instead of the
    // copy's own.
    void RemapReferences(const CloneMap& map) override { map.Remap(face); }
};

} // namespace

TEST(CloneTest, CopyOfTemplateTreeIsLiveAndIndependent) {
    // Filled in by the setup callback while MakeApp runs, and valid from then on.
    GameObject* tmpl = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        tmpl = &s.CreateTemplate("Stone");
        tmpl->SetTag("Stone");
        Counter& c = tmpl->AddComponent<Counter>();
        c.hp = 7;
        GameObject& canvas = s.CreateObject("Canvas", &tmpl->GetTransform());
        GameObject& text = s.CreateObject("Text-Hp", &canvas.GetTransform());
        text.AddComponent<Counter>().hp = 1;
        c.face = Ref<GameObject>(&text);
    });
    // Gives the template a full frame in which it could wrongly be woken or updated.
    app->RunFrame();
    Counter* original = tmpl->GetComponent<Counter>();
    EXPECT_EQ(original->awakes, 0) << "a template is never set up";
    EXPECT_EQ(original->updates, 0);
    EXPECT_EQ(GameObject::FindWithTag("Stone"), nullptr) << "a template is not found";

    GameObject& copy = Instantiate(*tmpl, {.placed = true, .position = {100, 100, 0}});
    Counter* cc = copy.GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, original);
    EXPECT_EQ(cc->hp, 7);
    // No frame has run since Instantiate, so Awake must have been called within it, while the
    // first Update waits for the next frame.
    EXPECT_EQ(cc->awakes, 1);
    EXPECT_EQ(copy.GetTransform().Position(), Vec3(100, 100, 0));
    Transform* text = copy.GetTransform().Find("Canvas/Text-Hp");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetGameObject().GetComponent<Counter>()->hp, 1);
    EXPECT_EQ(cc->face.Get(), &text->GetGameObject()) << "handles into the tree point at the copy";
    // Template and copy carry the same tag, so this also shows that the search passes over the
    // template.
    EXPECT_EQ(GameObject::FindWithTag("Stone"), &copy);

    cc->hp = 3;
    EXPECT_EQ(original->hp, 7);
    app->RunFrame();
    EXPECT_EQ(cc->updates, 1);
    EXPECT_EQ(original->updates, 0);
}

TEST(CloneTest, CopyUnderParentKeepsLocalPlacement) {
    auto app = test::MakeApp();
    Scene& s = SceneManager::GetActiveScene();
    GameObject& tmpl = s.CreateTemplate("Cell");
    tmpl.GetTransform().SetLocalPosition({1, 0, 0});
    GameObject& grid = s.CreateObject("Grid");
    grid.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& cell = s.Instantiate(tmpl, {.parent = &grid.GetTransform()});
    EXPECT_EQ(cell.Parent(), &grid);
    // Without a placement of its own the copy keeps the template's local (1, 0, 0), and the parent
    // at (10, 0, 0) moves it to (11, 0, 0) in the world.
    EXPECT_EQ(cell.GetTransform().Position(), Vec3(11, 0, 0));
    EXPECT_TRUE(cell.IsActiveInHierarchy());
}
