// Loading and saving the player's state, one key at a time, and the properties over it.

#include "game/progress/PlayerSave.h"

#include <algorithm>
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

// Writes a chosen set of fields, each under its own key, so the calls do not depend on one
// another's order. SetCurrentLevelIndex, SetSpeedUpCoser and SetDamageUpCoser change only the
// field, so their values reach the store here or through their own Save methods.
void PlayerSave::SaveAll() {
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
    // Kinds flagged namedLoaders are skipped. For the rest, value and price are both written from
    // the table entry, so a new kind without the flag needs no line of its own above.
    for (const UpgradeKindDef& kind : UPGRADE_KINDS)
        if (!kind.namedLoaders) {
            SaveUpgradeValue(*this, kind);
            SaveUpgradePrice(*this, kind);
        }
}

// Reads the key twice, once raw and once held to the key's range, to learn whether the range
// changed it. A stored -50 becomes 0 and is written back; an absent key gives 10 both times, so
// nothing is written.
void PlayerSave::LoadCoinNumber() {
    const int stored = PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, saved::PLAYER_COIN_NUMBER.fallback);
    playerCoinNumber = ReadSaved(saved::PLAYER_COIN_NUMBER);
    // Stored back at once, so the property that re-reads a balance of 0 finds no debt either.
    if (playerCoinNumber != stored) SaveCoinNumber();
}
void PlayerSave::SaveCoinNumber() { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, playerCoinNumber); }

// SaveAll leaves this key out, so a bestScore changed directly in the field is stored only by
// SaveBestScore or SetBestScore.
void PlayerSave::LoadBestScore() { bestScore = ReadSaved(saved::BEST_SCORE); }
void PlayerSave::SaveBestScore() { PlayerPrefs::SetInt(saved::BEST_SCORE.name, bestScore); }

// Takes the raw number first and corrects only the field, not the store. A stored 0 becomes 1 and
// a stored 7 stays 7.
void PlayerSave::LoadLevelIndex() {
    currentLevelIndex = PlayerPrefs::GetInt(saved::LV_INDEX.name, saved::LV_INDEX.fallback);
    // The floor of 1 is the game's own rule and quiet; only a level past the cap is damage.
    if (currentLevelIndex <= saved::LV_INDEX.lo) currentLevelIndex = saved::LV_INDEX.lo;
    // Reads the key again through ReadSaved, which keeps the range of the key, so a stored 2000000
    // ends at MAX_SAVED_LEVEL.
    if (currentLevelIndex > saved::LV_INDEX.hi) currentLevelIndex = ReadSaved(saved::LV_INDEX);
}
void PlayerSave::SaveLevelIndex() { PlayerPrefs::SetInt(saved::LV_INDEX.name, currentLevelIndex); }

void PlayerSave::LoadFireSpeed() { bulletNumberPerSecond = ReadSaved(saved::BULLET_NUMBER_PER_SECOND); }
void PlayerSave::SaveFireSpeed() { PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, bulletNumberPerSecond); }

// The key's range starts at MIN_SAVED_FACTOR, so a stored 0 loads as 0.1 and the hurt per second
// is not multiplied by zero.
void PlayerSave::LoadBulletDamage() { bulletDamage = ReadSaved(saved::BULLET_DAMAGE); }
void PlayerSave::SaveBulletDamage() { PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, bulletDamage); }

void PlayerSave::LoadSpeedUpCoser() { speedUpCoser = ReadSaved(saved::SPEED_UP_COSER); }
void PlayerSave::SaveSpeedUpCoser() { PlayerPrefs::SetInt(saved::SPEED_UP_COSER.name, speedUpCoser); }

void PlayerSave::LoadDamageUpCoser() { damageUpCoser = ReadSaved(saved::DAMAGE_UP_COSER); }
void PlayerSave::SaveDamageUpCoser() { PlayerPrefs::SetInt(saved::DAMAGE_UP_COSER.name, damageUpCoser); }

void PlayerSave::LoadOnLineCoinGainCoser() { onLineUpCoser = ReadSaved(saved::ON_LINE_UP_COSER); }
void PlayerSave::SaveOnLineCoinGainCoser() { PlayerPrefs::SetInt(saved::ON_LINE_UP_COSER.name, onLineUpCoser); }

// Saving right after the load puts the key into the store even for a new player, with the fallback
// price of 1, and replaces an out-of-range price with the corrected one.
void PlayerSave::LoadOffLineUpCoser() {
    offLineUpCoser = ReadSaved(saved::OFF_LINE_UP_COSER);
    SaveOffLineUpCoser();
}
void PlayerSave::SaveOffLineUpCoser() { PlayerPrefs::SetInt(saved::OFF_LINE_UP_COSER.name, offLineUpCoser); }

