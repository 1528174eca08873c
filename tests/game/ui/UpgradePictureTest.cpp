// The upgrade panel and the tutorials as the player sees them, at two phone sizes. Set
// SPLITSTONE_SHOT_DIR to keep every capture as a PNG for a look by eye.

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "game/ui/UpgradeFixture.h"
#include "game/ui/guide/GuideManager.h"
#include "game/ui/guide/UpgradeGuideManager.h"
#include "game/ui/upgrade/UpgradeTour.h"

using namespace test;
namespace contract = game::contract;

namespace {

// Channels are held as int, so the failure message prints them as numbers; a stream would print
// bytes as characters.
struct Rgb {
    int r, g, b;
};

// Rows lie one after another from the top, four bytes to a pixel, and the fourth byte is dropped.
// With a width of 450, pixel (2, 1) starts at byte (450 + 2) * 4 = 1808. Nothing checks the range,
// so x and y must lie inside the image.
Rgb Pixel(const engine::Image& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u];
    return {p[0], p[1], p[2]};
}

// The capture size, and the window size the screens lay themselves out for.
void SetPhone(engine::App& app, int w, int h) {
    app.Render().SetOffscreenSize(w, h);
    engine::Engine::Current().GetInput().screenWidth = w;
    engine::Engine::Current().GetInput().screenHeight = h;
}

// Does nothing when the variable is unset or empty, so the tests can call it everywhere. It adds
// no expectation. The folder comes from the caller's environment, and a later picture of the same
// name takes the same path.
void Keep(engine::App& app, const std::string& name) {
    if (const char* dir = std::getenv("SPLITSTONE_SHOT_DIR"); dir && *dir)
        app.Render().SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
}

} // namespace

// Checks one background pixel per tab at each size, then walks through the offer, the hint cards
// and the tutorial, mainly to keep pictures of them.
TEST_F(UpgradeTest, EachTabColoursThePanelBackgroundAtBothPhoneSizes) {
    // SDL picks its render driver when the renderer is created, so this has to come before Start.
    // It replaces any earlier value and stays set for the rest of the process.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Start();
    manager->playerCoinNumber = 30;
    manager->bulletNumberPerSecond = 5;
    manager->bulletDamage = 1.3f;
    manager->onLineCoinGainDegreen = 1.1f;
    Panel().OnGuidCheck();
    struct Tab {
        void (game::BattleUpgradePanelController::*choose)();
        const char* name;
        bool (*dominant)(Rgb); ///< which channel the tab's colour leads with
    };
    // The margins keep neighbouring colours apart. An orange of (200, 150, 60) passes for online,
    // but not for damage, where red must lead green by more than 60. The lambdas capture nothing,
    // so they convert to plain function pointers.
    const Tab tabs[] = {
        {&game::BattleUpgradePanelController::SpeedUpClick, "speed", [](Rgb c) { return c.b > c.g && c.g > c.r; }},
        {&game::BattleUpgradePanelController::DamageUpClick, "damage", [](Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }},
        {&game::BattleUpgradePanelController::OnLineCoinGainClick, "online", [](Rgb c) { return c.r > c.g && c.g > c.b + 40; }},
        {&game::BattleUpgradePanelController::OffLineCoinGainClick, "offline", [](Rgb c) { return c.g > c.r && c.r > c.b; }},
    };
    for (const auto& [w, h] : {std::pair{450, 800}, std::pair{1080, 2340}}) {
        SetPhone(*app, w, h);
        for (const Tab& tab : tabs) {
            (Panel().*tab.choose)();
            // The click only changes the scene; frames have to run before a capture can show the
            // new tab.
            test::RunFrames(*app, 2);
            const engine::Image img = app->Render().Capture();
            ASSERT_TRUE(img.Valid());
            // A patch of bare background near the bottom, between the icon and the texts.
            const float scale = static_cast<float>(w) / 750.0f;
            // The offsets are given for a screen 750 wide and scaled by width only, with y counted
            // up from the bottom edge. At 450x800 the scale is 0.6 and the pixel (102, 792); at
            // 1080x2340 it is 1.44 and the pixel (244, 2320).
            const Rgb c = Pixel(img, static_cast<int>(170.0f * scale), h - static_cast<int>(14.0f * scale));
            EXPECT_TRUE(tab.dominant(c)) << tab.name << " at " << w << "x" << h << ": " << c.r << "," << c.g << "," << c.b;
            Keep(*app, std::string("upgrade_") + tab.name + "_" + std::to_string(w) + "x" + std::to_string(h));
        }
    }

    // The other states, kept for a look: the offer, a hint card, the tutorial's two taps.
    SetPhone(*app, 450, 800);
    // These three fields and the click on the matching tab are what bring the offer up; a
    // different panel type would leave the pay button there.
    manager->stillPlayLevel = 5;
    manager->bulletNumberPerSecond = 7;
    manager->currentPanelType = game::ECurrentShpwPanel_Type::OnLine;
    Panel().OnLineCoinGainClick();
    test::RunFrames(*app, 2);
    EXPECT_TRUE(Shown(UnderPanel(std::string(contract::UPGRADE_ONLINE_CONTAINER) + "/" + contract::UPGRADE_AD_BUTTON)));
    Keep(*app, "upgrade_offer");
    engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->ShowGuidePanel(0);
    test::RunFrames(*app, 30);
    Keep(*app, "guide_card_one");
    // The first card is hidden before the second is shown, so each picture holds one card.
    engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->HidenGuidePanel();
    engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->ShowGuidePanel(1);
    test::RunFrames(*app, 30);
    Keep(*app, "guide_card_two");
    engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->HidenGuidePanel();
    // The steps follow the order of the tutorial: show the overlay, point at the speed tab, take
    // its click, then the same for damage. The click handlers are called directly, without a
    // pointer.
    auto& overlay = *Object(contract::UPGRADE_GUIDE_PATH)->GetComponent<game::UpgradeGuideManager>();
    overlay.ShowPanel();
    overlay.ShowFirstUpgradeGuide();
    test::RunFrames(*app, 30);
    EXPECT_TRUE(Shown(std::string(contract::UPGRADE_GUIDE_PATH) + "/" + contract::GUIDE_SPEED_HAND));
    Keep(*app, "guide_upgrade_tab");
    overlay.OnSpeedClick();
    test::RunFrames(*app, 10);
    Keep(*app, "guide_upgrade_free");
    overlay.ShowSecondUpgreadeGuide();
    overlay.OnDamageClick();
    test::RunFrames(*app, 10);
    Keep(*app, "guide_damage_free");
    overlay.HidenPanel();

    // The longest texts: a hint card and a container title in the widest scripts.
    if (std::getenv("SPLITSTONE_SHOT_DIR")) {
        // This part has no expectations, so it is skipped unless pictures are wanted. The last
        // language stays set until TearDown puts English back.
        Panel().OffLineCoinGainClick();
        engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->ShowGuidePanel(0);
        for (const char* language : {"German", "Russian", "Japanese", "French", "Türkçe", "Chinese"}) {
            engine::Localization::SetLanguage(language);
            test::RunFrames(*app, 30);
            Keep(*app, std::string("language_") + language);
        }
    }
}

