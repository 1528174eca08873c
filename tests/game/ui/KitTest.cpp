// The screen kit: a typical panel built in a few calls answers to its contract paths, its
// localised labels follow parameters and language switches, its handlers run on presses,
// and its slides start where they say and keep to the real edge of a taller screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToggle.h"
#include "game/ui/kit/KeepToEdge.h"
#include "game/ui/kit/Kit.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;
using namespace game;

namespace {

// The button and toggle handlers capture this record by reference and the app keeps them, so each
// test declares its Built before the app and thereby destroys it after the app.
struct Built {
    int continues = 0;
    int locked = 0;
    bool sound = false;
    // Null until BuildResult has run; afterwards it points at a component on the panel in the
    // scene, so it is to be used while the app is alive.
    TweenPosition* slide = nullptr;
};

// A result screen of the kind the game has: backdrop, texts, a bar, buttons, a toggle.
void BuildResult(Scene& scene, Built& b) {
    kit::Kit ui = kit::Kit::Root(scene);
    kit::Kit win = ui.Panel("Panel-Win", {0, 0}, {.depth = 20});
    win.Sprite("Sprite-Back", {0, 0}, "ui_panel", {.size = {700, 900}, .slice = {44, 44}, .blocksInput = true});
    win.Label("Label-LevelInfo", {0, 300}, {.key = "Level", .params = {{"level", "7"}}, .size = 48, .depth = 2});
    win.Label("Label-Score", {0, 200}, {.text = "1250", .size = 60, .depth = 2});
    win.Bar("Progress-Exp", {0, 100}, {.track = "ui_bar_track", .fill = "ui_bar_fill", .size = {400, 40}, .depth = 2, .value = 0.25f});
    win.Button("Button-Continue", {-150, -300}, {.art = "ui_button_green", .size = {240, 100}, .depth = 2,
                                                 .caption = {.key = "Continue", .size = 40}}, [&b] { ++b.continues; });
    // The handler is given although the button is disabled, so that a count left at 0 shows the
    // press was dropped and not merely unhandled. There is no caption either, which leaves the
    // button without a Label child.
    win.Button("Button-Locked", {150, -300}, {.art = "ui_button_blue", .size = {240, 100}, .depth = 2, .enabled = false},
               [&b] { ++b.locked; });
    win.Toggle("Toggle-Sound", {0, -150}, {.off = "ui_toggle_off", .on = "ui_toggle_on", .depth = 2},
               [&b](bool on) { b.sound = on; });
    // The panel waits at y 1400 until the slide is played, so a test that wants to press something
    // must bring it in first.
    b.slide = &kit::Slide(win.Object(), {0, 1400}, {0, 0});
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("English", R"({"Level": "Level {level}", "Continue": "Continue"})");
        Write("German", R"({"Level": "Stufe {level}", "Continue": "Weiter"})");
    }
    void Write(const std::string& language, const std::string& text) {
        // An ofstream creates the file but not its folders, so the language folder has to exist
        // before the write.
        std::filesystem::create_directories(dir / language);
        std::ofstream(dir / language / "result.json", std::ios::binary) << text;
    }
    std::unique_ptr<App> Make(Built& b) {
        return test::MakeApp([&](Scene& s) {
            // The folder is set before the panel is built because the level label is expected to
            // read "Level 7" before any frame has run.
            Localization::SetFolder(dir.Path());
            BuildResult(s, b);
        });
    }
    test::TempFolder dir;
};

} // namespace

TEST_F(KitTest, APanelAnswersToItsContractPathsAndItsLabelsAreLocalised) {
    Built b;
    auto app = Make(b);
    for (const char* path : {"UI Root/Panel-Win/Sprite-Back", "UI Root/Panel-Win/Label-LevelInfo",
                             "UI Root/Panel-Win/Progress-Exp/Sprite-Fill", "UI Root/Panel-Win/Button-Continue/Label",
                             "UI Root/Panel-Win/Toggle-Sound/Sprite-On"})
        EXPECT_NE(GameObject::Find(path), nullptr) << path;
    EXPECT_EQ(GameObject::Find("UI Root/Panel-Win/Button-Locked/Label"), nullptr) << "no caption asked for";
    EXPECT_EQ(UIFind::Get<UIPanel>(*GameObject::Find("UI Root"), "Panel-Win")->depth, 20);

    GameObject& win = *GameObject::Find("UI Root/Panel-Win");
    UILabel* level = UIFind::Get<UILabel>(win, "Label-LevelInfo");
    EXPECT_EQ(level->Text(), "Level 7") << "right before the first frame";
    EXPECT_EQ(UIFind::Get<UILabel>(win, "Label-Score")->Text(), "1250");
    UIFind::Get<UILocalize>(win, "Label-LevelInfo")->SetParameter("level", "8");
    EXPECT_EQ(level->Text(), "Level 8");
    // The switch comes after the parameter was changed to 8, so "Stufe 8" shows both that the text
    // was looked up again and that the parameter outlived the switch.
    EXPECT_TRUE(Localization::SetLanguage("German"));
    test::RunFrames(*app, 1);
    EXPECT_EQ(level->Text(), "Stufe 8");
    EXPECT_EQ(UIFind::Get<UILabel>(win, "Button-Continue/Label")->Text(), "Weiter");
    EXPECT_FLOAT_EQ(UIFind::Get<UIProgressBar>(win, "Progress-Exp")->Value(), 0.25f);
}

