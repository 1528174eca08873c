#pragma once
// The player's saved progress: every value the preference store keeps for the game, with
// one load and one save per key. The game manager holds the one copy (it inherits this);
// a component that only reads or writes saved values includes this header and reaches them
// through PlayerSave::Live().
//
// Fields are public because the battle flow and the screens read and write them directly;
// the properties (X() / SetX()) add the re-reads and saves described next to them.

#include <array>
#include <string>
#include <vector>

#include "game/progress/GameConstants.h"
#include "game/progress/GameTypes.h"

namespace game {

struct PlayerSave {
    /// The live manager's saved values; nullptr once its object is destroyed.
    static PlayerSave* Live();

    // ---- persistent values (their key in the store; see GamePoorManager::LoadAll) ----------
    int playerCoinNumber = 0;         // saved::PLAYER_COIN_NUMBER
    int bestScore = 0;                // saved::BEST_SCORE
    int currentLevelIndex = 0;        // saved::LV_INDEX
    int bulletNumberPerSecond = 3;    // saved::BULLET_NUMBER_PER_SECOND
    float bulletDamage = 1.0f;        // saved::BULLET_DAMAGE
    int speedUpCoser = 1;             // saved::SPEED_UP_COSER
    int damageUpCoser = 1;            // saved::DAMAGE_UP_COSER
    int onLineUpCoser = 1;            // saved::ON_LINE_UP_COSER
    int offLineUpCoser = 1;           // saved::OFF_LINE_UP_COSER
    int curreltLvDieNumber = 0;       // saved::CURRENT_LV_DIE_NUMNER
    int soundOn = 1;                  // saved::SOUND_ON
    int useVebrating = 1;             // saved::VEBRATING_STATE
    float onLineCoinGainDegreen = 1.0f;  // saved::ON_LINE_COIN_GAIN_DE_GREEN
    float offLineCoinGainDegreen = 1.0f; // saved::OFF_LINE_COIN_GAIN_DE_GREEN
    int carIndex = 0;                 // saved::CAR_INDEX
    int backThemsIndex = 0;           // saved::BACK_THEMS_INDEX
    std::vector<int> carPool;         // saved::CAR, one per car
    std::vector<int> themsPool;       // saved::THEM, one per theme
    int carCost = 0;                  // saved::CAR_COST
    int totalLevel = 1;               // saved::TOTAL_LEVEL_NUMBER
    int stillPlayLevel = 0;           // saved::STILL_LEVEL
    int unLockedThemIndex = 1;        // saved::UN_LOCAKED_THEM_INDEX
    ECurrentShpwPanel_Type currentPanelType = static_cast<ECurrentShpwPanel_Type>(0); // saved::CURRENT_PANEL_TYPE
    std::array<int, GameConstants::WIN_OR_DIE_LENGTH> winOrDieData{}; // saved::DIE_OR_WIN_DATA
    int currentPlayCounter = 0;       // saved::CURRENT_PLAY_COUNT
    std::string languageSetting;      // saved::LANGUAGE
    float levelTempHurt = 0.0f;       // saved::LEVEL_TEMP_HURT
    float multiDiffcult = 1.1f;       // saved::MULTI_DIFFCULT
    int isFirstBossOpen = 0;          // saved::FIRST_BOSS_OPEN
    int readyPhotoTimes = 0;          // saved::READY_PHOTO_TIMES
    bool isCheckedBoss = false;       // saved::CHECK_STATE (1 / 0)
    int checkBossIndex = 0;           // saved::CHECK_BOSS_INDEX
    int bossSkinSelectIndex = 0;      // saved::BOSS_SELECT_INDEX

    /// Writes back the values play changes (the others are written where they change).
    void SaveAll();

