// Pointer routing: widgets by depth, buttons, toggles, and presses that fall through to
// a collider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;
using test::At;
using P = EPointerPhase;

namespace {

GameObject& Widget(Scene& s, GameObject& parent, const char* name, Vec3 at, float w, float h, int depth = 0) {
    GameObject& o = s.CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    auto& sprite = o.AddComponent<UISprite>("ui_button_blue", w, h);
    sprite.depth = depth;
    return o;
}

// Records the pointer handlers a collider's component receives, with the frame number.
class Recorder : public Cloneable<Recorder, Component> {
public:
    std::vector<std::string> got;
    std::vector<std::string>* sink = nullptr; // outlives the component when set
    void Note(const char* what) {
        (sink ? *sink : got).push_back(std::string(what) + "@" + std::to_string(Time::FrameCount()));
    }
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseExit() override { Note("exit"); }
};

// A component that listens to buttons and may be destroyed while they live on.
class Listener : public Cloneable<Listener, Component> {};

} // namespace

TEST(RouterTest, TheTopmostWidgetByPanelThenWidgetDepthTakesThePress) {
    std::vector<std::string> clicks;
    GameObject *under = nullptr, *over = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& low = s.CreateObject("Low", &root.GetTransform());
        low.AddComponent<UIPanel>().depth = 1;
        GameObject& high = s.CreateObject("High", &root.GetTransform());
        high.AddComponent<UIPanel>().depth = 2;
        // A depth of 99 in a lower panel still loses to depth 0 in a higher one.
        under = &Widget(s, low, "Under", {0, 0, 0}, 200, 200, 99);
        over = &Widget(s, high, "Over", {50, 0, 0}, 100, 100, 0);
        GameObject& deeper = Widget(s, high, "Deeper", {-50, 0, 0}, 100, 100, 5);
        GameObject& shallow = Widget(s, high, "Shallow", {-50, 0, 0}, 100, 100, 4);
        for (GameObject* o : {under, over, &deeper, &shallow}) {
            auto& b = o->AddComponent<UIButton>();
            b.onClick.Subscribe(nullptr, [&clicks, o] { clicks.push_back(o->Name()); });
        }
    });
    struct Case { Vec2 at; const char* expected; } cases[] = {
        {At(60, 0), "Over"}, {At(-60, 0), "Deeper"}, {At(0, 90), "Under"}, {At(300, 300), ""},
    };
    for (const Case& c : cases) {
        GameObject* hit = UIRouter::WidgetAt(c.at);
        EXPECT_EQ(hit ? hit->Name() : std::string(), c.expected);
        test::Pointer(*app, P::Down, c.at);
        test::Pointer(*app, P::Up, c.at);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Deeper", "Under"}));
    // Inactive widgets take nothing: the press goes to what lies below.
    over->SetActive(false);
    EXPECT_EQ(UIRouter::WidgetAt(At(60, 0)), under);
}

TEST(RouterTest, OverUiIsTrueOnlyAboveInputTakingWidgetsAndFollowsTheDrag) {
    GameObject* blocker = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        Widget(s, root, "Button-Pause", {300, 600, 0}, 80, 80).AddComponent<UIButton>();
        Widget(s, root, "Sprite-Deco", {0, 0, 0}, 200, 200); // art only: no input
        blocker = &Widget(s, root, "Sprite-Bg", {0, -400, 0}, 750, 200);
        blocker->GetComponent<UISprite>()->raycastTarget = true;
    });
    EXPECT_FALSE(UICamera::IsOverUI());
    test::Pointer(*app, P::Down, At(0, 0));
    EXPECT_FALSE(UICamera::IsOverUI());
    test::Pointer(*app, P::Drag, At(300, 600));
    EXPECT_TRUE(UICamera::IsOverUI());
    EXPECT_EQ(UICamera::HoveredObject()->Name(), "Button-Pause");
    test::RunFrames(*app, 2); // still true after the input phase, until the pointer moves
    EXPECT_TRUE(UICamera::IsOverUI());
    test::Pointer(*app, P::Drag, At(0, -400));
    EXPECT_TRUE(UICamera::IsOverUI());
    test::Pointer(*app, P::Up, At(0, 100));
    EXPECT_FALSE(UICamera::IsOverUI());
}

