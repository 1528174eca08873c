/*
 * Assembles the boss photo mode in a scene, with a helper for each panel and BuildBoss as the
 * entry that runs them in order. The gallery-cell template comes first, because both the effect
 * pools and the gallery list are given a pointer to it. The panels are then hung under the UI
 * root, and the battle's warning event is tied to the warning band. Widgets and behaviours meet
 * through object names: the builder names a widget and the panel's behaviour looks it up by path,
 * so a rename has to be made on both sides.
 */
#include "game/boss/BossSceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/BossShowPanel.h"
#include "game/boss/BossWarningSpinContro.h"
#include "game/boss/GalleryItemContro.h"
#include "game/boss/GalleryListController.h"
#include "game/boss/OpenCameraPanel.h"
#include "game/boss/SpinRenderQueueContro.h"
#include "game/progress/EffectPools.h"
#include "game/ui/kit/Kit.h"

namespace game {

using engine::Color;
using engine::ETextEffect;

namespace {

constexpr Color PLUM = Color::FromBytes(74, 58, 140);
constexpr Color DIM = Color::FromBytes(20, 14, 40, 170);
constexpr Color WARNING_RED = Color::FromBytes(150, 20, 30);
constexpr kit::Slice CARD{44, 44};
constexpr kit::Slice ROUND{46, 48};

// Panels open above the menu and the battle header; the camera panel above the selection.
// The entrance stands above the menu too, so its first-visit guide dims the whole menu
// around it, not only the field.
constexpr int SHOW_DEPTH = 22;
// The gallery's scroll view takes SELECT_DEPTH + 1, which is 41, so the camera panel's depth has
// to stay above that and not just above 40.
constexpr int SELECT_DEPTH = 40;
constexpr int CAMERA_DEPTH = 44;
// Between the entrance at 22 and the selection panel at 40: the warning covers the entrance but
// not an open panel.
constexpr int WARNING_DEPTH = 30;

// The distance from one cell to the next. The frame is 176 wide, which leaves a gap of 12 between
// neighbours.
constexpr float CELL = 188.0f;
// On the right, under the collections: the settings group drops down on the left and
// would cover it.
constexpr engine::Vec2 ENTRANCE_AT{268, 236};
constexpr int CELLS_PER_ROW = 3;

kit::LabelDef Caption(const char* key, float size) {
    return {.key = key, .size = size, .effect = ETextEffect::Outline, .effectColor = PLUM, .effectDistance = 3};
}

// A full-screen shade that keeps presses from reaching what lies under a panel.
void Shade(kit::Kit& panel, int depth) {
    // Depth 0 puts the shade under the card at depth 1, so it stops presses meant for the menu
    // while the card's own buttons still get theirs.
    panel.Sprite("Sprite-Shade", {0, 0}, "ui_white", {.size = {1600, 3000}, .depth = depth, .color = DIM, .blocksInput = true, .coversWindow = true});
}

// Builds the one cell that the gallery works from. The depths stack the parts: frame 2, picture 3,
// name 4, selection rim 5, delete mark 6, so the delete mark stays visible on a selected cell. The
// child names are GalleryItemContro's own path constants, which keeps the two in step.
engine::GameObject& BuildCellTemplate(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateTemplate("GalleryItem");
    kit::Kit cell(scene, root);
    auto& frame = root.AddComponent<engine::UISprite>("boss_cell_frame", 176.0f, 176.0f);
    frame.depth = 2;
    // A portrait: the picture in the frame's window, its name on the plate below.
    cell.Texture(GalleryItemContro::ICON_PATH, {0, 14}, {124, 116}, 3);
    cell.Label(GalleryItemContro::NAME_PATH, {0, -65},
               {.key = "boss.cell.locked", .size = 24, .color = Color::FromBytes(74, 44, 10), .depth = 4, .bold = true,
                .effect = ETextEffect::Outline, .effectColor = Color::FromBytes(255, 250, 236), .effectDistance = 1.5f,
                .overflow = engine::ELabelOverflow::ShrinkContent, .box = {108, 28}});
    // At 186 the rim stands 5 units out from the 176 frame on each side and still fits the 188
    // cell, so it does not touch the neighbours.
    cell.Sprite(GalleryItemContro::SELECTED_PATH, {0, 0}, "boss_cell_selected", {.size = {186, 186}, .depth = 5});
    cell.Sprite(GalleryItemContro::GARBEGE_PATH, {58, 58}, "boss_cell_delete", {.size = {64, 64}, .depth = 6});
    root.AddComponent<engine::UIButton>();
    root.AddComponent<GalleryItemContro>();
    return root;
}

// Builds the selection panel from the back to the front: shade, card, gallery, then the row of
// controls and the start button. Returns the panel's object, which BuildBoss keeps in the scene
// references.
engine::GameObject& BuildSelectPanel(kit::Kit& ui, engine::GameObject& cellTemplate) {
    kit::Kit panel = ui.Panel("Panel-BossSelect", {0, 0}, {.depth = SELECT_DEPTH});
    Shade(panel, 0);
    // BossSelectPanel's paths begin with this sprite's name, as in Sprite-PanelBg/Button-Close.
    // The close, start, delete and toggle widgets and the delete hint therefore have to stay
    // direct children of the card, under the exact names given below.
    engine::UISprite& bg = panel.Sprite("Sprite-PanelBg", {0, -10}, "ui_panel", {.size = {690, 1040}, .depth = 1, .slice = CARD});
    kit::Kit card = panel.Into(bg);
    card.Sprite("Sprite-Ribbon", {0, 500}, "boss_ribbon", {.size = {560, 118}, .depth = 3});
    card.Label("Label-Title", {0, 508}, {.key = "boss.select.title", .size = 46, .color = Color{}, .depth = 4,
                                          .effect = ETextEffect::Outline, .effectColor = WARNING_RED, .effectDistance = 4});
    card.Button("Button-Close", {300, 478}, {.art = "boss_close", .size = {84, 84}, .depth = 5});
    card.Label("Label-Hint", {0, 404}, {.key = "boss.select.hint", .size = 34, .color = PLUM, .depth = 3,
                                         .overflow = engine::ELabelOverflow::ShrinkContent, .box = {600, 50}});

    // The gallery: its own object below the card, so the list knows nothing of the panel.
    engine::GameObject& galleryObject = card.Group("Gallery", {0, 60});
    kit::Kit gallery = card.Into(galleryObject);
    gallery.Sprite("Sprite-Well", {0, 0}, "ui_panel_dark", {.size = {624, 570}, .depth = 2, .slice = CARD});
    // The first cell sits one pitch left of the middle, so the three columns fall at -188, 0 and
    // 188. Its top edge is 180 + 94 = 274, level with the clip's upper edge at 273.
    kit::ScrollParts scroll = gallery.Scroll("Scroll View", {0, 0},
                                             {.clip = {600, 546}, .depth = SELECT_DEPTH + 1, .movement = engine::EScrollMovement::Vertical,
                                              .grid = {.cell = {CELL, CELL}, .perLine = CELLS_PER_ROW},
                                              .gridAt = {-CELL, 180}});
    // The list has to be in place before BossSelectPanel, whose Awake searches the panel's
    // children for it.
    auto& list = galleryObject.AddComponent<GalleryListController>();
    list.grid = &scroll.grid;
    list.itemTemplate = &cellTemplate;
    list.cameraRewardArt = "boss_cell_camera";
    list.disableArt = "boss_cell_locked";

    card.Label("Label-DeleteHint", {0, -256},
               {.key = "boss.delete.hint", .size = 32, .color = WARNING_RED, .depth = 3,
                .overflow = engine::ELabelOverflow::ShrinkContent, .box = {600, 46}});
    card.Toggle("Trogger-UseBall", {-262, -322}, {.off = "ui_toggle_off", .on = "ui_toggle_on", .size = {104, 56}, .depth = 3});
    card.Label("Label-UseBall", {-38, -322}, {.key = "boss.use_on_fifth", .size = 31, .color = PLUM, .depth = 3,
                                               .alignment = engine::ETextAlignment::Left,
                                               .overflow = engine::ELabelOverflow::ShrinkContent, .box = {344, 70}});
    card.Button("Button-Garbegr", {232, -322}, {.art = BossSelectPanel::garbegeNormalIcon, .size = {96, 96}, .depth = 3});
    engine::UIButton& start = card.Button("Button-Start", {0, -424},
                                          {.art = "ui_button_orange", .size = {330, 104}, .depth = 3, .slice = ROUND,
                                           .disabledArt = "ui_button_grey", .caption = Caption("boss.start", 44)});
    // Play is not set here: BossSelectPanel takes this tween from the button and runs it while a
    // photo is chosen. The 1.0 end is the rest size that the button returns to when it is switched
    // off.
    kit::Pulse(start.GetGameObject(), 1.0f, 1.06f, {.duration = 0.6f, .method = engine::EEaseMethod::EaseInOut,
                                                    .style = engine::ETweenStyle::PingPong});
    panel.Object().AddComponent<BossSelectPanel>();
    return panel.Object();
}

// Builds the panel that opens from the entrance on a player's first visit, and again after a photo
// slot is earned. Its two action buttons stand at -138 and 138 and are 250 wide, which leaves 26
// units between them.
void BuildCameraPanel(kit::Kit& ui) {
    kit::Kit panel = ui.Panel("Panel-OpenGallery", {0, 0}, {.depth = CAMERA_DEPTH});
    Shade(panel, 0);
    engine::UISprite& bg = panel.Sprite("Sprite-Bg", {0, 40}, "ui_panel", {.size = {640, 660}, .depth = 1, .slice = CARD});
    kit::Kit card = panel.Into(bg);
    card.Sprite("Sprite-Ribbon", {0, 318}, "boss_ribbon", {.size = {520, 110}, .depth = 3});
    card.Label("Label-Title", {0, 326}, {.key = "boss.camera.title", .size = 44, .color = Color{}, .depth = 4,
                                          .effect = ETextEffect::Outline, .effectColor = WARNING_RED, .effectDistance = 4});
    card.Button("Button-Close", {276, 296}, {.art = "boss_close", .size = {84, 84}, .depth = 5});
    card.Sprite("Sprite-Face", {0, 140}, "boss_face_frame", {.size = {200, 200}, .depth = 3});
    card.Label("Label-Hint", {0, -6}, {.key = "boss.camera.hint", .size = 30, .color = PLUM, .depth = 3,
                                        .overflow = engine::ELabelOverflow::ShrinkContent, .box = {540, 90}});
    card.Label("Label-Fail", {0, -84}, {.key = "boss.camera.fail", .size = 27, .color = WARNING_RED, .depth = 3,
                                         .overflow = engine::ELabelOverflow::ShrinkContent, .box = {560, 70}});
    engine::UIButton& camera = card.Button("Button-OpenCamera", {-138, -206},
                                           {.art = "ui_button_green", .size = {250, 110}, .depth = 3, .slice = ROUND,
                                            .caption = Caption("boss.camera.take", 36), .captionAt = {26, 4}});
    card.Into(camera).Sprite("Sprite-Icon", {-80, 4}, "boss_icon_camera", {.size = {62, 62}, .depth = 5});
    engine::UIButton& gallery = card.Button("Button-OpenGalley", {138, -206},
                                            {.art = "ui_button_blue", .size = {250, 110}, .depth = 3, .slice = ROUND,
                                             .caption = Caption("boss.camera.gallery", 36), .captionAt = {26, 4}});
    card.Into(gallery).Sprite("Sprite-Icon", {-80, 4}, "boss_icon_gallery", {.size = {62, 62}, .depth = 5});
    panel.Object().AddComponent<OpenCameraPanel>();
}

void BuildShowPanel(kit::Kit& ui) {
    // It keeps to the top edge with the menu it belongs to.
    kit::Kit panel = ui.Panel("Panel-BossShow", {0, 0}, {.depth = SHOW_DEPTH, .keepToEdge = true, .edge = engine::EAnchorSide::Top});
    // The dimming backdrop of the first-time guide; the menu's drag still starts a level.
    panel.Sprite(BossShowPanel::BG_PATH, {0, 0}, "ui_white", {.size = {1600, 3000}, .depth = 0, .color = Color::FromBytes(58, 6, 22, 150), .coversWindow = true});
    // The entrance has its own look, a horned shield in a pulsing red glow with a name
    // banner, so it reads as a challenge rather than one more of the menu's round buttons.
    engine::UIButton& hit = panel.Button(BossShowPanel::HIT_BOSS_PATH, ENTRANCE_AT,
                                         {.art = "boss_entrance", .size = {150, 150}, .depth = 3,
                                          .caption = {.key = "boss.entrance", .size = 32, .color = Color::FromBytes(255, 214, 90),
                                                      .effect = ETextEffect::Outline, .effectColor = Color::FromBytes(58, 6, 22),
                                                      .effectDistance = 3, .overflow = engine::ELabelOverflow::ShrinkContent,
                                                      .box = {110, 40}},
                                          .captionAt = {0, -86}});
    kit::Kit button = panel.Into(hit);
    // Below the button, so it comes and goes with it.
    engine::UISprite& halo = button.Sprite("Sprite-Halo", {0, 0}, "boss_entrance_halo", {.size = {270, 270}, .depth = 1});
    // This pulse takes 1.1 s and the button's own takes 0.8 s, so the two drift against each
    // other. The scales multiply: at both peaks the halo is 270 * 1.08 * 1.07, about 312 units
    // wide.
    kit::Pulse(halo.GetGameObject(), 0.88f, 1.08f, {.duration = 1.1f, .method = engine::EEaseMethod::EaseInOut,
                                                    .style = engine::ETweenStyle::PingPong, .play = true});
    button.Sprite("Sprite-Plate", {0, -86}, "boss_entrance_plate", {.size = {170, 52}, .depth = 3});
    // The face preview fills the art's round window (its own frown shows while no photo is chosen).
    engine::UITexture& face = button.Texture("Spin-Face", {0, 6}, {84, 84}, 4);
    face.circleMask = true;
    // BossShowPanel finds this component by path to lift the face over the guide's backdrop and
    // lower it again, and reaches the texture through it to swap the picture.
    face.GetGameObject().AddComponent<SpinRenderQueueContro>();
    kit::Pulse(hit.GetGameObject(), 1.0f, 1.07f, {.duration = 0.8f, .method = engine::EEaseMethod::EaseInOut,
                                                  .style = engine::ETweenStyle::PingPong, .play = true});
    // The entrance lies 68 to the right and 66 up from here, so the diagonal nudge below moves the
    // hand towards it.
    engine::GameObject& hand = panel.Group(BossShowPanel::HAND_PATH, {200, 170});
    panel.Into(hand).Sprite("Sprite-Hand", {0, 0}, "boss_hand", {.size = {110, 130}, .depth = 6});
    kit::Slide(hand, {0, 0}, {22, 22}, {.duration = 0.5f, .method = engine::EEaseMethod::EaseInOut,
                                        .style = engine::ETweenStyle::PingPong, .play = true});
    // On screen at the end of the slide, off to the right at its start.
    kit::Slide(panel.Object(), {300, 0}, {0, 0}, {.duration = 0.35f});
    // Added after the slide above, because its Awake takes that tween from the panel: forward
    // brings the entrance in with the menu, reverse sends it off when the menu ends.
    panel.Object().AddComponent<BossShowPanel>();
}

BossWarningSpinContro& BuildWarning(kit::Kit& ui) {
    kit::Kit panel = ui.Panel("Panel-BossWarning", {0, 160}, {.depth = WARNING_DEPTH});
    engine::UISprite& band = panel.Sprite("Sprite-Band", {0, 0}, "boss_warning_band", {.size = {900, 220}, .depth = 1});
    kit::Kit inside = panel.Into(band);
    inside.Sprite("Sprite-Skull", {0, 30}, "boss_warning_skull", {.size = {96, 96}, .depth = 3});
    inside.Label("Label-Warning", {0, -50}, {.key = "boss.warning", .size = 58, .color = Color{}, .depth = 3,
                                             .effect = ETextEffect::Outline, .effectColor = WARNING_RED, .effectDistance = 4});
    kit::Pulse(band.GetGameObject(), 0.6f, 1.0f, {.duration = 0.25f, .method = engine::EEaseMethod::BounceOut});
    kit::Fade(panel.Object(), 0.0f, 1.0f, {.duration = 0.2f});
    return panel.Object().AddComponent<BossWarningSpinContro>();
}

} // namespace

void BuildBoss(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject* root = refs.uiRoot.Get();
    // The panels hang from the root, so without it nothing is built and refs.bossSelectPanel keeps
    // the value it had.
    if (!root) {
        engine::Log::Error("BuildBoss: no UI Root; the boss photo mode is left out");
        return;
    }
    engine::GameObject& cellTemplate = BuildCellTemplate(scene);
    // The pools and the gallery list share this one template, so a change to the cell reaches
    // both. Without a manager or its EffectPools this step is passed over and the panels are still
    // built.
    if (engine::GameObject* manager = refs.gameManager.Get())
        if (auto* m = manager->GetComponent<EffectPools>()) m->_galleryItemPrefab = &cellTemplate;

    kit::Kit ui(scene, *root);
    BuildShowPanel(ui);
    BossWarningSpinContro& warning = BuildWarning(ui);
    // The battle warns as a boss level begins.
    if (engine::GameObject* battle = refs.battleController.Get())
        if (auto* flow = battle->GetComponent<BattleManager>())
            flow->screenEvents.bossWarning.Subscribe(&warning, [w = &warning] { w->ShowWarningAnim(); });
    refs.bossSelectPanel = &BuildSelectPanel(ui, cellTemplate);
    BuildCameraPanel(ui);
}

} // namespace game
