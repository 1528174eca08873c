// The front's own work: set-up and quit, loading everything at once, the level's stone skin,
// and the parts' ways to the live manager.

#include "game/progress/GamePoorManager.h"
#include "game/progress/AddGamePoorManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/Report.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/WebRequest.h"
#include "engine/os/Files.h"
#include "game/progress/RunFigures.h"
#include "game/progress/UpgradeKinds.h"

namespace game {

void GamePoorManager::Awake() {
    // Every game-scene load makes a new manager, which takes over from the last one.
    _instance = this;
    SetGameFrameTarget(gameFrame);
    LoadAll();
    RunFigures::Ensure();
    engine::Report::SetContributor("game", [](nlohmann::json& report) {
        GamePoorManager* m = _instance.Get();
        if (!m) return;
        const PlayerSave& save = *m;
        nlohmann::json& figures = report["game"];
        figures = {{"coins", save.playerCoinNumber}, {"levelIndex", save.currentLevelIndex}};
        for (const UpgradeKindDef& kind : UPGRADE_KINDS) {
            figures[kind.priceName] = save.*kind.price;
            if (!kind.reportValue) continue;
            if (kind.wholeValue) figures[kind.reportValue] = save.*kind.wholeValue;
            else figures[kind.reportValue] = save.*kind.partValue;
        }
    });
}

PlayerSave* PlayerSave::Live() { return GamePoorManager::_instance.Get(); }
PlayerEconomy* PlayerEconomy::Live() { return GamePoorManager::_instance.Get(); }
OfflineClock* OfflineClock::Live() { return GamePoorManager::_instance.Get(); }
PlayState* PlayState::Live() { return GamePoorManager::_instance.Get(); }
EffectPools* EffectPools::Live() { return GamePoorManager::_instance.Get(); }
engine::GameObject* EffectPools::LiveObject() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    return manager ? &manager->GetGameObject() : nullptr;
}

engine::Behaviour& AddGamePoorManager(engine::GameObject& object) { return object.AddComponent<GamePoorManager>(); }

void GamePoorManager::Start() {
    // After Awake rather than in it: the offline panel must have set itself up before it
    // is asked to show.
    CheckShowOffline();
}

void GamePoorManager::OnApplicationQuit() {
    SaveAll();
    StampOfflineReference();
    currentPlayCounter = 0;
    SaveCurrentPlayCounter();
}

void GamePoorManager::Update() { FollowClock(); }

void GamePoorManager::OnApplicationPause(bool paused) { PauseClock(paused); }

void GamePoorManager::OnDestroy() {
    // The next scene's manager reads the reference time: the play up to this load is not
    // time away.
    StampOfflineReference();
}

const engine::MessageMap& GamePoorManager::Messages() const {
    // The operations of the parts, called on the manager that inherits them. Each is a plain
    // call: a member pointer to a part's operation would have to be cast to the manager's
    // type, which the undefined-behaviour checker misreads on these virtually shared bases.
    using engine::Component, engine::MessageArgs;
    static const auto of = [](Component& c) -> GamePoorManager& { return static_cast<GamePoorManager&>(c); };
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"AddCoin", [](Component& c, const MessageArgs& a) { of(c).AddCoin(engine::ArgAs<int>(a[0])); }},
        {"ReduceCoin", [](Component& c, const MessageArgs& a) { of(c).ReduceCoin(engine::ArgAs<int>(a[0])); }},
        {"SaveTime", [](Component& c, const MessageArgs&) { of(c).SaveTime(); }},
        {"SaveAll", [](Component& c, const MessageArgs&) { of(c).SaveAll(); }},
        {"PauseGame", [](Component& c, const MessageArgs&) { of(c).PauseGame(); }},
        {"CancelPauseGame", [](Component& c, const MessageArgs&) { of(c).CancelPauseGame(); }},
    });
    return map;
}

// ---- loading as a whole ----------------------------------------------------------------

void GamePoorManager::LoadAll() {
    LoadCoinNumber();
    LoadBestScore();
    LoadLevelIndex();
    LoadFireSpeed();
    LoadBulletDamage();
    LoadSpeedUpCoser();
    LoadDamageUpCoser();
    LoadOnLineCoinGainCoser();
    LoadOffLineUpCoser();
    LoadCurrentLvDieNumber();
    LoadSoundState();
    LoadUseVebratingState();
    LoadOnLineCoinGainDegreen();
    LoadOffLineCoinGainDegreen();
    LoadCarIndex();
    LoadBackThemsIndex();
    LoadTime();
    LoadCarAndThemsPool();
    LoadCarCost();
    LoadTotalLevelNumber();
    LoadStillLevel();
    LoadUnLockedThemIndex();
    LoadCurrentShowPanelType();
    LoadWinOrDieData();
    LoadCurrentPlayCounter();
    LoadLanguageSetting();
    LoadTempHurt();         // needs the level index, fire rate and damage above
    LoadMultiDiffcult();
    LoadBossOpenFirstparams();
    LoadReadyPhotoTimes();  // needs the boss-open flag above
    LoadBossCheckParams();
    LoadBossCheckIndex();
    LoadBossSkinIndex();
    for (const UpgradeKindDef& kind : UPGRADE_KINDS)
        if (!kind.namedLoaders) LoadUpgrade(*this, kind);
}

void GamePoorManager::PreLoad() {
    LoadAll();
    CheckShowOffline();
}

// ---- the level's stone skin --------------------------------------------------------------------

void GamePoorManager::CheckChangeLevelStoneSkin() {
    if (currentLevelIndex % 5 != 0) return;
    if (currentLevelType != ELevelType::Boss) {
        ELevelType type = ELevelType::Brask;
        if (isCheckedBoss) {
            const engine::Files folder = engine::Files::Persistent();
            const int photos = folder.FolderExists() ? static_cast<int>(folder.List("*jpg").size()) : 0;
            if (checkBossIndex < photos) {
                StartCoroutine(LoadImage("image" + std::to_string(checkBossIndex) + ".jpg"));
                type = ELevelType::BossAndBrask;
            }
        }
        currentLevelType = type;
    }
    // The skin manager dresses the stones; a scene without one plays on undressed.
    stoneSkinAsked.Raise(ELevelType::Brask);
}

engine::Routine GamePoorManager::LoadImage(std::string imageName) {
    const std::string url = "file://" + engine::Application::PersistentDataPath().string() + "/" + imageName;
    // The face is drawn in a circle: the worker keeps the photo's centred square at the size
    // the boss panels use, so a camera-sized photo neither stretches nor fills video memory.
    auto request = engine::WebRequest::GetTexture(
        url, {}, {.maxSide = PHOTO_SIDE, .squareCrop = true});
    co_await *request;
    if (!request->Error().empty() || !request->Texture()) {
        engine::Log::Error("加载图片失败: ", request->Error());
        currentLevelType = ELevelType::Brask;
        co_return;
    }
    engine::Log::Info("加载图片成功: ", imageName);
    currentSelectedBossTexure = request->Texture();
}

} // namespace game
