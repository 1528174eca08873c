#pragma once
// The battle's part of a game scene, headless: the game manager, the field, the stone
// templates and the battle controller as the real builders make them, plus stand-ins for
// the screens at their scene paths that record every call the battle's screen events stand for.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/player/Bullet.h"
#include "game/player/BulletInfo.h"
#include "game/player/BulletsPool.h"
#include "game/MainSceneRefs.h"
#include "game/SoundPlayer.h"
#include "game/progress/EffectPools.h"
#include "game/progress/PlayerEconomy.h"
#include "game/scenes/ProgressSceneBuilder.h"
#include "support/TestApp.h"

namespace test {

/// One call the battle made on a screen: "UI Root/Panel-Win ShowPanel 120,1".
struct ScreenCall {
    std::string screen;
    std::string operation;
    std::string arg;
};

/// Stands in for a screen at its scene path: owns the battle's subscriptions for that
/// screen and writes each call into `calls`.
class ScreenRecorder : public engine::Cloneable<ScreenRecorder, engine::Component> {
public:
    std::vector<ScreenCall>* calls = nullptr;
    std::string screen;

    void Write(const char* operation, std::string arg) {
        if (calls) calls->push_back({screen, operation, std::move(arg)});
    }
};

/// Numbers of one call joined as "120,1" (each to nine digits).
inline std::string Joined(std::initializer_list<double> values) {
    std::string out;
    for (double v : values) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.9g", v);
        if (!out.empty()) out += ',';
        out += digits;
    }
    return out;
}

/// Stands in for the sound player on "AudioManager" and writes each call into `calls` as the
/// screens' calls are written: "PlayNormalSound" with "name,volume" (the volume to nine digits).
class SoundRecorder : public engine::Cloneable<SoundRecorder, engine::Component>, public game::SoundPlayer {
public:
    std::vector<ScreenCall>* calls = nullptr;

    void PlayNormalSound(const std::string& soundName, float volume) override {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(volume));
        Write("PlayNormalSound", soundName + "," + digits);
    }
    void PlayBgSound(const std::string& soundName) override { Write("PlayBgSound", soundName); }
    void StopBgSound() override { Write("StopBgSound", ""); }
    void PlayShootEffect() override { Write("PlayShootEffect", ""); }
    void PlayFireWorkSound() override { Write("PlayFireWorkSound", ""); }

private:
    void Write(const char* operation, std::string arg) {
        if (calls) calls->push_back({game::contract::AUDIO_MANAGER_NAME, operation, std::move(arg)});
    }
};

/// The battle scene: the real builders plus recorders at every screen path.
class BattleTest : public ::testing::Test {
protected:
    void TearDown() override {
        app.reset();
        engine::Log::SetListener({});
    }

    /// Builds and starts the scene (one frame), with the saved level `level`.
    void Make(int level = 1, std::uint32_t seed = 7) {
        app.reset(); // one engine at a time
        calls.clear();
        app = MakeApp([this](engine::Scene& scene) {
            game::MainSceneRefs refs;
            game::BuildProgress(scene, refs);
            game::BuildBattle(scene, refs);
            engine::GameObject& ui = scene.CreateObject(game::contract::UI_ROOT_NAME);
            for (const char* path : {game::contract::RUN_PANEL_PATH, game::contract::MAIN_UPPER_PANEL_PATH,
                                     game::contract::BATTLE_UPPER_PANEL_PATH, game::contract::WIN_PANEL_PATH,
                                     game::contract::LOSE_PANEL_PATH, game::contract::DIE_PANEL_PATH,
                                     game::contract::BATTLE_UPGRADE_PANEL_PATH, game::contract::UNLOCK_THEME_PANEL_PATH,
                                     game::contract::UPGRADE_GUIDE_PATH, game::contract::BOSS_WARNING_PATH}) {
                const std::string name = std::string(path).substr(std::string(game::contract::UI_ROOT_NAME).size() + 1);
                Record(scene.CreateObject(name, &ui.GetTransform()), path);
            }
            Record(scene.CreateObject(game::contract::GUIDE_MANAGER_NAME), game::contract::GUIDE_MANAGER_NAME);
            Record(scene.CreateObject(game::contract::SKIN_MANAGER_NAME), game::contract::SKIN_MANAGER_NAME);
            scene.CreateObject(game::contract::AUDIO_MANAGER_NAME).AddComponent<SoundRecorder>().calls = &calls;
            manager = refs.gameManager->GetComponent<game::EffectPools>();
            economy = refs.gameManager->GetComponent<game::PlayerEconomy>();
            battle = refs.battleController->GetComponent<game::BattleManager>();
            stones = refs.battleController->GetComponent<game::StoneManager>();
            Hear(battle->screenEvents);
        }, seed);
        manager->currentLevelIndex = level; // after the manager loaded the (empty) store
        RunFrames(*app, 1);
        calls.clear();
    }