void PlayerSave::LoadCurrentLvDieNumber() { curreltLvDieNumber = ReadSaved(saved::CURRENT_LV_DIE_NUMNER); }
void PlayerSave::SaveCurrentLvDieNumber() { PlayerPrefs::SetInt(saved::CURRENT_LV_DIE_NUMNER.name, curreltLvDieNumber); }

void PlayerSave::LoadSoundState() { soundOn = ReadSaved(saved::SOUND_ON); }
void PlayerSave::SaveSoundState() { PlayerPrefs::SetInt(saved::SOUND_ON.name, soundOn); }

void PlayerSave::LoadUseVebratingState() { useVebrating = ReadSaved(saved::VEBRATING_STATE); }
void PlayerSave::SaveUseVebratingState() { PlayerPrefs::SetInt(saved::VEBRATING_STATE.name, useVebrating); }

void PlayerSave::LoadOnLineCoinGainDegreen() { onLineCoinGainDegreen = ReadSaved(saved::ON_LINE_COIN_GAIN_DE_GREEN); }
void PlayerSave::SaveOnLineCoinGainDeGreen() { PlayerPrefs::SetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, onLineCoinGainDegreen); }

void PlayerSave::LoadOffLineCoinGainDegreen() { offLineCoinGainDegreen = ReadSaved(saved::OFF_LINE_COIN_GAIN_DE_GREEN); }
void PlayerSave::SaveOffLineCoinGainDegreen() { PlayerPrefs::SetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, offLineCoinGainDegreen); }

void PlayerSave::LoadCarIndex() { carIndex = ReadSaved(saved::CAR_INDEX); }
void PlayerSave::SaveCarIndex() { PlayerPrefs::SetInt(saved::CAR_INDEX.name, carIndex); }

void PlayerSave::LoadBackThemsIndex() { backThemsIndex = ReadSaved(saved::BACK_THEMS_INDEX); }
void PlayerSave::SaveBackThemsIndex() { PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, backThemsIndex); }

// Entry 0 of each family is stored as 1 before its loop reads it, so the first car and the first
// theme are unlocked from the start. With an empty store the car list becomes 1, 0, 0 and so on.
// Saving after the loops would leave entry 0 at its fallback of 0 in the list for this run.
void PlayerSave::LoadCarAndThemsPool() {
    // Appends rather than refills: the lists are built once per manager.
    SaveCarUnLock(0);
    for (int i = 0; i < GameConstants::CAR_COUNT; ++i) carPool.push_back(PlayerPrefs::GetInt(saved::CAR.Name(i), saved::CAR.fallback));
    SaveThemsUnLock(0);
    for (int i = 0; i < GameConstants::THEME_COUNT; ++i) themsPool.push_back(PlayerPrefs::GetInt(saved::THEM.Name(i), saved::THEM.fallback));
}
// Writes only the store, under a name such as Car4 for index 4. The carPool list keeps its old
// entry, so code that shows the list must update it as well.
void PlayerSave::SaveCarUnLock(int index) { PlayerPrefs::SetInt(saved::CAR.Name(index), 1); }
void PlayerSave::SaveThemsUnLock(int index) { PlayerPrefs::SetInt(saved::THEM.Name(index), 1); }

void PlayerSave::LoadCarCost() { carCost = ReadSaved(saved::CAR_COST); }
void PlayerSave::SaveCarCost() { PlayerPrefs::SetInt(saved::CAR_COST.name, carCost); }

void PlayerSave::LoadTotalLevelNumber() { totalLevel = ReadSaved(saved::TOTAL_LEVEL_NUMBER); }
void PlayerSave::SaveTotalLevelNumber() { PlayerPrefs::SetInt(saved::TOTAL_LEVEL_NUMBER.name, totalLevel); }

void PlayerSave::LoadStillLevel() { stillPlayLevel = ReadSaved(saved::STILL_LEVEL); }
void PlayerSave::SaveStillLevel() { PlayerPrefs::SetInt(saved::STILL_LEVEL.name, stillPlayLevel); }

void PlayerSave::LoadUnLockedThemIndex() {
    unLockedThemIndex = ReadSaved(saved::UN_LOCAKED_THEM_INDEX);
    SaveUnLockedThemIndex();
}
void PlayerSave::SaveUnLockedThemIndex() { PlayerPrefs::SetInt(saved::UN_LOCAKED_THEM_INDEX.name, unLockedThemIndex); }

