// Set-up, quit, properties and the calls out to the panels and the sound player.

#include "game/progress/GamePoorManager.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/app/Report.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/MessageNames.h"
#include "game/progress/RunFigures.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"
#include "game/progress/UpgradeKinds.h"

namespace game {

using engine::PlayerPrefs;

void GamePoorManager::Awake() {
    // Every game-scene load makes a new manager, which takes over from the last one.
    _instance = this;
    SetGameFrameTarget(gameFrame);
    LoadAll();
    RunFigures::Ensure();
    engine::Report::SetContributor("game", [](nlohmann::json& report) {
        GamePoorManager* m = _instance.Get();
        if (!m) return;
        nlohmann::json& figures = report["game"];
        figures = {{"coins", m->playerCoinNumber}, {"levelIndex", m->currentLevelIndex}};
        for (const UpgradeKindDef& kind : UPGRADE_KINDS) {
            figures[kind.priceName] = m->*kind.price;
            if (!kind.reportValue) continue;
            if (kind.wholeValue) figures[kind.reportValue] = m->*kind.wholeValue;
            else figures[kind.reportValue] = m->*kind.partValue;
        }
    });
}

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

void GamePoorManager::OnDestroy() {
    if (RunFigures* run = RunFigures::Find()) run->coinsDropped += coinsDropped;
    // The next scene's manager reads the reference time: the play up to this load is not
    // time away.
    StampOfflineReference();
}

const engine::MessageMap& GamePoorManager::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"AddCoin", engine::Op(&GamePoorManager::AddCoin)},
        {"ReduceCoin", engine::Op(&GamePoorManager::ReduceCoin)},
        {"SaveTime", engine::Op(&GamePoorManager::SaveTime)},
        {"SaveAll", engine::Op(&GamePoorManager::SaveAll)},
        {"PauseGame", engine::Op(&GamePoorManager::PauseGame)},
        {"CancelPauseGame", engine::Op(&GamePoorManager::CancelPauseGame)},
    });
    return map;
}

// ---- properties that re-read the store ---------------------------------------------------
// Other components may read these during their own set-up, before this manager has loaded.

int GamePoorManager::PlayerCoinNumber() {
    if (playerCoinNumber == 0) playerCoinNumber = std::max(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, 0), saved::PLAYER_COIN_NUMBER.lo);
    return playerCoinNumber;
}
void GamePoorManager::SetPlayerCoinNumber(int value) {
    playerCoinNumber = value;
    SaveCoinNumber();
}

int GamePoorManager::CurrentLevelIndex() {
    if (currentLevelIndex == 0) currentLevelIndex = PlayerPrefs::GetInt(saved::LV_INDEX.name, saved::LV_INDEX.fallback);
    return currentLevelIndex;
}
void GamePoorManager::SetCurrentLevelIndex(int value) { currentLevelIndex = value; }

int GamePoorManager::BulletNumberPerSecond() {
    if (bulletNumberPerSecond == 3) bulletNumberPerSecond = ReadSaved(saved::BULLET_NUMBER_PER_SECOND);
    return bulletNumberPerSecond;
}
void GamePoorManager::SetBulletNumberPerSecond(int value) {
    bulletNumberPerSecond = value;
    SaveFireSpeed();
}

int GamePoorManager::SpeedUpCoser() {
    if (speedUpCoser == 1) speedUpCoser = ReadSaved(saved::SPEED_UP_COSER);
    return speedUpCoser;
}
void GamePoorManager::SetSpeedUpCoser(int value) { speedUpCoser = value; }

int GamePoorManager::DamageUpCoser() {
    if (damageUpCoser == 1) damageUpCoser = ReadSaved(saved::DAMAGE_UP_COSER);
    return damageUpCoser;
}
void GamePoorManager::SetDamageUpCoser(int value) { damageUpCoser = value; }

int GamePoorManager::CarIndex() {
    if (carIndex == 0) carIndex = ReadSaved(saved::CAR_INDEX);
    return carIndex;
}
void GamePoorManager::SetCarIndex(int value) {
    carIndex = value;
    SaveCarIndex();
}