// Opens each named state in a scene of its own and looks for one object that proves it is on
// screen.
TEST_F(UpgradeTest, EveryTourStateOpensItsPanel) {
    struct Case {
        const char* state;
        const char* shown; ///< what the state must have on screen
    };
    const std::string guide = std::string(contract::UPGRADE_GUIDE_PATH) + "/";
    const Case cases[] = {
        {"upgrade", "UI Root/Panel-BattleUpgrade/Sprite-BottomBg/Container-DamageUp/Button-UpGrade"},
        {"upgrade-offer", "UI Root/Panel-BattleUpgrade/Sprite-BottomBg/Container-OnLineCoinUp/Button-AdUpdate"},
        {"guide-card", "UI Root/GuideManager/Panel-GuideOne"},
        {"guide-upgrade", "UI Root/Panel-UpgradeGuide/Button-Speed/HandParent/Texture-HandRight"},
        {"guide-upgrade-free", "UI Root/Panel-UpgradeGuide/Sprite-BottomBg/Container-SpeedUp/Button-UpGrade/HandParent"},
    };
    // Ties the table to the list of states: a state added there without a row here stops the test
    // at once.
    ASSERT_EQ(std::size(cases), game::upgrade::TOUR_STATES.size());
    for (const Case& c : cases) {
        // A new app for each state, so a panel left open by the one before can't satisfy the
        // check.
        Start();
        EXPECT_TRUE(game::upgrade::OpenTourState(c.state)) << c.state;
        test::RunFrames(*app, 25);
        EXPECT_TRUE(Shown(c.shown)) << c.state;
        Keep(*app, std::string("tour_") + c.state);
    }
    // An unknown name must be refused, even one that begins like a real state.
    EXPECT_FALSE(game::upgrade::OpenTourState("upgrade-nowhere"));
}