// The enum is stored as its int value, so renumbering the enumerators would change what existing
// saves load as. An absent key gives 1, although the field starts at 0.
void PlayerSave::LoadCurrentShowPanelType() {
    currentPanelType = static_cast<ECurrentShpwPanel_Type>(ReadSaved(saved::CURRENT_PANEL_TYPE));
}
void PlayerSave::SaveCurrentShowPanelType() { PlayerPrefs::SetInt(saved::CURRENT_PANEL_TYPE.name, static_cast<int>(currentPanelType)); }

// Turns the stored digits into one array entry per character. For example, "01x" gives 0, 1, 0 and
// then zeros to the end, followed by the length warning. A character that is not a digit counts as
// 0 without a warning of its own.
void PlayerSave::LoadWinOrDieData() {
    const std::string data = PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name, saved::DIE_OR_WIN_DATA.fallback);
    // The game always writes exactly 20 digits; a longer string keeps its first 20 and a
    // shorter one leaves the missing (newest) entries at 0.
    winOrDieData.fill(0);
    for (size_t i = 0; i < winOrDieData.size() && i < data.size(); ++i) {
        const char c = data[i];
        winOrDieData[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    if (data.size() != winOrDieData.size())
        engine::Log::Warning(saved::DIE_OR_WIN_DATA.name, " has ", data.size(), " characters instead of ", winOrDieData.size(), "; read what fits");
}
// Joins the entries without a separator, so 1, 0, 1 becomes "101". Every entry must stay within 0
// to 9: LoadWinOrDieData takes one character per entry, and a two-digit value would shift all the
// entries after it.
void PlayerSave::SaveWinOrDieData() {
    std::string data;
    for (int v : winOrDieData) data += std::to_string(v);
    PlayerPrefs::SetString(saved::DIE_OR_WIN_DATA.name, data);
    engine::Log::Info("WinOrDieData : ", data);
}

void PlayerSave::LoadCurrentPlayCounter() { currentPlayCounter = ReadSaved(saved::CURRENT_PLAY_COUNT); }
void PlayerSave::SaveCurrentPlayCounter() { PlayerPrefs::SetInt(saved::CURRENT_PLAY_COUNT.name, currentPlayCounter); }

// The device's language is only the default for an absent key. Because the result is saved at the
// end, later loads find the stored name and a change of the device's language no longer affects
// the game.
void PlayerSave::LoadLanguageSetting() {
    languageSetting = PlayerPrefs::GetString(saved::LANGUAGE.name, engine::Application::SystemLanguage());
    // The locale's English name (and a store that kept one) becomes the name the language
    // table knows; a name it lacks stays as it was, for the switch to refuse once.
    if (std::string name = engine::Localization::TableName(languageSetting); !name.empty()) languageSetting = std::move(name);
    SaveLanguageSetting();
}
void PlayerSave::SaveLanguageSetting() { PlayerPrefs::SetString(saved::LANGUAGE.name, languageSetting); }

// The default is worked out from bulletDamage, the fire rate and currentLevelIndex, so load those
// first. A new player at level 1 with damage 1.0 and rate 3 gets 3.0. The result is not saved
// here, so while the key is absent each load computes it afresh from the current upgrades.
void PlayerSave::LoadTempHurt() {
    levelTempHurt = ReadSaved(saved::LEVEL_TEMP_HURT, GetHurtDamagePerSecond());
}
void PlayerSave::SaveTempHurt() { PlayerPrefs::SetFloat(saved::LEVEL_TEMP_HURT.name, levelTempHurt); }

void PlayerSave::LoadMultiDiffcult() {
    multiDiffcult = ReadSaved(saved::MULTI_DIFFCULT);
    SaveMultiDiffcult();
}
void PlayerSave::SaveMultiDiffcult() { PlayerPrefs::SetFloat(saved::MULTI_DIFFCULT.name, multiDiffcult); }

void PlayerSave::LoadBossOpenFirstparams() {
    isFirstBossOpen = ReadSaved(saved::FIRST_BOSS_OPEN);
    SaveBossOpenFirstparams();
}
void PlayerSave::SaveBossOpenFirstparams() { PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, isFirstBossOpen); }

// LoadBossOpenFirstparams must run before this. With isFirstBossOpen still at its initial 0, a
// stored count of 4 would be replaced by 1 and that 1 saved over it.
void PlayerSave::LoadReadyPhotoTimes() {
    readyPhotoTimes = ReadSaved(saved::READY_PHOTO_TIMES);
    // Until the boss photo mode has been opened once, the player always starts with one slot.
    if (isFirstBossOpen == 0) {
        readyPhotoTimes = 1;
        SaveReadyPhotoTimes();
    }
}
void PlayerSave::SaveReadyPhotoTimes() { PlayerPrefs::SetInt(saved::READY_PHOTO_TIMES.name, readyPhotoTimes); }

