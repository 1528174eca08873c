// The widget glue layer: the registry, panels that equip and register their "_N" and "_C"
// objects, containers that index their "_S" children, the forwarding helpers (and their
// silence for missing widgets), and the upgrade scaffold wired on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "game/ui/glue/UIBase.h"
#include "game/ui/glue/UIManager.h"
#include "game/ui/glue/UISubManager.h"
#include "game/ui/glue/UpgradeCtr.h"
#include "game/ui/kit/Kit.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;
using namespace game;

namespace {

// Collects the errors the layer logs.
struct ErrorLog {
    std::vector<std::string> lines;
    ErrorLog() {
        // The listener holds `this`, so the object must stay where it is while it listens. Each
        // line is copied because a string_view does not own its text.
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            if (level == ELogLevel::Error) lines.emplace_back(line);
        });
    }
    // Removes the listener before the vector it writes to is gone.
    ~ErrorLog() { Log::SetListener({}); }
};

// "UI Root" with the manager first, then a glue panel "Panel_Shop": a button and a label
// widget, an inactive widget, a container with two sub-widgets (one a slider) and a plain
// object, all built with the kit.
void BuildShop(Scene& scene) {
    // The manager is created ahead of the panel because the panel's widgets are registered through
    // UIManager::instance.
    scene.CreateObject("Glue").AddComponent<UIManager>();
    kit::Kit ui = kit::Kit::Root(scene);
    kit::Kit shop = ui.Panel("Panel_Shop", {0, 0});
    // Adding UIBase before its children works while the scene is still being built. In a running
    // scene the widgets must exist first, as in the test that creates the panel anew.
    shop.Object().AddComponent<UIBase>();
    shop.Button("Button_Buy_N", {0, 200}, {.art = "ui_button_green"});
    shop.Label("Label_Price_N", {0, 100}, {.text = "10"});
    // It has a widget's name but is inactive, so it must stay out of the registry.
    shop.Sprite("Sprite_Hidden_N", {0, 0}, "ui_circle").GetGameObject().SetActive(false);
    // No component is added by hand: the panel itself equips a "_C" object with a UISubManager.
    GameObject& list = shop.Group("List_C", {0, -200});
    kit::Kit items = shop.Into(list);
    items.Button("Item_A_S", {-100, 0}, {.art = "ui_button_blue"});
    items.Slider("Item_Volume_S", {100, 0}, {.track = "ui_bar_track", .fill = "ui_bar_fill", .value = 0.0f});
    items.Sprite("Sprite-Plain", {0, -100}, "ui_circle");
}

} // namespace

TEST(UIManagerTest, RegistersByPanelAndNameRefusesASecondOfTheSameNameAndUnregisters) {
    auto app = test::MakeApp([](Scene& s) {
        s.CreateObject("Glue").AddComponent<UIManager>();
        s.CreateObject("A");
        s.CreateObject("B");
    });
    UIManager& m = *UIManager::instance;
    GameObject& a = *GameObject::Find("A");
    GameObject& b = *GameObject::Find("B");
    ErrorLog log;
    m.RegistUIWeight("Panel", "Close_N", a);
    // The name is taken within "Panel", so this call changes nothing and logs the single error
    // counted below.
    m.RegistUIWeight("Panel", "Close_N", b);
    m.RegistUIWeight("Other", "Close_N", b);
    EXPECT_EQ(m.GetWightObj("Panel", "Close_N"), &a) << "the first stays";
    EXPECT_EQ(m.GetWightObj("Other", "Close_N"), &b) << "names are unique within a panel only";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(m.GetWightObj("Panel", "Open_N"), nullptr);
    EXPECT_EQ(m.GetWightObj("Nowhere", "Close_N"), nullptr);
    m.UnRegistWeight("Nowhere", "Close_N"); // nothing to do, nothing breaks
    m.UnRegistWeight("Panel", "Close_N");
    EXPECT_EQ(m.GetWightObj("Panel", "Close_N"), nullptr);
    EXPECT_EQ(m.GetWightObj("Other", "Close_N"), &b);
    // Drops the panel's whole entry, not just its widgets, so the key itself is gone from the map.
    m.UnRegistPanel("Other");
    EXPECT_EQ(m.weights.count("Other"), 0u);
}

