// Scroll views (drag, momentum, notifications, snapping) and grid layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;
using test::At;
using P = EPointerPhase;

namespace {

// A horizontal car strip: a clipped scroll view over a grid of five 300-pixel cells, each
// a button (so drags must start on the cells and bubble up).
struct Strip {
    std::unique_ptr<App> app;
    GameObject* view = nullptr;
    UIScrollView* scroll = nullptr;
    UIPanel* panel = nullptr;
    UIGrid* grid = nullptr;
    std::vector<std::string> events;
    int clicks = 0;
};

Strip MakeStrip(int cells = 5) {
    Strip s;
    s.app = test::MakeApp([&](Scene& scene) {
        GameObject& root = scene.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        s.view = &scene.CreateObject("Scroll View", &root.GetTransform());
        s.panel = &s.view->AddComponent<UIPanel>();
        s.panel->clipping = true;
        s.panel->clipSize = {750, 400};
        s.scroll = &s.view->AddComponent<UIScrollView>();
        GameObject& g = scene.CreateObject("Grid", &s.view->GetTransform());
        s.grid = &g.AddComponent<UIGrid>();
        s.grid->cellWidth = 300;
        for (int i = 0; i < cells; ++i) {
            GameObject& cell = scene.CreateObject("Car" + std::to_string(i), &g.GetTransform());
            cell.AddComponent<UISprite>("ui_panel", 280, 300);
            cell.AddComponent<UIButton>().onClick.Subscribe(nullptr, [&s] { ++s.clicks; });
        }
    });
    s.scroll->onDragStarted.Subscribe(nullptr, [&s] { s.events.push_back("started"); });
    s.scroll->onDragFinished.Subscribe(nullptr, [&s] { s.events.push_back("finished"); });
    s.scroll->onStoppedMoving.Subscribe(nullptr, [&s] { s.events.push_back("stopped"); });
    test::RunFrames(*s.app, 1);
    return s;
}
float X(const Strip& s) { return s.view->GetTransform().LocalPosition().x; }

// Drags left by `step` pixels per frame for `frames` frames, then lets go.
void Swipe(Strip& s, float step, int frames) {
    Vec2 p = At(0, 0);
    test::Pointer(*s.app, P::Down, p);
    for (int i = 0; i < frames; ++i) {
        p.x -= step;
        test::Pointer(*s.app, P::Drag, p);
        test::RunFrames(*s.app, 1);
    }
    test::Pointer(*s.app, P::Up, p);
}

// Drags right by `dx` over `frames` frames (each step past the drag threshold), holds still until the throw has died, lets go.
void DragAndHold(Strip& s, float dx, int frames = 5) {
    Vec2 p = At(0, 0);
    test::Pointer(*s.app, P::Down, p);
    for (int i = 0; i < frames; ++i) {
        p.x += dx / static_cast<float>(frames);
        test::Pointer(*s.app, P::Drag, p);
        test::RunFrames(*s.app, 1);
    }
    test::RunFrames(*s.app, 15);
    test::Pointer(*s.app, P::Up, p);
}

int Count(const std::vector<std::string>& events, const std::string& what) {
    return static_cast<int>(std::count(events.begin(), events.end(), what));
}

} // namespace

TEST(ScrollGridTest, GridPlacesCellsInLinesAndSkipsInactiveOrDestroyedOnes) {
    UIGrid* grid = nullptr;
    std::vector<GameObject*> cells;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& g = s.CreateObject("Grid");
        grid = &g.AddComponent<UIGrid>();
        grid->cellWidth = 150;
        grid->cellHeight = 160;
        grid->maxPerLine = 3;
        for (int i = 0; i < 6; ++i) cells.push_back(&s.CreateObject("Item" + std::to_string(i), &g.GetTransform()));
    });
    test::RunFrames(*app, 1); // laid out at start
    auto pos = [&](int i) { return cells[static_cast<size_t>(i)]->GetTransform().LocalPosition().XY(); };
    EXPECT_EQ(pos(0), (Vec2{0, 0}));
    EXPECT_EQ(pos(2), (Vec2{300, 0}));
    EXPECT_EQ(pos(3), (Vec2{0, -160}));
    EXPECT_EQ(pos(5), (Vec2{300, -160}));

    cells[1]->SetActive(false);
    Destroy(*cells[2]); // still a child until the end of the frame, but no longer a cell
    grid->arrangement = EGridArrangement::Vertical;
    grid->Reposition();
    EXPECT_EQ(pos(0), (Vec2{0, 0}));
    EXPECT_EQ(pos(3), (Vec2{0, -160}));
    EXPECT_EQ(pos(4), (Vec2{0, -320}));
    EXPECT_EQ(pos(5), (Vec2{150, 0}));
    EXPECT_EQ(grid->GetChildList().size(), 4u);
}

