// Sliders: the value follows presses and drags along the track, the fill and the thumb
// follow the value, steps snap it, and a slider keeps its drag inside a scroll view.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;
using test::At;
using P = EPointerPhase;

namespace {

// A 400-pixel track centred at `at` (root space): x from at.x − 200 to at.x + 200.
struct SliderParts {
    // These point at parts that BuildSlider creates in a scene; the struct owns none of them, so
    // it is of use only while that scene's app lives.
    UISlider* slider = nullptr;
    UISprite* fill = nullptr;
    GameObject* thumb = nullptr;
};

// Builds track, fill and thumb under `parent` and wires them to one UISlider. `at` is a local
// position, so it equals root space only while the parent itself stands at the origin, as the
// parents in these tests do at first.
SliderParts BuildSlider(Scene& s, Transform& parent, Vec3 at) {
    SliderParts p;
    GameObject& o = s.CreateObject("Slider", &parent);
    o.GetTransform().SetLocalPosition(at);
    o.AddComponent<UISprite>("ui_bar_track", 400, 40);
    GameObject& fill = s.CreateObject("Fill", &o.GetTransform());
    // The fill hangs from the track's left end and its pivot is its own left edge, so a change of
    // width moves only the right edge: at width 100 it covers −200 to −100.
    fill.GetTransform().SetLocalPosition({-200, 0, 0});
    p.fill = &fill.AddComponent<UISprite>("ui_bar_fill", 400, 40);
    // A sliced fill shows the value through its width, which is what the tests read: 0.25 of 400
    // is 100.
    p.fill->type = ESpriteType::Sliced;
    p.fill->pivot = {0.0f, 0.5f};
    p.fill->depth = 1;
    GameObject& thumb = s.CreateObject("Thumb", &o.GetTransform());
    // At 56 pixels the knob is taller than the 40-pixel track and stands out 8 pixels above and
    // below it. The thumb test presses in that margin.
    auto& knob = thumb.AddComponent<UISprite>("ui_circle", 56, 56);
    knob.depth = 2;
    knob.raycastTarget = true; // so drags that start on the knob reach the slider
    p.thumb = &thumb;
    p.slider = &o.AddComponent<UISlider>();
    // Both links go through Ref, and the template test depends on them: after copying, they must
    // lead to the copy's own children.
    p.slider->foregroundWidget = Ref<UIWidget>(p.fill);
    p.slider->thumb = Ref<GameObject>(&thumb);
    return p;
}

// `changes` keeps the reported values in order, so a test that expects silence clears it first.
// ThumbX is local to the slider: 0 is the middle of the track and ±200 are its ends, wherever the
// slider stands.
struct Fixture {
    std::unique_ptr<App> app;
    SliderParts parts;
    std::vector<float> changes;
    float ThumbX() const { return parts.thumb->GetTransform().LocalPosition().x; }
};

Fixture MakeFixture() {
    Fixture f;
    f.app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        f.parts = BuildSlider(s, root.GetTransform(), {0, 100, 0});
    });
    f.parts.slider->onChange.Subscribe(nullptr, [&f](float v) { f.changes.push_back(v); });
    test::RunFrames(*f.app, 1);
    return f;
}

// Presses at `from` and drags to `to` in `steps` moves, one frame each; stays held.
void DragTo(App& app, Vec2 from, Vec2 to, int steps) {
    // Counting from 1 makes the last move land exactly on `to`, and `from` itself is never sent.
    // Four steps from −100 to 100 give −50, 0, 50 and 100. No Down is sent here, so the caller has
    // to press first.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        test::Pointer(app, P::Drag, from + (to - from) * t);
        test::RunFrames(app, 1);
    }
}

} // namespace

