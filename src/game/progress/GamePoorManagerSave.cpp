// Loading and saving the player's state, one key at a time.

#include "game/progress/GamePoorManager.h"

#include <climits>
#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/SavedValue.h"

namespace game {

using engine::PlayerPrefs;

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
    LoadReadyPhotoTimes();  // needs "FirstBossOpen" above
    LoadBossCheckParams();
    LoadBossCheckIndex();
    LoadBossSkinIndex();
}

void GamePoorManager::SaveAll() {
    SaveCoinNumber();
    SaveLevelIndex();
    SaveFireSpeed();
    SaveBulletDamage();
    SaveOffLineCoinGainDegreen();
    SaveOnLineCoinGainDeGreen();
    SaveSpeedUpCoser();
    SaveDamageUpCoser();
    SaveOnLineCoinGainCoser();
    SaveOffLineUpCoser();
    SaveCurrentLvDieNumber();
    SaveSoundState();
    SaveUseVebratingState();
    SaveCarIndex();
    SaveBackThemsIndex();
    SaveCarCost();
    SaveStillLevel();
    SaveWinOrDieData();
}

void GamePoorManager::PreLoad() {
    LoadAll();
    CheckShowOffline();
}

void GamePoorManager::LoadCoinNumber() {
    const int stored = PlayerPrefs::GetInt("PlayerCoinNumber", 10);
    playerCoinNumber = ReadSavedInt("PlayerCoinNumber", 10, 0, INT_MAX);
    // Stored back at once, so the property that re-reads a balance of 0 finds no debt either.
    if (playerCoinNumber != stored) SaveCoinNumber();
}
void GamePoorManager::SaveCoinNumber() { PlayerPrefs::SetInt("PlayerCoinNumber", playerCoinNumber); }

void GamePoorManager::LoadBestScore() { bestScore = PlayerPrefs::GetInt("BestScore", 0); }
void GamePoorManager::SaveBestScore() { PlayerPrefs::SetInt("BestScore", bestScore); }

void GamePoorManager::LoadLevelIndex() {
    currentLevelIndex = PlayerPrefs::GetInt("lvIndex", 1);
    if (currentLevelIndex <= 1) currentLevelIndex = 1;
    if (currentLevelIndex > MAX_SAVED_LEVEL) currentLevelIndex = ReadSavedInt("lvIndex", 1, 1, MAX_SAVED_LEVEL);
}
void GamePoorManager::SaveLevelIndex() { PlayerPrefs::SetInt("lvIndex", currentLevelIndex); }

void GamePoorManager::LoadFireSpeed() { bulletNumberPerSecond = ReadSavedInt("bulletNumberPerSecond", 3, 1, MAX_SAVED_FIRE_RATE); }
void GamePoorManager::SaveFireSpeed() { PlayerPrefs::SetInt("bulletNumberPerSecond", bulletNumberPerSecond); }

void GamePoorManager::LoadBulletDamage() { bulletDamage = ReadSavedFloat("bulletDamage", 1.0f, MIN_SAVED_FACTOR, MAX_SAVED_FACTOR); }
void GamePoorManager::SaveBulletDamage() { PlayerPrefs::SetFloat("bulletDamage", bulletDamage); }

void GamePoorManager::LoadSpeedUpCoser() { speedUpCoser = ReadSavedInt("SpeedUpCoser", 1, 1, INT_MAX); }
void GamePoorManager::SaveSpeedUpCoser() { PlayerPrefs::SetInt("SpeedUpCoser", speedUpCoser); }

void GamePoorManager::LoadDamageUpCoser() { damageUpCoser = ReadSavedInt("DamageUpCoser", 1, 1, INT_MAX); }
void GamePoorManager::SaveDamageUpCoser() { PlayerPrefs::SetInt("DamageUpCoser", damageUpCoser); }

void GamePoorManager::LoadOnLineCoinGainCoser() { onLineUpCoser = ReadSavedInt("OnLineUpCoser", 1, 1, INT_MAX); }
void GamePoorManager::SaveOnLineCoinGainCoser() { PlayerPrefs::SetInt("OnLineUpCoser", onLineUpCoser); }

void GamePoorManager::LoadOffLineUpCoser() {
    offLineUpCoser = ReadSavedInt("OffLineUpCoser", 1, 1, INT_MAX);
    SaveOffLineUpCoser();
}
void GamePoorManager::SaveOffLineUpCoser() { PlayerPrefs::SetInt("OffLineUpCoser", offLineUpCoser); }