TEST(ScrollGridTest, DraggingACellScrollsWithMomentumAndReportsStartAndFinish) {
    Strip s = MakeStrip();
    Swipe(s, 20.0f, 10);
    const float released = X(s);
    EXPECT_NEAR(released, -200.0f, 0.01f); // the content follows the pointer exactly
    EXPECT_EQ(s.clicks, 0); // a drag is no click on the cell it began on
    EXPECT_EQ(s.events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_LT(s.scroll->Velocity().x, -300.0f);

    test::RunFrames(*s.app, 5);
    EXPECT_LT(X(s), released - 20.0f); // it keeps going after release
    test::RunFrames(*s.app, 200);
    EXPECT_EQ(s.events.back(), "stopped");
    const float rest = X(s);
    test::RunFrames(*s.app, 10);
    EXPECT_FLOAT_EQ(X(s), rest);
    // The clip window stays on screen while the content moves.
    EXPECT_FLOAT_EQ(s.panel->ClipCenterInRoot().x, 0.0f);
    EXPECT_TRUE(s.scroll->GetGameObject().GetComponent<UIPanel>()->clipping);

    // A tap on a cell is still a click.
    test::Pointer(*s.app, P::Down, At(rest + 600.0f, 0));
    test::Pointer(*s.app, P::Up, At(rest + 600.0f, 0));
    EXPECT_EQ(s.clicks, 1);

    s.scroll->ResetPosition();
    EXPECT_FLOAT_EQ(X(s), 0.0f);
}

TEST(ScrollGridTest, APauseBeforeReleaseLeavesLittleMomentum) {
    Strip s = MakeStrip();
    s.scroll->restrictWithinPanel = false; // this drag ends out of bounds; only momentum is looked at here
    Vec2 p = At(0, 0);
    test::Pointer(*s.app, P::Down, p);
    for (int i = 0; i < 6; ++i) {
        p.x -= 30.0f;
        test::Pointer(*s.app, P::Drag, p);
        test::RunFrames(*s.app, 1);
    }
    test::RunFrames(*s.app, 10); // holding still
    test::Pointer(*s.app, P::Up, p);
    const float released = X(s);
    test::RunFrames(*s.app, 100);
    EXPECT_NEAR(X(s), released, 2.0f);
}

TEST(ScrollGridTest, CenterOnChildSnapsToTheNearestCellAfterADrag) {
    Strip s = MakeStrip();
    auto& center = s.grid->GetGameObject().AddComponent<UICenterOnChild>();
    std::vector<std::string> centred;
    center.onCenter.Subscribe(nullptr, [&](GameObject* cell) { centred.push_back(cell->Name()); });
    test::RunFrames(*s.app, 1);
    // 400 px left leaves the middle between car 1 (300) and car 2 (600), nearer to car 1.
    Vec2 p = At(0, 0);
    test::Pointer(*s.app, P::Down, p);
    for (int i = 0; i < 40; ++i) {
        p.x -= 10.0f;
        test::Pointer(*s.app, P::Drag, p);
        test::RunFrames(*s.app, 1);
    }
    test::RunFrames(*s.app, 10); // let the throw die down before release
    test::Pointer(*s.app, P::Up, p);
    test::RunFrames(*s.app, 120);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0], "Car1");
    EXPECT_NEAR(X(s), -300.0f, 0.5f);
    EXPECT_EQ(center.CenteredObject()->Name(), "Car1");

    GameObject& car3 = s.grid->GetTransform().GetChild(3)->GetGameObject();
    center.CenterOn(car3);
    test::RunFrames(*s.app, 120);
    EXPECT_NEAR(X(s), -900.0f, 0.5f);
    EXPECT_EQ(centred.back(), "Car3");
}