TEST(SliderTest, PressAndDragSetTheValueAndMoveFillAndThumb) {
    Fixture f = MakeFixture();
    test::Pointer(*f.app, P::Down, At(-100, 100));
    // The press alone sets the value, with no frame run in between: (−100 + 200) / 400 = 0.25.
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(f.parts.fill->width, 100.0f);
    EXPECT_FLOAT_EQ(f.ThumbX(), -100.0f);

    DragTo(*f.app, At(-100, 100), At(100, 100), 4);
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.75f);
    // Past the end the value stays at 1 and the thumb at the end of the track ...
    DragTo(*f.app, At(100, 100), At(420, 100), 2);
    // Unclamped, x = 420 would give 620 / 400 = 1.55.
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(f.ThumbX(), 200.0f);
    // ... and coming back it follows the finger at once, even off the track's height.
    DragTo(*f.app, At(420, 100), At(0, 180), 2);
    // The value comes from x alone: y = 180 is 80 above the track's middle, far beyond its half
    // height of 20, yet x = 0 still gives 0.5.
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(f.parts.fill->width, 200.0f);
    test::Pointer(*f.app, P::Up, At(0, 180));

    // The exact number of reports depends on how finely DragTo cuts the way, so only a lower bound
    // is checked. With these steps the values run 0.25, 0.375, 0.5, 0.625, 0.75, 1 and 0.5; the
    // further moves past the end stay at 1 and must not report again.
    ASSERT_GE(f.changes.size(), 3u);
    EXPECT_FLOAT_EQ(f.changes.front(), 0.25f);
    EXPECT_FLOAT_EQ(f.changes.back(), 0.5f);
    // Only neighbours are compared, because a value may rightly come back later, as 0.5 does here.
    for (size_t i = 1; i < f.changes.size(); ++i) EXPECT_NE(f.changes[i], f.changes[i - 1]) << "a change that was none";
}

TEST(SliderTest, ADragThatStartsOnTheThumbMovesTheSliderButATapOnItDoesNot) {
    Fixture f = MakeFixture();
    f.parts.slider->SetValue(0.5f); // thumb at the middle, above the track's own area
    // Drops whatever SetValue reported, so that an entry found below can only come from the tap.
    f.changes.clear();
    // The slider is centred at y = 100, so the track ends at 120 and the knob at 128; 125 hits the
    // knob alone.
    test::Pointer(*f.app, P::Down, At(0, 125)); // the thumb's top, outside the 40-pixel track
    test::Pointer(*f.app, P::Up, At(0, 125));
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.5f);
    EXPECT_TRUE(f.changes.empty());

    test::Pointer(*f.app, P::Down, At(0, 125));
    DragTo(*f.app, At(0, 125), At(-160, 125), 4);
    test::Pointer(*f.app, P::Up, At(-160, 125));
    // The drag ends at x = −160, which is 40 pixels along the track: 40 / 400 = 0.1.
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.1f);
    EXPECT_FLOAT_EQ(f.ThumbX(), -160.0f);
}

TEST(SliderTest, StepsSnapTheValueToEvenlySpacedStops) {
    Fixture f = MakeFixture();
    struct Case {
        int steps;
        float x;      // root x of the pointer; the track runs from −200 to 200
        float value;
    };
    // N steps give N stops, both ends included, so 5 steps lie 0.25 (100 pixels) apart and the
    // nearest one wins. At x = −60 the raw value is 0.35, or 1.4 gaps, which goes to stop 1
    // (0.25); at −40 it is 1.6 gaps and goes to stop 2 (0.5).
    const Case cases[] = {
        {0, -130, 0.175f}, {1, -130, 0.175f}, // 0 and 1 mean continuous
        {5, -200, 0.0f},   {5, -130, 0.25f},  {5, -60, 0.25f},
        {5, -40, 0.5f},    {5, 195, 1.0f},    {2, -10, 0.0f},
        {2, 10, 1.0f},     {5, -900, 0.0f},   {5, 900, 1.0f},
    };
    for (const Case& c : cases) {
        f.parts.slider->numberOfSteps = c.steps;
        // ValueAt is asked directly, without a pointer event, so the cases can share one slider.
        EXPECT_FLOAT_EQ(f.parts.slider->ValueAt(At(c.x, 100)), c.value) << c.steps << " steps at " << c.x;
    }
    // Input goes through the same snapping.
    f.parts.slider->numberOfSteps = 3;
    // The raw value is 120 / 400 = 0.3; with stops at 0, 0.5 and 1 the nearest is 0.5. The thumb
    // then stands on the stop at 0, not under the pointer at −80.
    test::Pointer(*f.app, P::Down, At(-80, 100));
    test::Pointer(*f.app, P::Up, At(-80, 100));
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(f.ThumbX(), 0.0f);
}

