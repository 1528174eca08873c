#pragma once
// The game's global manager: the player's saved progress, the economy, offline earnings,
// full-screen advertisement pacing and pause. One lives in every game scene; everything
// else reaches it through GamePoorManager::_instance.
//
// Fields are public because the battle flow and the screens read and write them directly;
// the properties (X() / SetX()) add the re-reads and saves described next to them.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/SceneContract.h"
#include "game/progress/GameTypes.h"
#include "engine/core/Event.h"
#include "game/progress/SavedKeys.h"

namespace engine { class GameObject; class ObjectPool; class Transform; }

namespace game {

class Bullet;
enum class ECoinType : std::int32_t;
enum class EStoneType : std::int32_t;
struct UpgradeKindDef;

class GamePoorManager : public engine::Cloneable<GamePoorManager, engine::Behaviour> {
public:
    // ---- class-wide --------------------------------------------------------------------
    /// The live manager; reads as none once its object is destroyed.
    inline static engine::Ref<GamePoorManager> _instance;

    static constexpr float SCREEN_SAFE_WIDTH = 750.0f;
    static constexpr float SCREEN_SAFE_HEIGHT = 1334.0f;
    static constexpr float PARAMS_UNIT = 0.01f;
    static constexpr float PARAMS_HALF = 0.5f;
    static constexpr int USE_VIBRATE = -2;

    static constexpr const char* TAG_PLAYER = contract::TAG_PLAYER;
    static constexpr const char* TAG_BULLET = contract::TAG_BULLET;
    static constexpr const char* TAG_STONE = contract::TAG_STONE;
    static constexpr const char* TAG_BOTTOM_BORD = contract::TAG_BOTTOM_BORD;
    static constexpr const char* TAG_BOTTOM_LINE = contract::TAG_BOTTOM_LINE;
    static constexpr const char* TAG_GAME_CONTROLLER = contract::TAG_GAME_CONTROLLER;
    static constexpr const char* TAG_COIN = contract::TAG_COIN;
    static constexpr const char* TAG_BATTLE_CONTROLLER = contract::TAG_BATTLE_CONTROLLER;
    static constexpr const char* TAG_BATTLE_FLOOR = contract::TAG_BATTLE_FLOOR;
    static constexpr const char* TAG_GUIDE_MANAGER = contract::TAG_GUIDE_MANAGER;
    static constexpr const char* Warning_Anim_Name = "animation";

    /// Widget paths of the two panels the manager talks to.
    static constexpr const char* COIN_PANEL_PATH = contract::COIN_PANEL_PATH;
    static constexpr const char* OFFLINE_PANEL_PATH = contract::OFFLINE_PANEL_PATH;
    /// Name of the sound player's object; the manager reaches it by named operations
    /// ("PlayNormalSound", "StopBgSound", "PlayBgSound") so it works with or without one.
    static constexpr const char* AUDIO_MANAGER_NAME = contract::AUDIO_MANAGER_NAME;

    static constexpr int CAR_COUNT = saved::CAR.count;
    static constexpr int THEME_COUNT = saved::THEM.count;
    static constexpr int WIN_OR_DIE_LENGTH = 20;

    /// Written by the car's running animation, read by the car controller.
    inline static bool isMovingLeft = false;

    /// The short label of a coin count, price or HP: "999", "1.5K", "99K", "12M", "2.1B".
    static std::string GetNumberToString(int number);
    /// Now in the stored clock form: whole seconds since 0001-01-01 00:00, local time.
    static std::int64_t NowSeconds();

    // ---- persistent values (their key in the store; see LoadAll) ------------------------------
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
    std::array<int, WIN_OR_DIE_LENGTH> winOrDieData{}; // saved::DIE_OR_WIN_DATA
    int currentPlayCounter = 0;       // saved::CURRENT_PLAY_COUNT
    std::string languageSetting;      // saved::LANGUAGE
    float levelTempHurt = 0.0f;       // saved::LEVEL_TEMP_HURT
    float multiDiffcult = 1.1f;       // saved::MULTI_DIFFCULT
    int isFirstBossOpen = 0;          // saved::FIRST_BOSS_OPEN
    int readyPhotoTimes = 0;          // saved::READY_PHOTO_TIMES
    bool isCheckedBoss = false;       // saved::CHECK_STATE (1 / 0)
    int checkBossIndex = 0;           // saved::CHECK_BOSS_INDEX
    int bossSkinSelectIndex = 0;      // saved::BOSS_SELECT_INDEX

