// Loading and saving the player's state, one key at a time.

#include "game/progress/GamePoorManager.h"

#include <climits>
#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"
#include "game/progress/UpgradeKinds.h"

namespace game {

using engine::PlayerPrefs;

// Fills the fields in a fixed order because a few loaders read what earlier ones stored. A new
// loader that depends on another value belongs after that value's line. Several loaders also write
// their key back, so loading is not read-only.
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
    // Kinds flagged namedLoaders are skipped, here and in SaveAll, and count on calls of their own
    // in the list above. A new row in UPGRADE_KINDS without the flag is loaded and saved with no
    // change to either method.
    for (const UpgradeKindDef& kind : UPGRADE_KINDS)
        if (!kind.namedLoaders) LoadUpgrade(*this, kind);
}

// Writes fewer values than LoadAll reads. The best score, total level, language, difficulty
// multiplier and boss photo state, among others, are not in this list and reach the store through
// their own Save methods, so code that changes one of those must call its Save itself.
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
    for (const UpgradeKindDef& kind : UPGRADE_KINDS)
        if (!kind.namedLoaders) {
            SaveUpgradeValue(*this, kind);
            SaveUpgradePrice(*this, kind);
        }
}

// The offline check comes second because it should see the values and the reference time that
// LoadAll has just read.
void GamePoorManager::PreLoad() {
    LoadAll();
    CheckShowOffline();
}

void GamePoorManager::LoadCoinNumber() {
    // The raw value is read next to the one from ReadSaved so the two can be compared: the store
    // is written only if ReadSaved returned something different from what was there.
    const int stored = PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, saved::PLAYER_COIN_NUMBER.fallback);
    playerCoinNumber = ReadSaved(saved::PLAYER_COIN_NUMBER);
    // Stored back at once, so the property that re-reads a balance of 0 finds no debt either.
    if (playerCoinNumber != stored) SaveCoinNumber();
}
// Writes the field as it stands, with no floor of its own. The floor is in ReduceCoin, which sets
// a balance at or below 0 to 0 and saves once more.
void GamePoorManager::SaveCoinNumber() { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, playerCoinNumber); }

void GamePoorManager::LoadBestScore() { bestScore = ReadSaved(saved::BEST_SCORE); }
void GamePoorManager::SaveBestScore() { PlayerPrefs::SetInt(saved::BEST_SCORE.name, bestScore); }

void GamePoorManager::LoadLevelIndex() {
    // Read directly rather than through ReadSaved, so a value below the floor is raised here
    // without going through its handling. A stored 0 or -3 both become 1.
    currentLevelIndex = PlayerPrefs::GetInt(saved::LV_INDEX.name, saved::LV_INDEX.fallback);
    // The floor of 1 is the game's own rule and quiet; only a level past the cap is damage.
    if (currentLevelIndex <= saved::LV_INDEX.lo) currentLevelIndex = saved::LV_INDEX.lo;
    // Only past the upper limit is the key read again through ReadSaved, whose result replaces the
    // raw number. The store is not rewritten here; that waits for the next SaveLevelIndex.
    if (currentLevelIndex > saved::LV_INDEX.hi) currentLevelIndex = ReadSaved(saved::LV_INDEX);
}
void GamePoorManager::SaveLevelIndex() { PlayerPrefs::SetInt(saved::LV_INDEX.name, currentLevelIndex); }

// One of the inputs of GetHurtDamagePerSecond, so it has to be loaded before LoadTempHurt, as does
// the bullet damage below.
void GamePoorManager::LoadFireSpeed() { bulletNumberPerSecond = ReadSaved(saved::BULLET_NUMBER_PER_SECOND); }
void GamePoorManager::SaveFireSpeed() { PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, bulletNumberPerSecond); }

void GamePoorManager::LoadBulletDamage() { bulletDamage = ReadSaved(saved::BULLET_DAMAGE); }
void GamePoorManager::SaveBulletDamage() { PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, bulletDamage); }

void GamePoorManager::LoadSpeedUpCoser() { speedUpCoser = ReadSaved(saved::SPEED_UP_COSER); }
void GamePoorManager::SaveSpeedUpCoser() { PlayerPrefs::SetInt(saved::SPEED_UP_COSER.name, speedUpCoser); }