// The strip's cells are 280 wide, 300 apart, the first centred on the view: with n cells
// the content spans −140 .. 300·(n−1) + 140 against a window of −375 .. 375.
TEST(ScrollGridTest, AfterAReleaseTheContentSpringsBackWithinTheWindow) {
    struct Case {
        int cells;
        float drag;  // pointer travel, + is right
        float rest;  // where the view comes to rest
    };
    const Case cases[] = {
        {5, 100, -235},   // a gap opened on the left: the first cell meets the left edge
        {5, -400, -400},  // inside bounds: no spring
        {5, -1200, -965}, // past the end: the last cell meets the right edge
        {2, -100, -100},  // content smaller than the window may sit anywhere inside it ...
        {2, -300, -235},  // ... but not hang out on the left
        {2, 60, -65},     // ... nor on the right
    };
    for (const Case& c : cases) {
        Strip s = MakeStrip(c.cells);
        DragAndHold(s, c.drag);
        EXPECT_NEAR(X(s), c.drag, 0.01f) << "the drag itself is followed exactly";
        test::RunFrames(*s.app, 150);
        EXPECT_NEAR(X(s), c.rest, 0.01f) << c.cells << " cells, drag " << c.drag;
        EXPECT_FALSE(s.scroll->IsSpringing());
        EXPECT_EQ(Count(s.events, "stopped"), c.rest == c.drag ? 0 : 1) << c.cells << " cells, drag " << c.drag;
        EXPECT_FLOAT_EQ(s.scroll->ConstrainOffset().x, 0.0f);
    }
}

TEST(ScrollGridTest, AFlingPastTheEndSpringsBackOnceAndTheFlagTurnsThatOff) {
    for (bool restrict : {true, false}) {
        Strip s = MakeStrip();
        s.scroll->restrictWithinPanel = restrict;
        Swipe(s, 60.0f, 18); // 1080 px with a fast throw: past the last cell's bound of −965
        const float released = X(s);
        float furthest = released;
        for (int i = 0; i < 200; ++i) {
            test::RunFrames(*s.app, 1);
            furthest = std::min(furthest, X(s));
        }
        EXPECT_LT(furthest, -965.0f - 20.0f) << "the throw carries on before the spring wins";
        if (restrict) {
            EXPECT_NEAR(X(s), -965.0f, 0.01f);
            EXPECT_EQ(Count(s.events, "stopped"), 1);
            EXPECT_EQ(s.events.back(), "stopped");
        } else {
            EXPECT_FLOAT_EQ(X(s), furthest);
            EXPECT_GT(s.scroll->ConstrainOffset().x, 0.0f) << "still out of bounds, as asked";
        }
        // The clip window never moved.
        EXPECT_FLOAT_EQ(s.panel->ClipCenterInRoot().x, 0.0f);
    }
}

TEST(ScrollGridTest, CenterOnChildTakesOverFromTheSpringBack) {
    Strip s = MakeStrip();
    auto& center = s.grid->GetGameObject().AddComponent<UICenterOnChild>();
    test::RunFrames(*s.app, 1);
    // Dragged right, the first cell is nearest the middle; centring it leaves a gap on the
    // left that the spring-back alone would close.
    DragAndHold(s, 100);
    test::RunFrames(*s.app, 200);
    ASSERT_NE(center.CenteredObject(), nullptr);
    EXPECT_EQ(center.CenteredObject()->Name(), "Car0");
    EXPECT_NEAR(X(s), 0.0f, 0.5f);
    EXPECT_FALSE(s.scroll->IsSpringing());
}

TEST(ScrollGridTest, RestrictWithinBoundsByCodeJumpsOrSprings) {
    Strip s = MakeStrip();
    s.scroll->MoveRelative({-1500, 0});
    s.scroll->RestrictWithinBounds(true);
    EXPECT_NEAR(X(s), -965.0f, 0.01f);
    EXPECT_TRUE(s.events.empty()) << "a jump is no motion to report";

    s.scroll->MoveRelative({-200, 0});
    s.scroll->RestrictWithinBounds();
    EXPECT_TRUE(s.scroll->IsSpringing());
    test::RunFrames(*s.app, 3);
    EXPECT_GT(X(s), -1165.0f);
    EXPECT_LT(X(s), -965.0f);
    test::RunFrames(*s.app, 100);
    EXPECT_NEAR(X(s), -965.0f, 0.01f);
    EXPECT_EQ(s.events, (std::vector<std::string>{"stopped"}));
}