TEST(UIBaseTest, APanelRegistersItsWidgetsAndContainersAndAContainerIndexesItsSubWidgets) {
    auto app = test::MakeApp(BuildShop);
    UIManager& m = *UIManager::instance;
    ASSERT_EQ(m.weights.count("Panel_Shop"), 1u);
    const auto& widgets = m.weights.at("Panel_Shop");
    std::vector<std::string> names;
    for (const auto& [name, object] : widgets) names.push_back(name);
    // A full comparison, so any extra name fails as surely as a missing one.
    EXPECT_EQ(names, (std::vector<std::string>{"Button_Buy_N", "Label_Price_N", "List_C"}))
        << "inactive widgets, sub-widgets and plain objects are not registered";
    auto* list = GameObject::Find("UI Root/Panel_Shop/List_C")->GetComponent<UISubManager>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->weights.size(), 2u);
    EXPECT_EQ(list->GetChildWightObj("Item_A_S"), GameObject::Find("UI Root/Panel_Shop/List_C/Item_A_S"));
    EXPECT_EQ(list->GetChildWightObj("Sprite-Plain"), nullptr);
    // A sub-widget is reached through its container only; the panel's own registry does not know
    // it.
    EXPECT_EQ(m.GetWightObj("Panel_Shop", "Item_A_S"), nullptr);
}

TEST(UIBaseTest, HelpersForwardToTheWidgetAndDoNothingForAMissingOne) {
    auto app = test::MakeApp(BuildShop);
    UIBase& shop = *GameObject::Find("UI Root/Panel_Shop")->GetComponent<UIBase>();
    int bought = 0, picked = 0, clicked = 0;
    // Starts at a value the slider is not given, so a callback that never ran would be noticed.
    float volume = -1.0f;
    shop.AddButtonListener("Button_Buy_N", [&] { ++bought; });
    shop.ChangeTextContent("Label_Price_N", "25");
    shop.AddPointClick("Label_Price_N", [&](const PointerEventData&) { ++clicked; });
    // The cast is unchecked and holds only because the behaviour found on a "_C" object is its
    // UISubManager; using it on another widget would be undefined behaviour.
    auto* list = static_cast<UISubManager*>(shop.GetBehaviour("List_C"));
    ASSERT_NE(list, nullptr);
    list->AddButtonListener("Item_A_S", [&] { ++picked; });
    list->AddSliderValueChangeListener("Item_Volume_S", [&](float v) { volume = v; });
    // Missing widgets, sub-widgets and components: each call does nothing.
    shop.AddButtonListener("Button_Sell_N", [&] { ++bought; });
    shop.AddButtonListener("Label_Price_N", [&] { ++bought; }); // a label has no button
    // The object exists, but being inactive it was never registered, so it counts as missing.
    shop.AddDrag("Sprite_Hidden_N", [&](const PointerEventData&) { ++clicked; });
    list->AddButtonListener("Item_B_S", [&] { ++picked; });
    EXPECT_EQ(shop.GetWeightObject("Button_Sell_N"), nullptr);
    EXPECT_EQ(shop.GetBehaviour("Button_Sell_N"), nullptr);
    // A missing widget gives 0, the same answer as the first child, so the order alone does not
    // prove that a widget exists.
    EXPECT_EQ(shop.GetOrder("Button_Sell_N"), 0);
    // Asking for a listener must not add a button to a widget that has none.
    EXPECT_EQ(GameObject::Find("UI Root/Panel_Shop/Label_Price_N")->GetComponent<UIButton>(), nullptr);

    GameObject& buy = *GameObject::Find("UI Root/Panel_Shop/Button_Buy_N");
    buy.GetComponent<UIButton>()->OnUIClick();
    GameObject::Find("UI Root/Panel_Shop/List_C/Item_A_S")->GetComponent<UIButton>()->OnUIClick();
    GameObject::Find("UI Root/Panel_Shop/List_C/Item_Volume_S")->GetComponent<UISlider>()->SetValue(0.5f);
    GameObject::Find("UI Root/Panel_Shop/Label_Price_N")->GetComponent<UIEventTrigger>()->OnUIClick();
    // The calls for missing widgets captured the same counters, so exactly 1 shows both that the
    // real listener ran and that no stray one was attached elsewhere.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(picked, 1);
    EXPECT_FLOAT_EQ(volume, 0.5f);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(GameObject::Find("UI Root/Panel_Shop/Label_Price_N")->GetComponent<UILabel>()->Text(), "25");

    // Sibling order: the panel's children are Button_Buy_N, Label_Price_N, Sprite_Hidden_N, List_C.
    EXPECT_EQ(shop.GetOrder("List_C"), 3);
    // "Topest" is sibling index 0. Moving List_C there from 3 pushes the others back by one, so
    // Button_Buy_N goes from 0 to 1.
    shop.SetTopestOrder("List_C");
    EXPECT_EQ(shop.GetOrder("List_C"), 0);
    EXPECT_EQ(shop.GetOrder("Button_Buy_N"), 1);
    // "Lowst" is the last index, 3 for four children.
    shop.SetLowstOrder("Button_Buy_N");
    EXPECT_EQ(shop.GetOrder("Button_Buy_N"), 3);
    shop.SetOrder("Button_Buy_N", 1);
    EXPECT_EQ(shop.GetOrder("Button_Buy_N"), 1);
}

