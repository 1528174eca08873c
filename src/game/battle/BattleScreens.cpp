#include "game/battle/BattleScreens.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/SoundPlayer.h"

namespace game {

const char* BattleScreens::PathOf(EBattleScreen screen) {
    switch (screen) {
    case EBattleScreen::RunPanel: return contract::RUN_PANEL_PATH;
    case EBattleScreen::MainUpper: return contract::MAIN_UPPER_PANEL_PATH;
    case EBattleScreen::BattleUpper: return contract::BATTLE_UPPER_PANEL_PATH;
    case EBattleScreen::WinPanel: return contract::WIN_PANEL_PATH;
    case EBattleScreen::LosePanel: return contract::LOSE_PANEL_PATH;
    case EBattleScreen::DiePanel: return contract::DIE_PANEL_PATH;
    case EBattleScreen::BattleUpgrade: return contract::BATTLE_UPGRADE_PANEL_PATH;
    case EBattleScreen::UnLockBackThem: return contract::UNLOCK_THEME_PANEL_PATH;
    case EBattleScreen::SkinManager: return contract::SKIN_MANAGER_NAME;
    case EBattleScreen::GuideManager: return contract::GUIDE_MANAGER_NAME;
    case EBattleScreen::UpgradeGuide: return contract::UPGRADE_GUIDE_PATH;
    case EBattleScreen::BossWarning: return contract::BOSS_WARNING_PATH;
    case EBattleScreen::Audio: return contract::AUDIO_MANAGER_NAME;
    case EBattleScreen::Count: break;
    }
    return "";
}

// Setting null also counts as looked up, so Find then returns null without searching.
void BattleScreens::Set(EBattleScreen screen, engine::GameObject* object) {
    objects_[static_cast<size_t>(screen)] = object;
    lookedUp_[static_cast<size_t>(screen)] = true;
}

engine::GameObject* BattleScreens::Find(EBattleScreen screen) {
    const auto i = static_cast<size_t>(screen);
    if (!lookedUp_[i]) {
        engine::GameObject* found = engine::GameObject::Find(PathOf(screen));
        if (!found && scene_) found = scene_->FindByPath(PathOf(screen), false); // a screen hidden for now
        objects_[i] = found;
        // A miss is remembered too, so an object created later is reached only after a Set.
        lookedUp_[i] = true;
    }
    return objects_[i].Get();
}

bool BattleScreens::Send(EBattleScreen screen, std::string_view operation, const engine::MessageArg& arg) {
    bool answered = false;
    if (engine::GameObject* object = Find(screen)) {
        const engine::MessageArgs args = std::holds_alternative<std::monostate>(arg) ? engine::MessageArgs() : engine::MessageArgs(arg);
        for (const auto& component : object->Components())
            answered = component->ReceiveMessage(operation, args) || answered;
    }
    // The battle plays on without the screen, but a call that nobody hears is a fault like
    // any other message by name: the engine warns once per screen and operation.
    if (!answered)
        if (engine::Engine* e = engine::Engine::TryCurrent())
            e->ReportUnheard(operation, PathOf(screen),
                             std::string("battle: no screen answers ") + PathOf(screen) + "." + std::string(operation) +
                                 "; playing on without it");
    return answered;
}

std::string BattleScreens::Args(std::initializer_list<double> values) {
    std::string out;
    for (double v : values) {
        char buffer[32];
        // Nine significant digits are enough to restore a float exactly: 0.5 is written as 0.5,
        // and 0.8f as 0.800000012.
        std::snprintf(buffer, sizeof buffer, "%.9g", v);
        if (!out.empty()) out += ',';
        out += buffer;
    }
    return out;
}

void BattleScreens::PlaySound(const char* name, float volume) {
    // A scene without a sound player plays silently. The player sits above the battle, so
    // it is reached through its face, on the object looked up once like the screens.
    engine::GameObject* audio = Find(EBattleScreen::Audio);
    if (SoundPlayer* player = audio ? audio->GetComponent<SoundPlayer>() : nullptr) player->PlayNormalSound(name, volume);
}

} // namespace game