    // ---- one load and one save per key ------------------------------------------------------
    void LoadCoinNumber();            void SaveCoinNumber();
    void LoadBestScore();             void SaveBestScore();
    void LoadLevelIndex();            void SaveLevelIndex();
    void LoadFireSpeed();             void SaveFireSpeed();
    void LoadBulletDamage();          void SaveBulletDamage();
    void LoadSpeedUpCoser();          void SaveSpeedUpCoser();
    void LoadDamageUpCoser();         void SaveDamageUpCoser();
    void LoadOnLineCoinGainCoser();   void SaveOnLineCoinGainCoser();
    void LoadOffLineUpCoser();        void SaveOffLineUpCoser();
    void LoadCurrentLvDieNumber();    void SaveCurrentLvDieNumber();
    void LoadSoundState();            void SaveSoundState();
    void LoadUseVebratingState();     void SaveUseVebratingState();
    void LoadOnLineCoinGainDegreen(); void SaveOnLineCoinGainDeGreen();
    void LoadOffLineCoinGainDegreen(); void SaveOffLineCoinGainDegreen();
    void LoadCarIndex();              void SaveCarIndex();
    void LoadBackThemsIndex();        void SaveBackThemsIndex();
    void LoadCarAndThemsPool();
    void SaveCarUnLock(int index);    void SaveThemsUnLock(int index);
    void LoadCarCost();               void SaveCarCost();
    void LoadTotalLevelNumber();      void SaveTotalLevelNumber();
    void LoadStillLevel();            void SaveStillLevel();
    void LoadUnLockedThemIndex();     void SaveUnLockedThemIndex();
    void LoadCurrentShowPanelType();  void SaveCurrentShowPanelType();
    void LoadWinOrDieData();          void SaveWinOrDieData();
    void LoadCurrentPlayCounter();    void SaveCurrentPlayCounter();
    void LoadLanguageSetting();       void SaveLanguageSetting();
    void LoadTempHurt();              void SaveTempHurt();
    void LoadMultiDiffcult();         void SaveMultiDiffcult();
    void LoadBossOpenFirstparams();   void SaveBossOpenFirstparams();
    void LoadReadyPhotoTimes();       void SaveReadyPhotoTimes();
    void LoadBossCheckParams();       void SaveBossCheckParams();
    void LoadBossCheckIndex();        void SaveBossCheckIndex();
    void LoadBossSkinIndex();         void SaveBossSkinIndex();

    void IncreaseReadyPhotoTimes();
    void ReDuceReadyPhotoTimes();

    /// The hurt per second the saved fire rate and damage give, at least the level index
    /// (the default of the fixed level hurt, hence here with the values it reads).
    float GetHurtDamagePerSecond();

    // ---- properties: reads that re-read the store first -----------------------------------
    int PlayerCoinNumber();           void SetPlayerCoinNumber(int value);      // re-read at 0; saves
    int CurrentLevelIndex();          void SetCurrentLevelIndex(int value);     // re-read at 0; field only
    int BulletNumberPerSecond();      void SetBulletNumberPerSecond(int value); // re-read at 3; saves
    int SpeedUpCoser();               void SetSpeedUpCoser(int value);          // re-read at 1; field only
    int DamageUpCoser();              void SetDamageUpCoser(int value);         // re-read at 1; field only
    int CarIndex();                   void SetCarIndex(int value);              // re-read at 0; saves
    int BackThemsIndex();             void SetBackThemsIndex(int value);        // re-read at 0; saves
    int UseVebrating();               void SetUseVebrating(int value);          // always re-read; saves

    // ---- properties: plain reads, writes that save ----------------------------------------
    float OnLineCoinGainDegreen() const { return onLineCoinGainDegreen; }   void SetOnLineCoinGainDegreen(float value);
    float OffLineCoinGainDegreen() const { return offLineCoinGainDegreen; } void SetOffLineCoinGainDegreen(float value);
    int OnLineUpCoser() const { return onLineUpCoser; }                     void SetOnLineUpCoser(int value);
    int OffLineUpCoser() const { return offLineUpCoser; }                   void SetOffLineUpCoser(int value);
    int BestScore() const { return bestScore; }                             void SetBestScore(int value);
    float MultiDiffcult() const { return multiDiffcult; }                   void SetMultiDiffcult(float value);
    int CurreltLvDieNumber() const { return curreltLvDieNumber; }           void SetCurreltLvDieNumber(int value);
    int SoundOn() const { return soundOn; }                                 void SetSoundOn(int value);
    float LevelTempHurt() const { return levelTempHurt; }                   void SetLevelTempHurt(float value);
    int CarCost() const { return carCost; }                                 void SetCarCost(int value);
    int TotalLevel() const { return totalLevel; }                           void SetTotalLevel(int value);
    int StillPlayLevel() const { return stillPlayLevel; }                   void SetStillPlayLevel(int value);
    int UnLockedThemIndex() const { return unLockedThemIndex; }             void SetUnLockedThemIndex(int value);
    ECurrentShpwPanel_Type CurrentPanelType() const { return currentPanelType; } void SetCurrentPanelType(ECurrentShpwPanel_Type value);
    int CurrentPlayCounter() const { return currentPlayCounter; }           void SetCurrentPlayCounter(int value);
    const std::string& LanguageSetting() const { return languageSetting; }  void SetLanguageSetting(const std::string& value);
    int IsFirstBossOpen() const { return isFirstBossOpen; }                 void SetIsFirstBossOpen(int value);
    int ReadyPhotoTimes() const { return readyPhotoTimes; }                 void SetReadyPhotoTimes(int value);
    bool IsCheckedBoss() const { return isCheckedBoss; }                    void SetIsCheckedBoss(bool value);
    int CheckBossIndex() const { return checkBossIndex; }                   void SetCheckBossIndex(int value);
    int BossSkinSelectIndex() const { return bossSkinSelectIndex; }         void SetBossSkinSelectIndex(int value);
};

} // namespace game