TEST(UIBaseTest, ADestroyedPanelUnregistersAndANewOneOfTheSameNameRegistersAfresh) {
    auto app = test::MakeApp(BuildShop);
    GameObject* old = GameObject::Find("UI Root/Panel_Shop");
    // Kept only to compare addresses later; the object must not be used once the panel is
    // destroyed.
    GameObject* oldBuy = UIManager::instance->GetWightObj("Panel_Shop", "Button_Buy_N");
    Destroy(*old);
    // The frame lets the destruction go through, and with it the removal of the panel's entry. A
    // leftover entry would win over the new button, since the first registration of a name stays.
    test::RunFrames(*app, 1);
    EXPECT_EQ(UIManager::instance->weights.count("Panel_Shop"), 0u);

    Scene& scene = app->GetEngine().ActiveScene();
    kit::Kit again(scene, *GameObject::Find("UI Root"));
    kit::Kit shop = again.Panel("Panel_Shop", {0, 0});
    shop.Button("Button_Buy_N", {0, 0}, {.art = "ui_button_green"});
    // Added last because the scene is already running: UIBase registers the children it finds at
    // once, and no frame passes before the lookup below.
    shop.Object().AddComponent<UIBase>();
    GameObject* fresh = UIManager::instance->GetWightObj("Panel_Shop", "Button_Buy_N");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, oldBuy);
    // The old panel had three entries, so a size of 1 shows that its label and container did not
    // linger.
    EXPECT_EQ(UIManager::instance->weights.at("Panel_Shop").size(), 1u);
}

TEST(UpgradeCtrTest, ReadsTheButtonOrdersWiresTheButtonsAndDragsThePanelToThePointer) {
    auto app = test::MakeApp([](Scene& scene) {
        scene.CreateObject("Glue").AddComponent<UIManager>();
        kit::Kit panel = kit::Kit::Root(scene).Panel("UpgradeCtr", {0, 0});
        // The backdrop reaches 300 units from the centre on each side, so it lies under the drag's
        // starting point while the buttons stay in the middle column.
        panel.Sprite("Image_BG_N", {0, 0}, "ui_panel", {.size = {600, 600}});
        panel.Sprite("Sprite-Title", {0, 250}, "ui_panel");
        // Laid out in another order than the logic reads them.
        panel.Button("Button_OffLineDegreenUp_N", {0, 150}, {.art = "ui_button_blue"});
        panel.Button("Button_SpeedUp_N", {0, 50}, {.art = "ui_button_blue"});
        panel.Button("Button_DamageUp_N", {0, -50}, {.art = "ui_button_blue"});
        panel.Button("Button_OnLineDegreenUp_N", {0, -150}, {.art = "ui_button_blue"});
        panel.Object().AddComponent<UpgradeCtr>();
    });
    test::RunFrames(*app, 1);
    GameObject& panel = *GameObject::Find("UI Root/UpgradeCtr");
    UpgradeCtr& ctr = *panel.GetComponent<UpgradeCtr>();
    ASSERT_TRUE(ctr.upgradeLogic);
    // The values are sibling indices in the order speed, damage, online, offline. The backdrop and
    // title hold 0 and 1, and the offline button comes next at 2, hence 3, 4, 5, 2.
    EXPECT_EQ(ctr.upgradeLogic->GetInitBtnOrders(), (std::array<int, 4>{3, 4, 5, 2}));
    for (const char* name : {"Button_SpeedUp_N", "Button_DamageUp_N", "Button_OnLineDegreenUp_N", "Button_OffLineDegreenUp_N"}) {
        UIButton* b = UIFind::Get<UIButton>(panel, name);
        ASSERT_NE(b, nullptr) << name;
        // One listener each, so no button is left out or wired twice.
        EXPECT_EQ(b->onClick.Count(), 1u) << name;
        b->OnUIClick(); // the scaffold's handlers do nothing, and must not fail
    }
    // A drag that starts on the backdrop (away from the buttons) puts the panel at the pointer.
    const Vec2 from = test::At(-250, -250), to = test::At(-200, -180);
    test::Pointer(*app, EPointerPhase::Down, from);
    test::Pointer(*app, EPointerPhase::Drag, to);
    test::Pointer(*app, EPointerPhase::Up, to);
    const Vec3 p = panel.GetTransform().LocalPosition();
    // The panel takes the pointer's position rather than the distance moved: adding the drag of
    // (50, 70) to its start at (0, 0) would give quite another place.
    EXPECT_FLOAT_EQ(p.x, -200.0f);
    EXPECT_FLOAT_EQ(p.y, -180.0f);
}