void GamePoorManager::LoadDamageUpCoser() { damageUpCoser = ReadSaved(saved::DAMAGE_UP_COSER); }
void GamePoorManager::SaveDamageUpCoser() { PlayerPrefs::SetInt(saved::DAMAGE_UP_COSER.name, damageUpCoser); }

void GamePoorManager::LoadOnLineCoinGainCoser() { onLineUpCoser = ReadSaved(saved::ON_LINE_UP_COSER); }
void GamePoorManager::SaveOnLineCoinGainCoser() { PlayerPrefs::SetInt(saved::ON_LINE_UP_COSER.name, onLineUpCoser); }

// Saves straight after reading, so the key exists from the first load on and holds the same number
// as the field.
void GamePoorManager::LoadOffLineUpCoser() {
    offLineUpCoser = ReadSaved(saved::OFF_LINE_UP_COSER);
    SaveOffLineUpCoser();
}
void GamePoorManager::SaveOffLineUpCoser() { PlayerPrefs::SetInt(saved::OFF_LINE_UP_COSER.name, offLineUpCoser); }

void GamePoorManager::LoadCurrentLvDieNumber() { curreltLvDieNumber = ReadSaved(saved::CURRENT_LV_DIE_NUMNER); }
void GamePoorManager::SaveCurrentLvDieNumber() { PlayerPrefs::SetInt(saved::CURRENT_LV_DIE_NUMNER.name, curreltLvDieNumber); }

void GamePoorManager::LoadSoundState() { soundOn = ReadSaved(saved::SOUND_ON); }
void GamePoorManager::SaveSoundState() { PlayerPrefs::SetInt(saved::SOUND_ON.name, soundOn); }

void GamePoorManager::LoadUseVebratingState() { useVebrating = ReadSaved(saved::VEBRATING_STATE); }
void GamePoorManager::SaveUseVebratingState() { PlayerPrefs::SetInt(saved::VEBRATING_STATE.name, useVebrating); }

void GamePoorManager::LoadOnLineCoinGainDegreen() { onLineCoinGainDegreen = ReadSaved(saved::ON_LINE_COIN_GAIN_DE_GREEN); }
void GamePoorManager::SaveOnLineCoinGainDeGreen() { PlayerPrefs::SetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, onLineCoinGainDegreen); }

void GamePoorManager::LoadOffLineCoinGainDegreen() { offLineCoinGainDegreen = ReadSaved(saved::OFF_LINE_COIN_GAIN_DE_GREEN); }
void GamePoorManager::SaveOffLineCoinGainDegreen() { PlayerPrefs::SetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, offLineCoinGainDegreen); }

void GamePoorManager::LoadCarIndex() { carIndex = ReadSaved(saved::CAR_INDEX); }
void GamePoorManager::SaveCarIndex() { PlayerPrefs::SetInt(saved::CAR_INDEX.name, carIndex); }

void GamePoorManager::LoadBackThemsIndex() { backThemsIndex = ReadSaved(saved::BACK_THEMS_INDEX); }
void GamePoorManager::SaveBackThemsIndex() { PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, backThemsIndex); }

void GamePoorManager::LoadCarAndThemsPool() {
    // Appends rather than refills: the lists are built once per manager.
    SaveCarUnLock(0);
    // Each car has a key of its own, built from its index, and list position i holds the state of
    // car i.
    for (int i = 0; i < CAR_COUNT; ++i) carPool.push_back(PlayerPrefs::GetInt(saved::CAR.Name(i), saved::CAR.fallback));
    SaveThemsUnLock(0);
    for (int i = 0; i < THEME_COUNT; ++i) themsPool.push_back(PlayerPrefs::GetInt(saved::THEM.Name(i), saved::THEM.fallback));
}
// Changes the store only. The entry in carPool keeps its old value, so code that unlocks a car
// during play has to update the list as well; the same goes for themes and themsPool.
void GamePoorManager::SaveCarUnLock(int index) { PlayerPrefs::SetInt(saved::CAR.Name(index), 1); }
void GamePoorManager::SaveThemsUnLock(int index) { PlayerPrefs::SetInt(saved::THEM.Name(index), 1); }

