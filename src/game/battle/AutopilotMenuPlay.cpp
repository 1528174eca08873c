#include "game/battle/AutopilotMenuPlay.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UIWidget.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/player/AutopilotFinger.h"
#include "game/progress/PlayerSave.h"

namespace game {
namespace {

std::string Path(const char* root, const char* child) { return std::string(root) + "/" + child; }

engine::GameObject* Find(const std::string& path) {
    return engine::SceneManager::GetActiveScene().FindByPath(path, false);
}

// The buttons a waiting screen asks for, in the order a player meets them when several are
// up. The revival offer is chosen apart (see TakesRevival).
const std::vector<std::string>& WaitingButtons() {
    static const std::vector<std::string> buttons = [] {
        std::vector<std::string> b{
            Path(contract::OFFLINE_PANEL_PATH, "Sprite-OffLineCoinBg/Button-Collection"),
            contract::UNLOCK_THEME_PANEL_PATH,
            Path(contract::LOSE_PANEL_PATH, "Button-Continue"),
        };
        for (const char* card : contract::GUIDE_PANEL_NAMES)
            b.push_back(std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" + card + "/Button-Ok");
        return b;
    }();
    return buttons;
}

// The upgrade tutorial's hands, each hanging below what it points at.
constexpr const char* GUIDE_HANDS[] = {contract::GUIDE_SPEED_HAND, contract::GUIDE_FIRE_HAND, contract::GUIDE_UPGRADE_HAND};

// What a shown hand points at: the middle of the button it hangs below, when whatever
// lies on top there takes a press.
std::optional<engine::Vec2> WhereTheHandPoints(const engine::GameObject& hand) {
    for (const engine::GameObject* o = hand.Parent(); o; o = o->Parent()) {
        if (!o->GetComponent<engine::UIWidget>()) continue;
        const engine::Rect r = o->GetComponent<engine::UIWidget>()->ScreenRect();
        const engine::Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        engine::GameObject* top = engine::UIRouter::WidgetAt(p);
        if (!top) return std::nullopt;
        if (auto at = AutopilotFinger::PressableAt(*top)) return at;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void AddAutopilotHands(engine::GameObject& object) {
    if (!object.GetComponent<AutopilotFinger>()) object.AddComponent<AutopilotFinger>();
    if (!object.GetComponent<AutopilotMenuPlay>()) object.AddComponent<AutopilotMenuPlay>();
}

void AutopilotMenuPlay::Awake() {
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = battle->GetComponent<BattleManager>();
}

AutopilotFinger* AutopilotMenuPlay::Finger() {
    if (!finger) finger = GetGameObject().GetComponent<AutopilotFinger>();
    return finger.Get();
}

void AutopilotMenuPlay::OnDisable() {
    if (AutopilotFinger* f = Finger()) f->Lift();
}

void AutopilotMenuPlay::OnDestroy() {
    // A car chosen in the collection takes this car's place, hands and all, while the visit
    // is under way: the new car's hands carry on with it (starting it over, they would choose
    // a car again, and again).
    engine::GameObject* car = engine::GameObject::FindWithTag(contract::TAG_PLAYER);
    if (!car || car == &GetGameObject() || &car->GetScene() != &GetGameObject().GetScene()) return;
    if (AutopilotMenuPlay* hands = car->GetComponent<AutopilotMenuPlay>()) hands->browsing_ = browsing_;
}

bool AutopilotMenuPlay::TakesRevival(const BattleManager& bm) const {
    const PlayerSave* manager = PlayerSave::Live();
    const int offers = (manager ? manager->CurreltLvDieNumber() : 0) + bm.revivalTime;
    return offers % REVIVAL_EVERY == 0;
}

AutopilotMenuPlay::Choice AutopilotMenuPlay::ChooseButton(const BattleManager* bm) const {
    auto button = [](const std::string& path) -> Choice {
        if (engine::GameObject* o = Find(path))
            if (auto at = AutopilotFinger::PressableAt(*o)) return {.gesture = EGesture::Tap, .at = *at, .what = path};
        return {};
    };
    if (bm && bm->isLosed) {
        // The revival offer: its own button when taken, the refusal once it shows otherwise.
        if (TakesRevival(*bm))
            for (const char* offer : {"Again-Reward/Button-Again", "Again-RewardNoMulti/Button-Again"})
                if (Choice c = button(Path(contract::DIE_PANEL_PATH, offer)); c.gesture != EGesture::None) return c;
        if (Choice c = button(Path(contract::DIE_PANEL_PATH, "Button-Continue")); c.gesture != EGesture::None) return c;
    }
    for (const std::string& path : WaitingButtons())
        if (Choice c = button(path); c.gesture != EGesture::None) return c;
    for (const char* hand : GUIDE_HANDS) {
        const engine::GameObject* o = Find(Path(contract::UPGRADE_GUIDE_PATH, hand));
        if (!o || !o->IsActiveInHierarchy()) continue;
        if (auto at = WhereTheHandPoints(*o)) return {.gesture = EGesture::Tap, .at = *at, .what = hand};
    }
    return {};
}

AutopilotMenuPlay::Choice AutopilotMenuPlay::ChooseField(const BattleManager& bm) const {
    EGesture gesture = EGesture::None;
    switch (bm.GameState()) {
    case EGameState::GameStart:
    case EGameState::GamePre:
    case EGameState::ReGame:
        gesture = EGesture::Drag;
        break;
    case EGameState::BossEndToStart:
    case EGameState::GameWin:
    case EGameState::PlayInsti:
        gesture = EGesture::Tap;
        break;
    default:
        return {};
    }
    // The middle of the field: a spot that stays put while the menu's car roams.
    if (auto at = AutopilotFinger::FieldAt(0.0f)) return {.gesture = gesture, .at = *at, .what = "field"};
    return {};
}

void AutopilotMenuPlay::Update() {
    AutopilotFinger* f = Finger();
    if (!f) return;
    const BattleManager* bm = battleManager.Get();
    Choice choice = ChooseButton(bm);
    if (choice.gesture == EGesture::None && bm && browsing_.Update(*bm, *f)) {
        seen_ = {};
        framesSeen_ = 0;
        return;
    }
    if (choice.gesture == EGesture::None) {
        if (bm && !bm->isLosed) choice = ChooseField(*bm);
        else if (!bm) {
            if (auto at = AutopilotFinger::OpenSpot()) choice = {.gesture = EGesture::Tap, .at = *at, .what = "tap area"};
        }
    }
    // A player presses what has stood still on the screen for a moment, and presses again
    // now and then while the screen waits on.
    if (!(choice == seen_)) {
        seen_ = choice;
        framesSeen_ = 0;
    }
    ++framesSeen_;
    if (choice.gesture == EGesture::None || !f->Idle()) return;
    if (framesSeen_ < REACT_FRAMES || (framesSeen_ - REACT_FRAMES) % REPEAT_FRAMES != 0) return;
    if (choice.gesture == EGesture::Tap) f->Tap(choice.at);
    else f->Drag(choice.at, DRAG_FRAMES);
}

} // namespace game