void GamePoorManager::LoadCurrentLvDieNumber() { curreltLvDieNumber = PlayerPrefs::GetInt("CurrentLvDieNumner", 0); }
void GamePoorManager::SaveCurrentLvDieNumber() { PlayerPrefs::SetInt("CurrentLvDieNumner", curreltLvDieNumber); }

void GamePoorManager::LoadSoundState() { soundOn = PlayerPrefs::GetInt("soundOn", 1); }
void GamePoorManager::SaveSoundState() { PlayerPrefs::SetInt("soundOn", soundOn); }

void GamePoorManager::LoadUseVebratingState() { useVebrating = PlayerPrefs::GetInt("VebratingState", 1); }
void GamePoorManager::SaveUseVebratingState() { PlayerPrefs::SetInt("VebratingState", useVebrating); }

void GamePoorManager::LoadOnLineCoinGainDegreen() { onLineCoinGainDegreen = ReadSavedFloat("OnLineCoinGainDeGreen", 1.0f, MIN_SAVED_FACTOR, MAX_SAVED_FACTOR); }
void GamePoorManager::SaveOnLineCoinGainDeGreen() { PlayerPrefs::SetFloat("OnLineCoinGainDeGreen", onLineCoinGainDegreen); }

void GamePoorManager::LoadOffLineCoinGainDegreen() { offLineCoinGainDegreen = ReadSavedFloat("OffLineCoinGainDeGreen", 1.0f, MIN_SAVED_FACTOR, MAX_SAVED_FACTOR); }
void GamePoorManager::SaveOffLineCoinGainDegreen() { PlayerPrefs::SetFloat("OffLineCoinGainDeGreen", offLineCoinGainDegreen); }

void GamePoorManager::LoadCarIndex() { carIndex = PlayerPrefs::GetInt("CarIndex", 0); }
void GamePoorManager::SaveCarIndex() { PlayerPrefs::SetInt("CarIndex", carIndex); }

void GamePoorManager::LoadBackThemsIndex() { backThemsIndex = PlayerPrefs::GetInt("BackThemsIndex", 0); }
void GamePoorManager::SaveBackThemsIndex() { PlayerPrefs::SetInt("BackThemsIndex", backThemsIndex); }

void GamePoorManager::LoadCarAndThemsPool() {
    // Appends rather than refills: the lists are built once per manager.
    SaveCarUnLock(0);
    for (int i = 0; i < CAR_COUNT; ++i) carPool.push_back(PlayerPrefs::GetInt("Car" + std::to_string(i), 0));
    SaveThemsUnLock(0);
    for (int i = 0; i < THEME_COUNT; ++i) themsPool.push_back(PlayerPrefs::GetInt("Them" + std::to_string(i), 0));
}
void GamePoorManager::SaveCarUnLock(int index) { PlayerPrefs::SetInt("Car" + std::to_string(index), 1); }
void GamePoorManager::SaveThemsUnLock(int index) { PlayerPrefs::SetInt("Them" + std::to_string(index), 1); }

void GamePoorManager::LoadCarCost() { carCost = PlayerPrefs::GetInt("CarCost", 100); }
void GamePoorManager::SaveCarCost() { PlayerPrefs::SetInt("CarCost", carCost); }

void GamePoorManager::LoadTotalLevelNumber() { totalLevel = PlayerPrefs::GetInt("TotalLevelNumber", 0); }
void GamePoorManager::SaveTotalLevelNumber() { PlayerPrefs::SetInt("TotalLevelNumber", totalLevel); }

void GamePoorManager::LoadStillLevel() { stillPlayLevel = PlayerPrefs::GetInt("StillLevel", 0); }
void GamePoorManager::SaveStillLevel() { PlayerPrefs::SetInt("StillLevel", stillPlayLevel); }

void GamePoorManager::LoadUnLockedThemIndex() {
    unLockedThemIndex = PlayerPrefs::GetInt("UnLocakedThemIndex", 1);
    SaveUnLockedThemIndex();
}
void GamePoorManager::SaveUnLockedThemIndex() { PlayerPrefs::SetInt("UnLocakedThemIndex", unLockedThemIndex); }

void GamePoorManager::LoadCurrentShowPanelType() {
    currentPanelType = static_cast<ECurrentShpwPanel_Type>(PlayerPrefs::GetInt("CurrentPanelType", 1));
}
void GamePoorManager::SaveCurrentShowPanelType() { PlayerPrefs::SetInt("CurrentPanelType", static_cast<int>(currentPanelType)); }