    // ---- in-memory state -----------------------------------------------------------------
    int gameFrame = 45;
    bool isDied = false;
    ELevelType currentLevelType = ELevelType::Normal;
    std::shared_ptr<engine::Texture> currentSelectedBossTexure;
    EComboType eComboType = EComboType::Combo_One;
    float gapTime = 0.0f;
    int gapCounter = 3;
    int fireSpeedAddParams = 5;
    int bossHpMulti = 3;
    float reduceDiffcultyHpParam = 1.0f;
    float reduceDiffcultyExpMin = 1.0f;
    float reduceDiffcultyExpMax = 1.0f;
    int durationMinutes = 0;
    bool isShowedOffinePanel = false;

    /// The upgrade buttons join this with their refresh; the manager never raises it.
    engine::Event<> UpdateCoinEvent;
    /// Raised by the photo loader when a new photo is stored; the boss panel joins it.
    engine::Event<> updateDelegate;

    // ---- lifecycle -------------------------------------------------------------------------
    void Awake() override;  // becomes the instance, frame target, LoadAll
    void Start() override;  // offline check, once every object of the scene is set up
    void Update() override;     // keeps the offline reference time at "now" while the game runs
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;  // hands the scene's report counts to the run's
    const engine::MessageMap& Messages() const override;

    // ---- loading and saving as a whole ---------------------------------------------------
    void LoadAll();
    void SaveAll();
    void PreLoad();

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
    void LoadTime();                  void SaveTime();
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

    // ---- properties: plain, in memory only ----------------------------------------------
    bool IsDie() const { return isDied; }                                   void SetIsDie(bool value) { isDied = value; }
    ELevelType CurrentLevelType() const { return currentLevelType; }        void SetCurrentLevelType(ELevelType value) { currentLevelType = value; }
    const std::shared_ptr<engine::Texture>& CurrentSelectedBossTexure() const { return currentSelectedBossTexure; }
    void SetCurrentSelectedBossTexure(std::shared_ptr<engine::Texture> value) { currentSelectedBossTexure = std::move(value); }
    EComboType GetEComboType() const { return eComboType; }                 void SetEComboType(EComboType value) { eComboType = value; }
    float GapTime() const { return gapTime; }                               void SetGapTime(float value) { gapTime = value; }
    int GapCounter() const { return gapCounter; }                           void SetGapCounter(int value) { gapCounter = value; }
    int FireSpeedAddParams() const { return fireSpeedAddParams; }           void SetFireSpeedAddParams(int value) { fireSpeedAddParams = value; }
    int BossHpMulti() const { return bossHpMulti; }                         void SetBossHpMulti(int value) { bossHpMulti = value; }
    float ReduceDiffcultyHpParam() const { return reduceDiffcultyHpParam; }
    float ReduceDiffcultyExpMin() const { return reduceDiffcultyExpMin; }
    float ReduceDiffcultyExpMax() const { return reduceDiffcultyExpMax; }
    int DurationMinutes() const { return durationMinutes; }

    // ---- coins and upgrades ------------------------------------------------------------------
    void AddCoin(int coinNumber);
    void ReduceCoin(int Coin);
    bool CouldPay(int coinCoser) const;
    void SpeedUp(bool needCoser);
    void DamageUp(bool needCoser);
    void OnLineCoinGainUp(bool needCoser);
    void OffLineCoinGainUp(bool needCoser);
    /// One step of the upgrade kind `kind` (game/progress/UpgradeKinds.h): what the four
    /// named steps above do, each as its row tells.
    void Upgrade(const UpgradeKindDef& kind, bool needCoser);
    void GuideSpeedUp();
    void GuideDamageUp();
    bool CanShowAdUpgradebtn();
    void InCreaseStillLevel();
    void ClearStillLevel();

    // ---- difficulty bookkeeping ----------------------------------------------------------------
    void CheckMultiDiffcult();
    void ClearMultiDiffcult();
    void MultiReduceDiffculty(float hpParams, float expMin, float expMax);
    void ClearReduceDiffcultyParams();
    void ChangeWinOrDiePointerData(bool isWin);
    int GetWinOrDiePointer() const;
    float GetHurtDamagePerSecond();

    // ---- level counters and collections -----------------------------------------------------
    void AddTotalLevel();
    void AddLvIndex();
    int GetCarNumber() const;
    int GetThemNumber() const;

    // ---- offline earnings, advertisement pacing, pause -------------------------------------------
    void CheckShowOffline();
    bool CanShowInstitialAd();
    void ResetPlayInstitialAdTime();
    void ClearCurrentPlayCounter();
    void PauseGame();
    void CancelPauseGame();
    void SetGameFrameTarget(int targetFrame);

    /// Writes the offline reference time (saved::QUIT_TIME) so that the time since it is only
    /// the time away not yet paid: time the game runs is not time away.
    void StampOfflineReference();
    /// The coins the offline panel offers for `minutes` away at gain `gain` (0 below 20 minutes).
    static int OfflineCoinsFor(int minutes, float gain);