TEST(SliderTest, CodeMovesTheThumbAndADisabledSliderIgnoresThePointer) {
    Fixture f = MakeFixture();
    f.parts.slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(f.ThumbX(), -160.0f);
    EXPECT_FLOAT_EQ(f.parts.fill->width, 40.0f);
    f.parts.slider->SetValue(7.0f); // clamped
    EXPECT_FLOAT_EQ(f.ThumbX(), 200.0f);

    f.changes.clear();
    f.parts.slider->SetEnabled(false);
    // If input got through, the press would give 0.125 and the end of the drag 0.375. The value
    // staying at the clamped 1 rules out both.
    test::Pointer(*f.app, P::Down, At(-150, 100));
    DragTo(*f.app, At(-150, 100), At(-50, 100), 3);
    test::Pointer(*f.app, P::Up, At(-50, 100));
    EXPECT_FLOAT_EQ(f.parts.slider->Value(), 1.0f);
    EXPECT_TRUE(f.changes.empty());
}

TEST(SliderTest, ASliderInAScrollViewKeepsItsDragAndTheRestOfTheViewStillScrolls) {
    UIScrollView* view = nullptr;
    SliderParts parts;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& v = s.CreateObject("Scroll View", &root.GetTransform());
        auto& panel = v.AddComponent<UIPanel>();
        panel.clipping = true;
        panel.clipSize = {750, 600};
        view = &v.AddComponent<UIScrollView>();
        view->movement = EScrollMovement::Vertical;
        view->restrictWithinPanel = false; // only whose drag it is matters here
        v.AddComponent<UISprite>("ui_panel", 750, 600); // catches drags beside the slider
        parts = BuildSlider(s, v.GetTransform(), {0, 100, 0});
    });
    test::RunFrames(*app, 1);
    parts.slider->SetValue(0.0f);

    test::Pointer(*app, P::Down, At(-200, 100));
    // The path also drops 40 pixels, so a vertical view that took this drag would have moved; its
    // y must stay 0.
    DragTo(*app, At(-200, 100), At(0, 60), 5);
    test::Pointer(*app, P::Up, At(0, 60));
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().y, 0.0f);

    // y = −150 is well below the track, which covers 80 to 120, but still inside the view's window
    // of −300 to 300.
    test::Pointer(*app, P::Down, At(0, -150));
    DragTo(*app, At(0, -150), At(0, -50), 5);
    test::Pointer(*app, P::Up, At(0, -50));
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
}

TEST(SliderTest, ACopyOfATemplateDrivesItsOwnFillAndThumb) {
    GameObject* root = nullptr;
    GameObject* tmpl = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        root = &s.CreateObject("UI Root");
        root->AddComponent<UIRoot>();
        tmpl = &s.CreateTemplate("Slider Template");
        BuildSlider(s, tmpl->GetTransform(), {0, 0, 0});
    });
    test::RunFrames(*app, 1);
    GameObject& copy = Instantiate(*tmpl, {.parent = &root->GetTransform()});
    auto* slider = copy.GetComponentInChildren<UISlider>();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0.25f);
    // Fill and Thumb are looked up by name under the copy, not through the slider's own links, so
    // the comparison below shows that the links were redirected to the copy.
    const Transform& own = slider->GetTransform();
    ASSERT_NE(own.Find("Thumb"), nullptr);
    EXPECT_EQ(slider->thumb.Get(), &own.Find("Thumb")->GetGameObject());
    EXPECT_FLOAT_EQ(own.Find("Fill")->GetGameObject().GetComponent<UISprite>()->width, 100.0f);
    EXPECT_FLOAT_EQ(own.Find("Thumb")->LocalPosition().x, -100.0f);
    // The template's parts are untouched.
    auto* original = tmpl->GetComponentInChildren<UISlider>(true);
    ASSERT_NE(original, nullptr);
    // 400 and 0 are what BuildSlider set. Had the copy still driven the template's parts, they
    // would read 100 and −100.
    EXPECT_FLOAT_EQ(original->GetTransform().Find("Fill")->GetGameObject().GetComponent<UISprite>()->width, 400.0f);
    EXPECT_FLOAT_EQ(original->GetTransform().Find("Thumb")->LocalPosition().x, 0.0f);
}