TEST_F(KitTest, HandlersRunOnPressesAndADisabledButtonTakesNone) {
    Built b;
    auto app = Make(b);
    // Jumps straight to the end of the slide. Left at y 1400, the buttons would not be under the
    // points pressed below.
    b.slide->SetFactor(1.0f); // slid in
    test::RunFrames(*app, 1);
    // A press needs both phases at the same point; the frame after them lets the result settle
    // before anything is checked.
    auto click = [&](float x, float y) {
        test::Pointer(*app, EPointerPhase::Down, test::At(x, y));
        test::Pointer(*app, EPointerPhase::Up, test::At(x, y));
        test::RunFrames(*app, 1);
    };
    // The panel now rests at (0, 0), so the offsets given to the buttons and the toggle in
    // BuildResult serve directly as the points to press.
    click(-150, -300);
    click(150, -300);
    click(0, -150);
    EXPECT_EQ(b.continues, 1);
    EXPECT_EQ(b.locked, 0);
    EXPECT_TRUE(b.sound);
    // A second press turns the toggle back, and the handler receives the new state: true after the
    // first press, false after this one.
    click(0, -150);
    EXPECT_FALSE(b.sound);
}

TEST_F(KitTest, ASlideStartsAtItsFromEndAndPlaysBothWays) {
    Built b;
    auto app = Make(b);
    GameObject& win = *GameObject::Find("UI Root/Panel-Win");
    EXPECT_FLOAT_EQ(win.GetTransform().LocalPosition().y, 1400.0f) << "off screen until played";
    b.slide->PlayForward();
    // 20 frames come to about 0.44 s, comfortably past the end of the slide, so the exact end
    // value can be compared.
    test::RunFrames(*app, 20); // 0.3 s at 1/45 s a frame
    EXPECT_FLOAT_EQ(win.GetTransform().LocalPosition().y, 0.0f);
    b.slide->PlayReverse();
    test::RunFrames(*app, 20);
    EXPECT_FLOAT_EQ(win.GetTransform().LocalPosition().y, 1400.0f);
}

TEST(KeepToEdgeTest, APanelAndItsSlideFollowTheRealEdgeOfATallerScreen) {
    // 1080 × 2340 shows 750 × 1625 design pixels: 145.5 more above and below the design screen.
    struct Case { int w, h; kit::PanelDef def; float restY; } cases[] = {
        {750, 1334, {.keepToEdge = true, .edge = EAnchorSide::Top}, 600.0f},
        {1080, 2340, {.keepToEdge = true, .edge = EAnchorSide::Top}, 745.5f},
        {1080, 2340, {.keepToEdge = true, .edge = EAnchorSide::Bottom}, 454.5f},
        {1080, 2340, {}, 600.0f},
    };
    // The ends passed to Slide are offsets from the panel's own place: on the design screen {0, 0}
    // becomes y 600 and {0, 200} becomes 800. A top panel on the tall screen moves up to 600 +
    // 145.5 = 745.5, a bottom one down to 600 - 145.5 = 454.5, and one that keeps to no edge stays
    // at 600.
    for (const Case& c : cases) {
        TweenPosition* slide = nullptr;
        GameObject* panel = nullptr;
        auto app = test::MakeApp();
        // The size is set before the panel is built and before the first frame, so the edge is
        // worked out from this screen and not from the default one.
        app->GetEngine().GetInput().screenWidth = c.w;
        app->GetEngine().GetInput().screenHeight = c.h;
        Scene& scene = app->GetEngine().ActiveScene();
        kit::Kit header = kit::Kit::Root(scene).Panel("Panel-BattleUpper", {0, 600}, c.def);
        panel = &header.Object();
        slide = &kit::Slide(*panel, {0, 200}, {0, 0}, {.duration = 0.2f});
        test::RunFrames(*app, 1);
        EXPECT_FLOAT_EQ(slide->to.y, c.restY) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(slide->from.y, c.restY + 200.0f) << c.w << "x" << c.h;
        slide->PlayForward();
        // 10 frames are about 0.22 s, just over the 0.2 s duration; a longer slide would need more
        // frames here.
        test::RunFrames(*app, 10);
        EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, c.restY) << c.w << "x" << c.h;
    }
}