namespace {
// A collection as a game builds one: a full-screen dim that blocks presses, and above it a
// clipped strip (700 wide) whose cells are plain pictures (no input of their own) 300
// apart, except cell 1, a button with a caption, over which a sticker from its cell lies.
struct PictureStrip {
    std::unique_ptr<App> app;
    UIScrollView* scroll = nullptr;
    std::vector<std::string> events;
    int clicks = 0;
};

PictureStrip MakePictureStrip() {
    PictureStrip s;
    s.app = test::MakeApp([&](Scene& scene) {
        GameObject& root = scene.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& collection = scene.CreateObject("Panel-Collection", &root.GetTransform());
        collection.AddComponent<UIPanel>().depth = 10;
        GameObject& dim = scene.CreateObject("Sprite-Dim", &collection.GetTransform());
        dim.AddComponent<UISprite>("ui_white", 900, 2000).raycastTarget = true;
        GameObject& view = scene.CreateObject("Scroll View", &collection.GetTransform());
        auto& panel = view.AddComponent<UIPanel>();
        panel.depth = 11;
        panel.clipping = true;
        panel.clipSize = {700, 400};
        s.scroll = &view.AddComponent<UIScrollView>();
        s.scroll->restrictWithinPanel = false;
        for (int i = 0; i < 5; ++i) {
            GameObject& cell = scene.CreateObject("Cell" + std::to_string(i), &view.GetTransform());
            cell.GetTransform().SetLocalPosition({300.0f * static_cast<float>(i), 0, 0});
            GameObject& picture = scene.CreateObject("Picture", &cell.GetTransform());
            picture.AddComponent<UISprite>("ui_panel", 200, 200).depth = 1;
            if (i != 1) continue;
            picture.AddComponent<UIButton>().onClick.Subscribe(nullptr, [&s] { ++s.clicks; });
            GameObject& caption = scene.CreateObject("Caption", &picture.GetTransform());
            caption.AddComponent<UISprite>("ui_white", 160, 40).depth = 2;
            GameObject& sticker = scene.CreateObject("Sticker", &cell.GetTransform());
            sticker.GetTransform().SetLocalPosition({-40, 60, 0});
            sticker.AddComponent<UISprite>("ui_circle", 60, 60).depth = 3;
        }
    });
    s.scroll->onDragStarted.Subscribe(nullptr, [&s] { s.events.push_back("started"); });
    s.scroll->onDragFinished.Subscribe(nullptr, [&s] { s.events.push_back("finished"); });
    test::RunFrames(*s.app, 1);
    return s;
}

void DragAcross(App& app, Vec2 from, float dx) {
    test::Pointer(app, P::Down, from);
    test::RunFrames(app, 1);
    for (int i = 1; i <= 5; ++i) {
        test::Pointer(app, P::Drag, {from.x + dx * static_cast<float>(i) / 5.0f, from.y});
        test::RunFrames(app, 1);
    }
    test::Pointer(app, P::Up, {from.x + dx, from.y});
    test::RunFrames(app, 1);
}
} // namespace

TEST(ScrollGridTest, APressAnywhereInTheWindowDragsTheViewOverWhatLiesBelowAndButtonsInsideStillClick) {
    struct Case { const char* where; Vec2 at; };
    // On a plain picture, in the gap between two cells, and on the button cell's caption.
    for (const Case c : {Case{"picture", At(0, 0)}, Case{"gap", At(150, 150)}, Case{"caption", At(300, 0)}}) {
        SCOPED_TRACE(c.where);
        PictureStrip s = MakePictureStrip();
        DragAcross(*s.app, c.at, -120.0f);
        EXPECT_EQ(s.events, (std::vector<std::string>{"started", "finished"}));
        EXPECT_LT(s.scroll->GetTransform().LocalPosition().x, -119.0f); // followed, then thrown on
        EXPECT_EQ(s.clicks, 0);
    }

    // A tap on the button, on its caption or on the sticker over it, is a click.
    PictureStrip s = MakePictureStrip();
    for (Vec2 at : {At(300, -60), At(300, 0), At(260, 60)}) {
        test::Pointer(*s.app, P::Down, at);
        test::Pointer(*s.app, P::Up, at);
    }
    EXPECT_EQ(s.clicks, 3);
    EXPECT_TRUE(s.events.empty());
    auto under = [](Vec2 at) {
        GameObject* o = UIRouter::WidgetAt(at);
        return o ? o->Name() : std::string("nothing");
    };
    EXPECT_EQ(under(At(0, 0)), "Picture");
    EXPECT_EQ(under(At(150, 150)), "Scroll View");
    // Outside the window the content is clipped away: the dim takes the press.
    EXPECT_EQ(under(At(380, 0)), "Sprite-Dim");
    EXPECT_EQ(under(At(0, 260)), "Sprite-Dim");
}