// Only a stored 1 counts as true; any other number, such as 2, loads as false.
void PlayerSave::LoadBossCheckParams() { isCheckedBoss = PlayerPrefs::GetInt(saved::CHECK_STATE.name, saved::CHECK_STATE.fallback) == 1; }
void PlayerSave::SaveBossCheckParams() { PlayerPrefs::SetInt(saved::CHECK_STATE.name, isCheckedBoss ? 1 : 0); }

void PlayerSave::LoadBossCheckIndex() { checkBossIndex = ReadSaved(saved::CHECK_BOSS_INDEX); }
void PlayerSave::SaveBossCheckIndex() { PlayerPrefs::SetInt(saved::CHECK_BOSS_INDEX.name, checkBossIndex); }

void PlayerSave::LoadBossSkinIndex() { bossSkinSelectIndex = ReadSaved(saved::BOSS_SELECT_INDEX); }
void PlayerSave::SaveBossSkinIndex() { PlayerPrefs::SetInt(saved::BOSS_SELECT_INDEX.name, bossSkinSelectIndex); }

// Stores the new count at once, so it survives a restart. While isFirstBossOpen is 0, though, the
// next LoadReadyPhotoTimes puts the count back to 1.
void PlayerSave::IncreaseReadyPhotoTimes() {
    ++readyPhotoTimes;
    SaveReadyPhotoTimes();
}
void PlayerSave::ReDuceReadyPhotoTimes() {
    --readyPhotoTimes;
    SaveReadyPhotoTimes();
}

// ---- properties that re-read the store ---------------------------------------------------
// Other components may read these during their own set-up, before this manager has loaded.

int PlayerSave::PlayerCoinNumber() {
    // Here 0 means either not loaded yet or spent to nothing. An absent key reads as 0, not the
    // table's 10, so the starting coins come only from LoadCoinNumber. The max keeps a stored debt
    // from showing before that load has run.
    if (playerCoinNumber == 0) playerCoinNumber = std::max(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, 0), saved::PLAYER_COIN_NUMBER.lo);
    return playerCoinNumber;
}
// The field is set first because SaveCoinNumber takes no argument and writes whatever the field
// holds. Saving also keeps a balance of 0 steady, since the getter then re-reads the same 0.
void PlayerSave::SetPlayerCoinNumber(int value) {
    playerCoinNumber = value;
    SaveCoinNumber();
}

// LoadLevelIndex leaves no level below 1, so a 0 here means that it has not run yet.
int PlayerSave::CurrentLevelIndex() {
    if (currentLevelIndex == 0) currentLevelIndex = PlayerPrefs::GetInt(saved::LV_INDEX.name, saved::LV_INDEX.fallback);
    return currentLevelIndex;
}
void PlayerSave::SetCurrentLevelIndex(int value) { currentLevelIndex = value; }

// The rate 3 is both the field's initial value and the key's fallback, so it may mean not loaded
// yet. If 3 is the real rate, the re-read just returns it again.
int PlayerSave::BulletNumberPerSecond() {
    if (bulletNumberPerSecond == 3) bulletNumberPerSecond = ReadSaved(saved::BULLET_NUMBER_PER_SECOND);
    return bulletNumberPerSecond;
}
void PlayerSave::SetBulletNumberPerSecond(int value) {
    bulletNumberPerSecond = value;
    SaveFireSpeed();
}

// The price 1 marks a field that may not be loaded, and is also the lowest price the key allows.
// The setter does not save, so the store keeps the old price until SaveSpeedUpCoser or SaveAll
// runs.
int PlayerSave::SpeedUpCoser() {
    if (speedUpCoser == 1) speedUpCoser = ReadSaved(saved::SPEED_UP_COSER);
    return speedUpCoser;
}
void PlayerSave::SetSpeedUpCoser(int value) { speedUpCoser = value; }

int PlayerSave::DamageUpCoser() {
    if (damageUpCoser == 1) damageUpCoser = ReadSaved(saved::DAMAGE_UP_COSER);
    return damageUpCoser;
}
void PlayerSave::SetDamageUpCoser(int value) { damageUpCoser = value; }

// Index 0 is also a real choice, so while it is selected every call reads the store. SetCarIndex
// saves at once, which keeps that re-read equal to the field.
int PlayerSave::CarIndex() {
    if (carIndex == 0) carIndex = ReadSaved(saved::CAR_INDEX);
    return carIndex;
}
void PlayerSave::SetCarIndex(int value) {
    carIndex = value;
    SaveCarIndex();
}