TEST(RouterTest, ButtonsShowTheirStatesAndDisabledOnesLetPressesThrough) {
    UIButton* pay = nullptr;
    UISprite* look = nullptr;
    int clicks = 0, behind = 0;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& bg = Widget(s, root, "Sprite-Bg", {0, 0, 0}, 400, 400, 0);
        bg.AddComponent<UIEventTrigger>().onClick.Subscribe(nullptr, [&] { ++behind; });
        GameObject& b = Widget(s, root, "Button-UpGrade", {0, 0, 0}, 100, 60, 1);
        look = b.GetComponent<UISprite>();
        look->SetSpriteName("ui_button_green");
        pay = &b.AddComponent<UIButton>();
        pay->pressedSprite = "ui_button_orange";
        pay->disabledSprite = "ui_button_grey";
        pay->onClick.Subscribe(nullptr, [&] { ++clicks; });
    });
    test::RunFrames(*app, 1);
    const Color normal = look->color;

    test::Pointer(*app, P::Down, At(0, 0));
    EXPECT_EQ(pay->State(), EButtonState::Pressed);
    EXPECT_EQ(look->SpriteName(), "ui_button_orange"); // sprites change at once
    test::RunFrames(*app, 20);                         // the tint animates over 0.2 s
    EXPECT_EQ(look->color, pay->pressed);
    // Sliding off the button un-presses it; releasing there is no click.
    test::Pointer(*app, P::Drag, At(150, 0));
    EXPECT_EQ(pay->State(), EButtonState::Normal);
    test::Pointer(*app, P::Up, At(150, 0));
    EXPECT_EQ(clicks, 0);
    test::Pointer(*app, P::Down, At(0, 0));
    test::Pointer(*app, P::Drag, At(20, 0)); // moving within the button still clicks
    test::Pointer(*app, P::Up, At(20, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 0);

    pay->SetIsEnabled(false);
    pay->SetState(EButtonState::Disabled, true);
    EXPECT_EQ(look->color, pay->disabledColor);
    EXPECT_EQ(look->SpriteName(), "ui_button_grey");
    test::Pointer(*app, P::Down, At(0, 0));
    test::Pointer(*app, P::Up, At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 1); // the disabled button is no hit area

    pay->SetIsEnabled(true);
    pay->SetState(EButtonState::Normal, true);
    EXPECT_EQ(look->color, normal);
    pay->SetNormalSprite("ui_button_blue"); // the normal look can be swapped in place
    EXPECT_EQ(look->SpriteName(), "ui_button_blue");
    EXPECT_EQ(pay->NormalSprite(), "ui_button_blue");
}

TEST(RouterTest, TogglesFlipOnClickAndShowTheirActiveSprite) {
    UIToggle* toggle = nullptr;
    UISprite* check = nullptr;
    std::vector<bool> changes;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& t = Widget(s, root, "Toggle-UseBoss", {0, 0, 0}, 80, 80);
        check = &s.CreateObject("Checkmark", &t.GetTransform()).AddComponent<UISprite>("ui_toggle_on", 80, 80);
        toggle = &t.AddComponent<UIToggle>();
        toggle->activeSprite = Ref<UIWidget>(check);
        toggle->startsActive = true;
        toggle->onChange.Subscribe(nullptr, [&](bool v) { changes.push_back(v); });
    });
    test::RunFrames(*app, 1);
    EXPECT_TRUE(toggle->Value());
    EXPECT_FLOAT_EQ(check->color.a, 1.0f);
    test::Pointer(*app, P::Down, At(0, 0));
    test::Pointer(*app, P::Up, At(0, 0));
    EXPECT_FALSE(toggle->Value());
    EXPECT_FLOAT_EQ(check->color.a, 0.0f);
    toggle->SetValue(false); // no change, no handler call
    toggle->SetValue(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(RouterTest, APressOffTheWidgetsGoesToTheColliderUnderIt) {
    Recorder* input = nullptr;
    GameObject* area = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        Widget(s, root, "Button-Pause", {300, 600, 0}, 80, 80).AddComponent<UIButton>();
        area = &s.CreateObject("Input");
        input = &area->AddComponent<Recorder>();
    });
    std::vector<Vec2> asked;
    // The input area covers the lower half of the field (world y < 0).
    app->GetUIRouter().SetColliderPicker([&](Vec2 world) -> GameObject* {
        asked.push_back(world);
        return world.y < 0.0f ? area : nullptr;
    });
    test::RunFrames(*app, 1); // frame 1

    test::Pointer(*app, P::Down, {0, 1334}); // bottom-left corner of the design screen
    ASSERT_FALSE(asked.empty());
    EXPECT_FLOAT_EQ(asked.back().x, -3.75f);
    EXPECT_FLOAT_EQ(asked.back().y, -6.67f);
    test::RunFrames(*app, 1); // frame 2: the press frame gets no drag
    test::RunFrames(*app, 2); // frames 3 and 4: drags although the pointer did not move
    test::Pointer(*app, P::Drag, At(0, 200)); // leaves the collider while held
    test::RunFrames(*app, 1); // frame 5: still dragging
    test::Pointer(*app, P::Up, At(0, 200));
    test::RunFrames(*app, 1); // frame 6: nothing after the release
    EXPECT_EQ(input->got, (std::vector<std::string>{"down@1", "drag@3", "drag@4", "exit@4", "drag@5", "up@5"}));

    // A press on a widget never reaches the collider, even if it lies over it.
    input->got.clear();
    app->GetUIRouter().SetColliderPicker([&](Vec2) -> GameObject* { return area; });
    test::Pointer(*app, P::Down, At(300, 600));
    test::RunFrames(*app, 2);
    test::Pointer(*app, P::Up, At(300, 600));
    EXPECT_TRUE(input->got.empty());

    // No picker: presses off the widgets go nowhere, and nothing breaks.
    app->GetUIRouter().SetColliderPicker({});
    test::Pointer(*app, P::Down, At(0, -300));
    test::RunFrames(*app, 1);
    test::Pointer(*app, P::Up, At(0, -300));
    EXPECT_TRUE(input->got.empty());
}