void GamePoorManager::LoadWinOrDieData() {
    const std::string data = PlayerPrefs::GetString("DieOrWinData", DEFAULT_WIN_OR_DIE_DATA);
    // The game always writes exactly 20 digits; a longer string keeps its first 20 and a
    // shorter one leaves the missing (newest) entries at 0.
    winOrDieData.fill(0);
    for (size_t i = 0; i < winOrDieData.size() && i < data.size(); ++i) {
        const char c = data[i];
        winOrDieData[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    if (data.size() != winOrDieData.size())
        engine::Log::Warning("DieOrWinData has ", data.size(), " characters instead of ", winOrDieData.size(), "; read what fits");
}
void GamePoorManager::SaveWinOrDieData() {
    std::string data;
    for (int v : winOrDieData) data += std::to_string(v);
    PlayerPrefs::SetString("DieOrWinData", data);
    engine::Log::Info("WinOrDieData : ", data);
}

void GamePoorManager::LoadCurrentPlayCounter() { currentPlayCounter = PlayerPrefs::GetInt("CurrentPlayCount", 0); }
void GamePoorManager::SaveCurrentPlayCounter() { PlayerPrefs::SetInt("CurrentPlayCount", currentPlayCounter); }

void GamePoorManager::LoadLanguageSetting() {
    languageSetting = PlayerPrefs::GetString("Language", engine::Application::SystemLanguage());
    // The locale's English name (and a store that kept one) becomes the name the language
    // table knows; a name it lacks stays as it was, for the switch to refuse once.
    if (std::string name = engine::Localization::TableName(languageSetting); !name.empty()) languageSetting = std::move(name);
    SaveLanguageSetting();
}
void GamePoorManager::SaveLanguageSetting() { PlayerPrefs::SetString("Language", languageSetting); }

void GamePoorManager::LoadTempHurt() {
    levelTempHurt = ReadSavedFloat("LevelTempHurt", GetHurtDamagePerSecond(), 0.0f, MAX_HURT_PER_SECOND);
}
void GamePoorManager::SaveTempHurt() { PlayerPrefs::SetFloat("LevelTempHurt", levelTempHurt); }

void GamePoorManager::LoadMultiDiffcult() {
    multiDiffcult = PlayerPrefs::GetFloat("MultiDiffcult", 1.1f);
    SaveMultiDiffcult();
}
void GamePoorManager::SaveMultiDiffcult() { PlayerPrefs::SetFloat("MultiDiffcult", multiDiffcult); }

void GamePoorManager::LoadBossOpenFirstparams() {
    isFirstBossOpen = PlayerPrefs::GetInt("FirstBossOpen", 0);
    SaveBossOpenFirstparams();
}
void GamePoorManager::SaveBossOpenFirstparams() { PlayerPrefs::SetInt("FirstBossOpen", isFirstBossOpen); }

void GamePoorManager::LoadReadyPhotoTimes() {
    readyPhotoTimes = PlayerPrefs::GetInt("ReadyPhotoTimes", 0);
    // Until the boss photo mode has been opened once, the player always starts with one slot.
    if (isFirstBossOpen == 0) {
        readyPhotoTimes = 1;
        SaveReadyPhotoTimes();
    }
}
void GamePoorManager::SaveReadyPhotoTimes() { PlayerPrefs::SetInt("ReadyPhotoTimes", readyPhotoTimes); }

void GamePoorManager::LoadBossCheckParams() { isCheckedBoss = PlayerPrefs::GetInt("checkState", 0) == 1; }
void GamePoorManager::SaveBossCheckParams() { PlayerPrefs::SetInt("checkState", isCheckedBoss ? 1 : 0); }

void GamePoorManager::LoadBossCheckIndex() { checkBossIndex = PlayerPrefs::GetInt("checkBossIndex", 0); }
void GamePoorManager::SaveBossCheckIndex() { PlayerPrefs::SetInt("checkBossIndex", checkBossIndex); }

void GamePoorManager::LoadBossSkinIndex() { bossSkinSelectIndex = PlayerPrefs::GetInt("bossSelectIndex", 3); }
void GamePoorManager::SaveBossSkinIndex() { PlayerPrefs::SetInt("bossSelectIndex", bossSkinSelectIndex); }

void GamePoorManager::IncreaseReadyPhotoTimes() {
    ++readyPhotoTimes;
    SaveReadyPhotoTimes();
}
void GamePoorManager::ReDuceReadyPhotoTimes() {
    --readyPhotoTimes;
    SaveReadyPhotoTimes();
}

} // namespace game