    void Record(engine::GameObject& o, const char* path) {
        auto& r = o.AddComponent<ScreenRecorder>();
        r.calls = &calls;
        r.screen = path;
        recorders[path] = &r;
    }

    /// Writes each screen event of the battle as the call on the screen it stands for, by the
    /// screen's recorder (which owns the subscription).
    void Hear(game::BattleScreenEvents& e) {
        namespace c = game::contract;
        auto on = [this](auto& event, const char* path, auto write) { event.Subscribe(recorders.at(path), write(recorders.at(path))); };
        auto plain = [&](engine::Event<>& event, const char* path, const char* operation) {
            on(event, path, [operation](ScreenRecorder* r) { return [r, operation] { r->Write(operation, ""); }; });
        };
        auto number = [&](engine::Event<int>& event, const char* path, const char* operation) {
            on(event, path, [operation](ScreenRecorder* r) { return [r, operation](int v) { r->Write(operation, std::to_string(v)); }; });
        };
        plain(e.runPanelIn, c::RUN_PANEL_PATH, "MoveIn");
        plain(e.runPanelOut, c::RUN_PANEL_PATH, "MoveOut");
        plain(e.menuHeaderIn, c::MAIN_UPPER_PANEL_PATH, "MoveIn");
        plain(e.menuHeaderOut, c::MAIN_UPPER_PANEL_PATH, "MoveOut");
        plain(e.menuHeaderHiddenIn, c::MAIN_UPPER_PANEL_PATH, "HidenMoveIn");
        number(e.levelIndex, c::BATTLE_UPPER_PANEL_PATH, "SetLvIndex");
        on(e.expProgress, c::BATTLE_UPPER_PANEL_PATH,
           [](ScreenRecorder* r) { return [r](float v) { r->Write("UpdateExpSlider", std::to_string(v)); }; });
        number(e.scoreChanged, c::BATTLE_UPPER_PANEL_PATH, "UpdateScore");
        plain(e.headerShown, c::BATTLE_UPPER_PANEL_PATH, "ShowPanel");
        plain(e.headerHidden, c::BATTLE_UPPER_PANEL_PATH, "HidenUpperUI");
        on(e.levelWon, c::WIN_PANEL_PATH, [](ScreenRecorder* r) {
            return [r](const game::LevelWon& w) {
                r->Write("ShowPanel", Joined({static_cast<double>(w.score), static_cast<double>(w.revivalTime)}));
                r->Write("UpdatePanel", std::to_string(w.level));
            };
        });
        plain(e.winPanelHidden, c::WIN_PANEL_PATH, "HidenPanel");
        on(e.revivalOffered, c::DIE_PANEL_PATH, [](ScreenRecorder* r) {
            return [r](const game::RevivalOffered& o) {
                r->Write("ShowDiePanel", Joined({static_cast<double>(o.revivalTime), o.normalMulti ? 1.0 : 0.0}));
            };
        });
        plain(e.losePanelShown, c::LOSE_PANEL_PATH, "ShowPanel");
        on(e.levelLost, c::LOSE_PANEL_PATH, [](ScreenRecorder* r) {
            return [r](const game::LevelLost& l) {
                r->Write("UpdateLosePanel", Joined({static_cast<double>(l.score), static_cast<double>(l.best),
                                                    static_cast<double>(l.level), l.fraction}));
            };
        });
        plain(e.upgradePanelIn, c::BATTLE_UPGRADE_PANEL_PATH, "MoveIn");
        plain(e.upgradePanelOut, c::BATTLE_UPGRADE_PANEL_PATH, "MoveOut");
        number(e.guideCardShown, c::GUIDE_MANAGER_NAME, "ShowGuidePanel");
        number(e.guideCardHidden, c::GUIDE_MANAGER_NAME, "HidenGuidePanel");
        on(e.upgradeGuide, c::UPGRADE_GUIDE_PATH, [](ScreenRecorder* r) {
            return [r](game::UpgradeGuideRequest& request) {
                r->Write("ShowPanel", "");
                r->Write(request.level == 1 ? "ShowFirstUpgradeGuide" : "ShowSecondUpgreadeGuide", "");
                request.shown = true;
            };
        });
        plain(e.bossWarning, c::BOSS_WARNING_PATH, "ShowWarningAnim");
        number(e.themeUnlocked, c::UNLOCK_THEME_PANEL_PATH, "ShowPanel");
        number(e.backSkin, c::SKIN_MANAGER_NAME, "ChangeBackSkin");
    }