int GamePoorManager::BackThemsIndex() {
    if (backThemsIndex == 0) backThemsIndex = ReadSaved(saved::BACK_THEMS_INDEX);
    return backThemsIndex;
}
void GamePoorManager::SetBackThemsIndex(int value) {
    backThemsIndex = value;
    SaveBackThemsIndex();
}

int GamePoorManager::UseVebrating() {
    useVebrating = ReadSaved(saved::VEBRATING_STATE);
    return useVebrating;
}
void GamePoorManager::SetUseVebrating(int value) {
    useVebrating = value;
    SaveUseVebratingState();
}

// ---- plain properties that save --------------------------------------------------------------

void GamePoorManager::SetOnLineCoinGainDegreen(float value) { onLineCoinGainDegreen = value; SaveOnLineCoinGainDeGreen(); }
void GamePoorManager::SetOffLineCoinGainDegreen(float value) { offLineCoinGainDegreen = value; SaveOffLineCoinGainDegreen(); }
void GamePoorManager::SetOnLineUpCoser(int value) { onLineUpCoser = value; SaveOnLineCoinGainCoser(); }
void GamePoorManager::SetOffLineUpCoser(int value) { offLineUpCoser = value; SaveOffLineUpCoser(); }
void GamePoorManager::SetBestScore(int value) { bestScore = value; SaveBestScore(); }
void GamePoorManager::SetMultiDiffcult(float value) { multiDiffcult = value; SaveMultiDiffcult(); }
void GamePoorManager::SetCurreltLvDieNumber(int value) { curreltLvDieNumber = value; SaveCurrentLvDieNumber(); }
void GamePoorManager::SetSoundOn(int value) { soundOn = value; SaveSoundState(); }
void GamePoorManager::SetLevelTempHurt(float value) { levelTempHurt = value; SaveTempHurt(); }
void GamePoorManager::SetCarCost(int value) { carCost = value; SaveCarCost(); }
void GamePoorManager::SetTotalLevel(int value) { totalLevel = value; SaveTotalLevelNumber(); }
void GamePoorManager::SetStillPlayLevel(int value) { stillPlayLevel = value; SaveStillLevel(); }
void GamePoorManager::SetUnLockedThemIndex(int value) { unLockedThemIndex = value; SaveUnLockedThemIndex(); }
void GamePoorManager::SetCurrentPanelType(ECurrentShpwPanel_Type value) { currentPanelType = value; SaveCurrentShowPanelType(); }
void GamePoorManager::SetCurrentPlayCounter(int value) { currentPlayCounter = value; SaveCurrentPlayCounter(); }
void GamePoorManager::SetLanguageSetting(const std::string& value) { languageSetting = value; SaveLanguageSetting(); }
void GamePoorManager::SetIsFirstBossOpen(int value) { isFirstBossOpen = value; SaveBossOpenFirstparams(); }
void GamePoorManager::SetReadyPhotoTimes(int value) { readyPhotoTimes = value; SaveReadyPhotoTimes(); }
void GamePoorManager::SetIsCheckedBoss(bool value) { isCheckedBoss = value; SaveBossCheckParams(); }
void GamePoorManager::SetCheckBossIndex(int value) { checkBossIndex = value; SaveBossCheckIndex(); }
void GamePoorManager::SetBossSkinSelectIndex(int value) { bossSkinSelectIndex = value; SaveBossSkinIndex(); }

// ---- calls out -------------------------------------------------------------------------------
// The coin counter, the offline panel and the sound player answer to named operations, so
// a scene without them (tests, early scenes) simply gets no call.

void GamePoorManager::NotifyCoinPanel() {
    if (!coinPanelContro) coinPanelContro = engine::GameObject::Find(COIN_PANEL_PATH);
    if (auto* panel = coinPanelContro.Get()) panel->SendMessage(msg::UPDATE_COIN, playerCoinNumber);
}

void GamePoorManager::SendToAudio(const char* operation, const char* clip) {
    engine::GameObject* audio = engine::GameObject::Find(AUDIO_MANAGER_NAME);
    if (!audio) return;
    if (clip) audio->SendMessage(operation, std::string(clip));
    else audio->SendMessage(operation);
}

void GamePoorManager::PlayUpgradeSound() { SendToAudio(msg::PLAY_NORMAL_SOUND, "upgrade"); }

} // namespace game