TEST(RouterTest, AColliderDestroyedWhileHeldStopsGettingEvents) {
    std::vector<std::string> log;
    GameObject* area = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        area = &s.CreateObject("Input");
        area->AddComponent<Recorder>().sink = &log;
    });
    app->GetUIRouter().SetColliderPicker([&](Vec2) -> GameObject* { return area; });
    test::RunFrames(*app, 1);
    test::Pointer(*app, P::Down, At(0, 0));
    test::RunFrames(*app, 2);
    Destroy(*area); // freed at the end of frame 4, after its drag
    area = nullptr;
    test::RunFrames(*app, 3);
    test::Pointer(*app, P::Up, At(0, 0));
    test::RunFrames(*app, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down@1", "drag@3", "drag@4"}));
}

TEST(RouterTest, AClickReachesLiveOwnersOnlyAndAHighlightersCopyPassesItOn) {
    std::vector<std::string> log;
    UIButton *real = nullptr, *copy = nullptr;
    GameObject *panel = nullptr, *guide = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        real = &Widget(s, root, "Button-UpGrade", {0, 0, 0}, 100, 60).AddComponent<UIButton>();
        copy = &Widget(s, root, "Button-Copy", {0, 300, 0}, 100, 60).AddComponent<UIButton>();
        panel = &s.CreateObject("Panel");
        guide = &s.CreateObject("Guide");
        GameObject& menu = s.CreateObject("Menu");
        real->onClick.Subscribe(&panel->AddComponent<Listener>(), [&log] { log.push_back("panel"); });
        real->onClick.Subscribe(&menu.AddComponent<Listener>(), [&log] { log.push_back("menu"); });
        // The highlighter keeps the button's handlers and passes a click on its copy to them.
        const UIEvent<> callback = real->onClick;
        copy->onClick.Subscribe(&guide->AddComponent<Listener>(), [&log, callback] {
            log.push_back("copy");
            callback.Invoke();
        });
    });
    auto tap = [&](UIButton* b) {
        log.clear();
        const Vec2 at = b == real ? At(0, 0) : At(0, 300);
        test::Pointer(*app, P::Down, at);
        test::Pointer(*app, P::Up, at);
        return log;
    };
    using Calls = std::vector<std::string>;
    test::RunFrames(*app, 1);
    EXPECT_EQ(tap(real), (Calls{"panel", "menu"}));
    EXPECT_EQ(tap(copy), (Calls{"copy", "panel", "menu"}));

    Destroy(*panel); // gone at the end of the frame: its handlers end with it, on both buttons
    test::RunFrames(*app, 1);
    EXPECT_EQ(real->onClick.Count(), 1u);
    EXPECT_EQ(tap(real), (Calls{"menu"}));
    EXPECT_EQ(tap(copy), (Calls{"copy", "menu"}));

    Destroy(*guide);
    test::RunFrames(*app, 1);
    EXPECT_TRUE(copy->onClick.Empty());
    EXPECT_EQ(tap(copy), Calls{});
    EXPECT_EQ(tap(real), (Calls{"menu"}));
}