    /// The calls of `operation` on `screen`, their arguments in order.
    std::vector<std::string> CallsOf(const char* screen, const char* operation) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.screen == screen && c.operation == operation) out.push_back(c.arg);
        return out;
    }

    /// A stone made from the real template of `size`, with `hp`, already started and out of
    /// its slide (unless `sliding`), at `at`.
    game::Stone& MakeStone(game::EStoneSizeType size, int hp, engine::Vec3 at, bool sliding = false,
                           game::EStoneType kind = game::EStoneType::Normal) {
        const engine::GameObject* t = nullptr;
        switch (size) {
        case game::EStoneSizeType::E_Small: t = manager->_stoneSmallPrefab.Get(); break;
        case game::EStoneSizeType::E_Center: t = manager->_stoneCenterPrefab.Get(); break;
        case game::EStoneSizeType::E_Large: t = manager->_stoneLargePrefab.Get(); break;
        case game::EStoneSizeType::E_Huge: t = manager->_stoneHugePrefab.Get(); break;
        }
        engine::GameObject& o = battle->GetGameObject().GetScene().Instantiate(*t, {.placed = true, .position = at});
        game::Stone& s = *o.GetComponent<game::Stone>();
        s.SetStoneModel(game::StoneModel(hp, sliding, false, kind, size, battle));
        stones->PushStoneToList(&s);
        RunFrames(*app, 1); // its start
        if (!sliding) o.GetTransform().SetPosition(at);
        return s;
    }

    /// A bullets pool of its own in the battle's scene that makes bullets only when asked,
    /// placed at `at` (a moved parent puts a bullet's world place apart from its local one),
    /// started.
    game::BulletsPool& MakeBulletsPool(engine::Vec3 at = {}) {
        engine::Scene& scene = battle->GetGameObject().GetScene();
        engine::GameObject& bulletTemplate = scene.CreateTemplate("Bullet");
        bulletTemplate.AddComponent<game::Bullet>();
        auto& pool = scene.CreateObject("BulletsPool").AddComponent<game::BulletsPool>();
        pool.bulletObj = &bulletTemplate;
        pool.pooledAmount = 0;
        pool.GetTransform().SetPosition(at);
        RunFrames(*app, 1);
        return pool;
    }

    /// A bullet of `pool` in flight at `at` (local to the pool) that deals `damage`.
    static game::Bullet& Fire(game::BulletsPool& pool, engine::Vec2 at, int damage) {
        game::Bullet* b = pool.GetPooledObject();
        pool.aLiveBullets.push_back(b);
        b->GetTransform().SetPosition({at.x, at.y, 0.0f});
        b->GetGameObject().SetActive(true);
        b->SetBulletInfo(game::BulletInfo(nullptr, damage, at.x));
        return *b;
    }

    std::unique_ptr<engine::App> app;
    game::EffectPools* manager = nullptr;
    game::PlayerEconomy* economy = nullptr; ///< the same manager, seen as its economy
    game::BattleManager* battle = nullptr;
    game::StoneManager* stones = nullptr;
    std::vector<ScreenCall> calls;
    std::map<std::string, ScreenRecorder*> recorders; ///< by scene path
};

} // namespace test