int PlayerSave::BackThemsIndex() {
    if (backThemsIndex == 0) backThemsIndex = ReadSaved(saved::BACK_THEMS_INDEX);
    return backThemsIndex;
}
void PlayerSave::SetBackThemsIndex(int value) {
    backThemsIndex = value;
    SaveBackThemsIndex();
}

// The store decides here: a value put straight into useVebrating without a save is overwritten by
// the next call.
int PlayerSave::UseVebrating() {
    useVebrating = ReadSaved(saved::VEBRATING_STATE);
    return useVebrating;
}
void PlayerSave::SetUseVebrating(int value) {
    useVebrating = value;
    SaveUseVebratingState();
}

// ---- plain properties that save --------------------------------------------------------------

void PlayerSave::SetOnLineCoinGainDegreen(float value) { onLineCoinGainDegreen = value; SaveOnLineCoinGainDeGreen(); }
// Like the other setters in this group, it stores the value as given. The key's range applies only
// when the value is loaded, so a 0.0 set here stays 0.0 for this run and comes back as 0.1 after
// the next load.
void PlayerSave::SetOffLineCoinGainDegreen(float value) { offLineCoinGainDegreen = value; SaveOffLineCoinGainDegreen(); }
void PlayerSave::SetOnLineUpCoser(int value) { onLineUpCoser = value; SaveOnLineCoinGainCoser(); }
void PlayerSave::SetOffLineUpCoser(int value) { offLineUpCoser = value; SaveOffLineUpCoser(); }
void PlayerSave::SetBestScore(int value) { bestScore = value; SaveBestScore(); }
void PlayerSave::SetMultiDiffcult(float value) { multiDiffcult = value; SaveMultiDiffcult(); }
void PlayerSave::SetCurreltLvDieNumber(int value) { curreltLvDieNumber = value; SaveCurrentLvDieNumber(); }
void PlayerSave::SetSoundOn(int value) { soundOn = value; SaveSoundState(); }
// Once this has stored a value, LoadTempHurt returns that one and no longer the figure computed
// from the upgrades.
void PlayerSave::SetLevelTempHurt(float value) { levelTempHurt = value; SaveTempHurt(); }
void PlayerSave::SetCarCost(int value) { carCost = value; SaveCarCost(); }
void PlayerSave::SetTotalLevel(int value) { totalLevel = value; SaveTotalLevelNumber(); }
void PlayerSave::SetStillPlayLevel(int value) { stillPlayLevel = value; SaveStillLevel(); }
void PlayerSave::SetUnLockedThemIndex(int value) { unLockedThemIndex = value; SaveUnLockedThemIndex(); }
void PlayerSave::SetCurrentPanelType(ECurrentShpwPanel_Type value) { currentPanelType = value; SaveCurrentShowPanelType(); }
void PlayerSave::SetCurrentPlayCounter(int value) { currentPlayCounter = value; SaveCurrentPlayCounter(); }
void PlayerSave::SetLanguageSetting(const std::string& value) { languageSetting = value; SaveLanguageSetting(); }
// Any value other than 0 stops LoadReadyPhotoTimes from resetting the photo count to 1.
void PlayerSave::SetIsFirstBossOpen(int value) { isFirstBossOpen = value; SaveBossOpenFirstparams(); }
void PlayerSave::SetReadyPhotoTimes(int value) { readyPhotoTimes = value; SaveReadyPhotoTimes(); }
void PlayerSave::SetIsCheckedBoss(bool value) { isCheckedBoss = value; SaveBossCheckParams(); }
void PlayerSave::SetCheckBossIndex(int value) { checkBossIndex = value; SaveBossCheckIndex(); }
void PlayerSave::SetBossSkinSelectIndex(int value) { bossSkinSelectIndex = value; SaveBossSkinIndex(); }

// ---- derived figures --------------------------------------------------------------------------

float PlayerSave::GetHurtDamagePerSecond() {
    // The rate goes through the re-reading property, but bulletDamage and currentLevelIndex come
    // straight from the fields and must be loaded already. Damage 2.5 at rate 4 gives 10; at level
    // 12 the level wins and the result is 12. The largest saved values, 1.0e6 and 100000, would
    // give 1.0e11, which the cap brings down to 1.0e7, well inside the int range.
    const float perSecond = bulletDamage * static_cast<float>(BulletNumberPerSecond());
    // Stone HP and colour bands are ints made from this; a damaged save must not push them
    // past the int range (no played game comes near the cap).
    return std::min(std::max(perSecond, static_cast<float>(currentLevelIndex)), saved::MAX_HURT_PER_SECOND);
}

} // namespace game