void GamePoorManager::LoadCarCost() { carCost = ReadSaved(saved::CAR_COST); }
void GamePoorManager::SaveCarCost() { PlayerPrefs::SetInt(saved::CAR_COST.name, carCost); }

void GamePoorManager::LoadTotalLevelNumber() { totalLevel = ReadSaved(saved::TOTAL_LEVEL_NUMBER); }
void GamePoorManager::SaveTotalLevelNumber() { PlayerPrefs::SetInt(saved::TOTAL_LEVEL_NUMBER.name, totalLevel); }

// CanShowAdUpgradebtn needs this to be at least 5. It is raised by InCreaseStillLevel and set to 0
// by ClearStillLevel.
void GamePoorManager::LoadStillLevel() { stillPlayLevel = ReadSaved(saved::STILL_LEVEL); }
void GamePoorManager::SaveStillLevel() { PlayerPrefs::SetInt(saved::STILL_LEVEL.name, stillPlayLevel); }

// Like the offline upgrade price, the value is written back at once so that store and field agree
// from the first load.
void GamePoorManager::LoadUnLockedThemIndex() {
    unLockedThemIndex = ReadSaved(saved::UN_LOCAKED_THEM_INDEX);
    SaveUnLockedThemIndex();
}
void GamePoorManager::SaveUnLockedThemIndex() { PlayerPrefs::SetInt(saved::UN_LOCAKED_THEM_INDEX.name, unLockedThemIndex); }

void GamePoorManager::LoadCurrentShowPanelType() {
    // The panel is stored as the number of its enumerator, so reordering ECurrentShpwPanel_Type
    // would change what existing saves mean.
    currentPanelType = static_cast<ECurrentShpwPanel_Type>(ReadSaved(saved::CURRENT_PANEL_TYPE));
}
void GamePoorManager::SaveCurrentShowPanelType() { PlayerPrefs::SetInt(saved::CURRENT_PANEL_TYPE.name, static_cast<int>(currentPanelType)); }

void GamePoorManager::LoadWinOrDieData() {
    const std::string data = PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name, saved::DIE_OR_WIN_DATA.fallback);
    // The game always writes exactly 20 digits; a longer string keeps its first 20 and a
    // shorter one leaves the missing (newest) entries at 0.
    winOrDieData.fill(0);
    // Bounded by both lengths, so neither a short nor a long string is read or written out of
    // range. Position 0 is the oldest result, since ChangeWinOrDiePointerData shifts towards the
    // front and puts the new one at the back.
    for (size_t i = 0; i < winOrDieData.size() && i < data.size(); ++i) {
        const char c = data[i];
        // A character that is not a digit counts as 0, so "1x1" reads as 1, 0, 1. Digits above 1
        // are kept, but GetWinOrDiePointer counts only entries equal to 1, so they do not add to
        // its result.
        winOrDieData[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    if (data.size() != winOrDieData.size())
        engine::Log::Warning(saved::DIE_OR_WIN_DATA.name, " has ", data.size(), " characters instead of ", winOrDieData.size(), "; read what fits");
}
void GamePoorManager::SaveWinOrDieData() {
    std::string data;
    // Relies on each entry being a single digit, which holds for what the loader and
    // ChangeWinOrDiePointerData put in. An entry of 10 or more would take two characters and shift
    // all later results on the next load.
    for (int v : winOrDieData) data += std::to_string(v);
    PlayerPrefs::SetString(saved::DIE_OR_WIN_DATA.name, data);
    engine::Log::Info("WinOrDieData : ", data);
}

// AddTotalLevel raises this counter together with totalLevel, one step each.
void GamePoorManager::LoadCurrentPlayCounter() { currentPlayCounter = ReadSaved(saved::CURRENT_PLAY_COUNT); }
void GamePoorManager::SaveCurrentPlayCounter() { PlayerPrefs::SetInt(saved::CURRENT_PLAY_COUNT.name, currentPlayCounter); }

void GamePoorManager::LoadLanguageSetting() {
    // The system language is only the fallback for a store without this key.
    languageSetting = PlayerPrefs::GetString(saved::LANGUAGE.name, engine::Application::SystemLanguage());
    // The locale's English name (and a store that kept one) becomes the name the language
    // table knows; a name it lacks stays as it was, for the switch to refuse once.
    if (std::string name = engine::Localization::TableName(languageSetting); !name.empty()) languageSetting = std::move(name);
    // Saving fixes the choice: once the key exists, later starts read it and no longer follow a
    // change of the system language.
    SaveLanguageSetting();
}
void GamePoorManager::SaveLanguageSetting() { PlayerPrefs::SetString(saved::LANGUAGE.name, languageSetting); }

void GamePoorManager::LoadTempHurt() {
    // Hands ReadSaved the damage per second worked out from the values loaded so far. With damage
    // 2.0, 12 bullets per second and level 5 that is 24; at level 30 it is 30, because the level
    // index is the lower bound.
    levelTempHurt = ReadSaved(saved::LEVEL_TEMP_HURT, GetHurtDamagePerSecond());
}
void GamePoorManager::SaveTempHurt() { PlayerPrefs::SetFloat(saved::LEVEL_TEMP_HURT.name, levelTempHurt); }

// CheckMultiDiffcult squares this value, so whatever is loaded here is what the next squaring
// starts from.
void GamePoorManager::LoadMultiDiffcult() {
    multiDiffcult = ReadSaved(saved::MULTI_DIFFCULT);
    SaveMultiDiffcult();
}
void GamePoorManager::SaveMultiDiffcult() { PlayerPrefs::SetFloat(saved::MULTI_DIFFCULT.name, multiDiffcult); }

// Must run before LoadReadyPhotoTimes, which tests this flag to decide whether the stored count is
// kept.
void GamePoorManager::LoadBossOpenFirstparams() {
    isFirstBossOpen = ReadSaved(saved::FIRST_BOSS_OPEN);
    SaveBossOpenFirstparams();
}
void GamePoorManager::SaveBossOpenFirstparams() { PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, isFirstBossOpen); }