    // ---- templates and pools (GamePoorManagerPools.cpp) ------------------------------------------
    // Templates are assigned by the scene builders; the effect pools live in the scene under
    // the names below and are looked up by InitPool.
    engine::Ref<engine::GameObject> _bulletPrefab;
    engine::Ref<engine::GameObject> _stoneHugePrefab, _stoneLargePrefab, _stoneCenterPrefab, _stoneSmallPrefab;
    engine::Ref<engine::GameObject> _bossStoneHugePrefab, _bossStoneLargePrefab, _bossStoneCenterPrefab, _bossStoneSmallPrefab;
    engine::Ref<engine::GameObject> _hitEffectPrefab, _explodeEffectPrefab, _moneyPrefab, _dustPrefab;
    engine::Ref<engine::GameObject> _shadowPrefab, _firePrefab, _matchEffectPrefab;
    engine::Ref<engine::GameObject> _coinAPrefab, _coinBPrefab, _coinCPrefab, _coinDPrefab, _coinEPrefab;
    engine::Ref<engine::GameObject> _galleryItemPrefab;

    std::string hitEffectPoolName = "HitEffectPool";
    std::string explodeEffectPoolName = "ExplodeEffectPool";
    std::string moneyEffectPoolName = "MoneyEffectPool";
    std::string dustEffectPoolName = "DustEffectPool";
    std::string shadowEffectPoolName = "ShadwEffectPool";
    std::string fireEffectPoolName = "FireEffectPool";
    engine::Ref<engine::ObjectPool> hitEffectPool, explodeEffectPool, moneyEffectPool;
    engine::Ref<engine::ObjectPool> dustEffectPool, shadowEffectPool, fireEffectPool;

    /// Oldest first; they grow whenever a getter finds them empty and never shrink.
    std::deque<engine::GameObject*> matchFirePoor;
    std::deque<engine::GameObject*> coinA_Poor, coinB_Poor, coinC_Poor, coinD_Poor, coinE_Poor;

    void InitPool();
    engine::Transform* GetHitEffectFromPoor();
    engine::Transform* GetExplodeEffectFromPoor();
    engine::Transform* GetMoneyEffect();
    engine::Transform* GetDustEffect();
    engine::Transform* GetShadowEffect();
    engine::Transform* GetFireEffect();
    void SaveHitEffectParticle(engine::Transform& effect);
    void SaveExplodeEffectParticle(engine::Transform& effect);
    void SaveMoneyEffect(engine::Transform& effect);
    void SaveDustEffect(engine::Transform& effect);
    void SaveShadowFeect(engine::Transform& effect);
    void SaveFireEffect(engine::Transform& effect);
    engine::Transform* GetMatchEffectFromPoor();
    void SaveMatchEffectParticle(engine::Transform& effect);
    engine::GameObject* GetCoinPrefabFromPoor(ECoinType eCoinType);
    void SaveCoinToPoor(engine::GameObject& coinToSave);
    void ClearAllCoins();
    void SaveBullet(Bullet& bulletToSave);
    void RecycleAllBullets();
    EStoneType GetStoneType() const;
    void CheckChangeLevelStoneSkin();
    engine::Routine LoadImage(std::string imageName);
    /// One step of a straight move along one axis; true on the step that reaches the target.
    static bool MoveTo(engine::GameObject& object, engine::Vec2 target, float speed, bool isVertical);
    /// The point at `length` from `center` on the line through `pos` and `center`.
    static engine::Vec2 CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length, bool isPositive);
    static engine::Vec2 CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length);

    /// Objects the pools and queues have made so far, by pool (exit report and tests).
    std::vector<std::pair<std::string, int>> PoolSizes() const;
    /// Coins taken from the queues so far (exit report).
    long long coinsDropped = 0;

private:
    std::deque<engine::GameObject*>* CoinQueue(ECoinType type);
    engine::GameObject* CoinTemplate(ECoinType type) const;
    engine::Transform* SpawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name);
    void DespawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name, engine::Transform& effect);
    int matchEffectsMade_ = 0;
    // Seconds away that no reward has paid for yet: the stored reference time stays this far behind now.
    std::int64_t unpaidAwaySeconds_ = 0;
    float stampTimer_ = 0.0f;
    bool inBackground_ = false;
    int coinsMade_[5] = {0, 0, 0, 0, 0};

    void NotifyCoinPanel();
    void SendToAudio(const char* operation, const char* clip);
    void PlayUpgradeSound();
    void SaveReduceDiffcultyParams();
    static int GrowPrice(int price, int stepBelow24);

    engine::Ref<engine::GameObject> coinPanelContro;
    engine::Ref<engine::GameObject> offLineCoinShowPanel;
};

} // namespace game
