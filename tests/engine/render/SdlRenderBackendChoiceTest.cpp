// The window renderer choice: a wrong turn here either loads an 80 MB software GL driver
// that draws slower than SDL's own renderer, or takes the GPU away from a player who has one.

#include <gtest/gtest.h>

#include "engine/render/SdlRenderBackendChoice.h"

using namespace engine;

// Three tables and loops pin the decisions behind the window renderer without opening a window.
// PlanWindowRenderer turns a player's choice and the display's facts into a plan,
// IsSoftwareRasteriser sorts renderer names, and ParseRendererChoice must undo RendererChoiceName.
// The cases share no state, so their order does not matter.
TEST(SdlRenderBackendChoiceTest, PlanFollowsTheChoiceAndTheDisplay) {
    const DisplayFacts xvfb{.x11 = true, .directRendering = false};
    const DisplayFacts desktop{.x11 = true, .directRendering = true};
    // Sets no fact at all, so this case rests on the defaults of DisplayFacts.
    const DisplayFacts wayland{};
    // Differs from desktop only in softwareGlForced, so that flag alone turns Auto from
    // AcceleratedChecked to Software.
    const DisplayFacts forcedMesa{.softwareGlForced = true, .x11 = true, .directRendering = true};
    // Differs from xvfb only in driverNamed: under Auto that lifts the plan from Software to
    // Accelerated, yet an explicit Software choice still wins.
    const DisplayFacts named{.driverNamed = true, .x11 = true, .directRendering = false};
    struct Case {
        const char* name;
        ERendererChoice choice;
        DisplayFacts facts;
        EWindowPlan plan;
    };
    const Case cases[] = {
        {"auto, X server without direct rendering", ERendererChoice::Auto, xvfb, EWindowPlan::Software},
        {"auto, X server with a GPU", ERendererChoice::Auto, desktop, EWindowPlan::AcceleratedChecked},
        {"auto, not X: only GL_RENDERER can tell", ERendererChoice::Auto, wayland, EWindowPlan::AcceleratedChecked},
        {"auto, Mesa told to draw in software", ERendererChoice::Auto, forcedMesa, EWindowPlan::Software},
        {"auto, a driver named for SDL stands", ERendererChoice::Auto, named, EWindowPlan::Accelerated},
        {"gpu keeps GL even without direct rendering", ERendererChoice::Gpu, xvfb, EWindowPlan::Accelerated},
        {"gpu keeps GL when Mesa is forced", ERendererChoice::Gpu, forcedMesa, EWindowPlan::Accelerated},
        {"software even with a GPU", ERendererChoice::Software, desktop, EWindowPlan::Software},
        {"software even with a driver named", ERendererChoice::Software, named, EWindowPlan::Software},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanWindowRenderer(c.choice, c.facts), c.plan) << c.name;
}

TEST(SdlRenderBackendChoiceTest, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // "LLVM" alone must not count as software: the Radeon name carries it too. A wrapper such as
    // zink counts as software when llvmpipe is named inside it.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"", false}, // no GL context: nothing says software
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(SdlRenderBackendChoiceTest, CommandLineWordsRoundTripAndOthersAreRefused) {
    for (ERendererChoice c : {ERendererChoice::Auto, ERendererChoice::Software, ERendererChoice::Gpu})
        EXPECT_EQ(ParseRendererChoice(RendererChoiceName(c)), c);
    // Matching is exact: other case, a shortened word, a trailing space and an empty word each
    // give no value instead of falling back to Auto.
    for (const char* bad : {"", "GPU", "opengl", "soft", "auto "}) EXPECT_FALSE(ParseRendererChoice(bad).has_value()) << bad;
}