void GamePoorManager::LoadReadyPhotoTimes() {
    readyPhotoTimes = ReadSaved(saved::READY_PHOTO_TIMES);
    // Until the boss photo mode has been opened once, the player always starts with one slot.
    if (isFirstBossOpen == 0) {
        // Overrides the stored count and saves the result: with the flag at 0, a stored 4 becomes
        // 1 in both the field and the store.
        readyPhotoTimes = 1;
        SaveReadyPhotoTimes();
    }
}
void GamePoorManager::SaveReadyPhotoTimes() { PlayerPrefs::SetInt(saved::READY_PHOTO_TIMES.name, readyPhotoTimes); }

// Only a stored 1 reads as true; any other number, 2 or -1 included, is false. The save below
// writes nothing but 1 or 0.
void GamePoorManager::LoadBossCheckParams() { isCheckedBoss = PlayerPrefs::GetInt(saved::CHECK_STATE.name, saved::CHECK_STATE.fallback) == 1; }
void GamePoorManager::SaveBossCheckParams() { PlayerPrefs::SetInt(saved::CHECK_STATE.name, isCheckedBoss ? 1 : 0); }

// CheckChangeLevelStoneSkin compares this index with the number of photos on disk before using it,
// so an index left over from photos that are gone starts no load.
void GamePoorManager::LoadBossCheckIndex() { checkBossIndex = ReadSaved(saved::CHECK_BOSS_INDEX); }
void GamePoorManager::SaveBossCheckIndex() { PlayerPrefs::SetInt(saved::CHECK_BOSS_INDEX.name, checkBossIndex); }

void GamePoorManager::LoadBossSkinIndex() { bossSkinSelectIndex = ReadSaved(saved::BOSS_SELECT_INDEX); }
void GamePoorManager::SaveBossSkinIndex() { PlayerPrefs::SetInt(saved::BOSS_SELECT_INDEX.name, bossSkinSelectIndex); }

// The changed count is saved at once, so it does not depend on a later SaveAll, which leaves this
// value out.
void GamePoorManager::IncreaseReadyPhotoTimes() {
    ++readyPhotoTimes;
    SaveReadyPhotoTimes();
}
// Subtracts and saves without a floor, so the caller has to make sure the count is above 0 first.
void GamePoorManager::ReDuceReadyPhotoTimes() {
    --readyPhotoTimes;
    SaveReadyPhotoTimes();
}

} // namespace game
