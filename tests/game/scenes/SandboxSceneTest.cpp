// The sandbox drawn headless with the software renderer: structural checks on the picture
// (size, variety, background at the corners) and on the scene (stones inside their box,
// labels that made pictures, presses that reach the stones). No pixel-exact comparison.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/SandboxParts.h"
#include "game/scenes/SandboxScene.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

constexpr int FRAMES = 120;

std::unique_ptr<App> SandboxApp() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = 7;
    def.scene = "sandbox";
    def.scenes = game::BuildList();
    auto app = std::make_unique<App>(std::move(def));
    for (int i = 0; i < FRAMES; ++i) app->RunFrame();
    return app;
}

using Rgb = std::uint32_t;
Rgb At(const Image& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u];
    return (Rgb{p[0]} << 16) | (Rgb{p[1]} << 8) | Rgb{p[2]};
}
int Distance(Rgb a, Rgb b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    return d;
}

// The commonest colour of a square patch and the share of the patch within a small
// distance of it (a gradient is allowed to drift a little across the patch).
std::pair<Rgb, double> Dominant(const Image& img, int x0, int y0, int side) {
    std::map<Rgb, int> counts;
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x) ++counts[At(img, x, y)];
    Rgb best = 0;
    int bestCount = -1;
    for (auto [c, n] : counts)
        if (n > bestCount) best = c, bestCount = n;
    int near = 0;
    for (auto [c, n] : counts)
        if (Distance(c, best) <= 12) near += n;
    return {best, static_cast<double>(near) / (side * side)};
}

// Checks every picture property that cannot flake at any capture size.
void CheckPicture(const Image& img, int width, int height) {
    ASSERT_TRUE(img.Valid());
    ASSERT_EQ(img.width, width);
    ASSERT_EQ(img.height, height);

    std::set<Rgb> colours;
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) colours.insert(At(img, x, y));
    EXPECT_GT(colours.size(), 2000u) << "a nearly blank picture";

    // The backdrop owns the corners: each corner patch is one colour (give or take the
    // gradient), the two top corners match and so do the two bottom ones.
    const int side = width / 20;
    const auto tl = Dominant(img, 0, 0, side), tr = Dominant(img, width - side, 0, side);
    const auto bl = Dominant(img, 0, height - side, side), br = Dominant(img, width - side, height - side, side);
    for (const auto& corner : {tl, tr, bl, br}) EXPECT_GT(corner.second, 0.9);
    EXPECT_LE(Distance(tl.first, tr.first), 12);
    EXPECT_LE(Distance(bl.first, br.first), 12);
    EXPECT_GT(Distance(tl.first, bl.first), 30) << "the backdrop is a gradient from top to bottom";
}

std::vector<GameObject*> Stones() { return GameObject::FindGameObjectsWithTag(game::TAG_SANDBOX_STONE); }

void CheckStonesInBox() {
    const std::vector<GameObject*> stones = Stones();
    ASSERT_EQ(stones.size(), 10u);
    for (GameObject* s : stones) {
        const Vec3 p = s->GetTransform().Position();
        const float r = s->GetComponent<CircleCollider2D>()->Radius();
        const float slack = 0.05f; // contact solving lets a body sink a hair into a wall
        EXPECT_GE(p.x - r, game::SandboxBox::LEFT - slack) << s->Name();
        EXPECT_LE(p.x + r, game::SandboxBox::RIGHT + slack) << s->Name();
        EXPECT_GE(p.y - r, game::SandboxBox::BOTTOM - slack) << s->Name();
        EXPECT_LE(p.y + r, game::SandboxBox::TOP + slack) << s->Name();
    }
}

} // namespace

// Set SPLITSTONE_SHOT_DIR to keep the captures as PNGs for a look by eye.
void Keep(App& app, const char* name) {
    if (const char* dir = std::getenv("SPLITSTONE_SHOT_DIR"); dir && *dir)
        app.Render().SaveScreenshot(std::filesystem::path(dir) / name);
}

