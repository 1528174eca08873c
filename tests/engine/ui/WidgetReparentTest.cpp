// Widgets keep their panel, root, alpha and clip until their parent chain changes; a widget
// moved to another panel, given a panel, or losing one must follow at once, and so must a
// widget whose panel moves.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UISprite.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;

TEST(WidgetReparentTest, AWidgetMovedToAnotherPanelClipsFadesAndSortsWithIt) {
    GameObject* icon = nullptr;
    GameObject* faded = nullptr;
    GameObject* open = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        faded = &s.CreateObject("Panel-Faded", &root.GetTransform());
        auto& a = faded->AddComponent<UIPanel>();
        a.alpha = 0.5f;
        a.depth = 2;
        a.clipping = true;
        a.clipSize = {100, 100}; // a window round the centre of the screen
        open = &s.CreateObject("Panel-Open", &root.GetTransform());
        open->AddComponent<UIPanel>().depth = 7;
        icon = &s.CreateObject("Icon", &faded->GetTransform());
        icon->GetTransform().SetLocalPosition({200, 0, 0}); // outside the faded panel's window
        icon->AddComponent<UISprite>("ui_circle", 40, 40).depth = 3;
        icon->AddComponent<UIButton>();
    });
    struct Expect { float alpha; bool clipped; int order; bool hit; };
    auto check = [&](const char* what, Expect e) {
        const auto items = test::CollectDraw();
        ASSERT_EQ(items.size(), 1u) << what;
        EXPECT_FLOAT_EQ(items[0].color.a, e.alpha) << what;
        EXPECT_EQ(items[0].clipped, e.clipped) << what;
        EXPECT_EQ(items[0].order, e.order) << what;
        EXPECT_EQ(UIRouter::WidgetAt(test::At(200, 0)) == icon, e.hit) << what;
    };
    check("in the faded, clipping panel", {0.5f, true, 2003, false});
    icon->GetTransform().SetParent(&open->GetTransform());
    check("moved to the open panel", {1.0f, false, 7003, true});
    icon->GetTransform().SetParent(&faded->GetTransform());
    check("moved back", {0.5f, true, 2003, false});
    // A panel added on the widget's own object wins over the one above it.
    auto& own = icon->AddComponent<UIPanel>();
    own.depth = 9;
    own.alpha = 0.25f;
    check("its own panel", {0.5f * 0.25f, true, 9003, false});
    // A move further up changes the chain without touching the widget's own object.
    open->GetComponent<UIPanel>()->alpha = 0.8f;
    faded->GetTransform().SetParent(&open->GetTransform());
    check("its parent moved into another panel", {0.5f * 0.25f * 0.8f, true, 9003, false});
    // A panel that goes hands its widgets to the nearest one above.
    Destroy(own);
    test::RunFrames(*app, 1);
    check("its own panel removed", {0.5f * 0.8f, true, 2003, false});
}