TEST(SandboxSceneTest, CapturesAtPhoneSizesShowTheBackdropAndARichPicture) {
    auto app = SandboxApp();
    app->Render().SetOffscreenSize(450, 800);
    CheckPicture(app->Render().Capture(), 450, 800);
    Keep(*app, "sandbox_450x800.png");
    app->Render().SetOffscreenSize(1080, 1920);
    CheckPicture(app->Render().Capture(), 1080, 1920);
    Keep(*app, "sandbox_1080x1920.png");
    // Capturing draws but does not move anything.
    CheckStonesInBox();
}

TEST(SandboxSceneTest, StonesStayInTheirBoxWhileBouncingAndAfterKicks) {
    auto app = SandboxApp();
    CheckStonesInBox();
    // Every stone kicked from the Jump button, then a long run.
    GameObject* jump = GameObject::Find("UI Root/Panel-Widgets/Button-Jump");
    ASSERT_NE(jump, nullptr);
    const Vec2 at = UIRoot::RootToScreen(UIRoot::ToRoot(jump->GetTransform()));
    for (int round = 0; round < 3; ++round) {
        test::Pointer(*app, EPointerPhase::Down, at);
        test::Pointer(*app, EPointerPhase::Up, at);
        for (int i = 0; i < 40; ++i) {
            app->RunFrame();
            CheckStonesInBox();
            if (::testing::Test::HasFailure()) return;
        }
    }
    for (GameObject* s : Stones()) EXPECT_EQ(s->GetComponent<game::SandboxStone>()->Kicks(), 3) << s->Name();
}

TEST(SandboxSceneTest, APressOnAStoneReachesItThroughTheRouterAndThrowsItUp) {
    auto app = SandboxApp();
    GameObject* stone = Stones().front();
    auto* body = stone->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // World → design pixels: the camera sits at the origin, 100 pixels per unit.
    const Vec3 p = stone->GetTransform().Position();
    const Vec2 design{375.0f + p.x * 100.0f, 667.0f - p.y * 100.0f};
    test::Pointer(*app, EPointerPhase::Down, design);
    EXPECT_EQ(stone->GetComponent<game::SandboxStone>()->Kicks(), 1);
    EXPECT_GT(body->Velocity().y, 7.0f);
    test::Pointer(*app, EPointerPhase::Up, design);
    for (GameObject* other : Stones()) {
        if (other == stone) continue;
        EXPECT_EQ(other->GetComponent<game::SandboxStone>()->Kicks(), 0) << other->Name();
    }
}

TEST(SandboxSceneTest, EveryLabelAndStoneNumberMadeAPicture) {
    if (!FontLibrary::Current().Available()) GTEST_SKIP() << "no font installed (fonts-noto-cjk): labels cannot be drawn";
    auto app = SandboxApp();
    int labels = 0;
    for (GameObject* root : {GameObject::Find("UI Root")}) {
        ASSERT_NE(root, nullptr);
        for (UILabel* l : root->GetComponentsInChildren<UILabel>()) {
            const Vec2 size = l->PrintedSize();
            EXPECT_GT(size.x, 0.0f) << l->GetGameObject().Name() << " \"" << l->Text() << "\"";
            EXPECT_GT(size.y, 0.0f) << l->GetGameObject().Name();
            ++labels;
        }
    }
    EXPECT_GE(labels, 20);
    // The three scripts are among them.
    for (const char* path : {"UI Root/Panel-Scripts/Label-Russian", "UI Root/Panel-Scripts/Label-Chinese",
                             "UI Root/Panel-Scripts/Label-Japanese", "UI Root/Label-Title"})
        EXPECT_NE(GameObject::Find(path), nullptr) << path;
    // Stone numbers are world text, texture items of a collected frame (headless frames only
    // measure the text, so the items have their size but no pixels yet).
    app->Render().SetCollectEveryFrame(true);
    app->RunFrame();
    int textured = 0;
    for (const DrawItem& item : app->Render().LastFrame().Items())
        if (item.space == EDrawSpace::World && item.kind == EDrawKind::Texture && item.texture && item.size.x > 0.0f)
            ++textured;
    EXPECT_GE(textured, 10);
}
