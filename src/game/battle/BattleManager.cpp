// Set-up, the per-frame dispatch and the states of the battle. All timing counts frames.

#include "game/battle/BattleManager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Report.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/SceneContract.h"
#include "game/battle/RemoteHelper.h"
#include "game/battle/StoneManager.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/BattleFloorController.h"
#include "game/player/BulletManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GamePoorManager.h"
#include "game/progress/RunFigures.h"

namespace game {
namespace {

// The tutorial card codes of levels 1 and 2.
constexpr int One_Start = 0;
constexpr int Two_Start = 1;
// GameGuideState counts these calls through frameCounter, so the card is raised on the first and
// hidden on the 140th unless it is dismissed earlier.
constexpr int GUIDE_CARD_FRAMES = 140;
constexpr int RUN_PANEL_HINT_FRAME = 90;

} // namespace

// Entering a state restarts both frame counters, so each state counts from its own first frame.
// The battle instead starts with the spawn timer at 100, so with a spawn delay of up to 100 frames
// the first stone is due at once. isShowGuideState is not touched here; RestoreGameState clears
// it.
void BattleManager::SetGameState(EGameState value) {
    gameState = value;
    spawnStoneTimer = 0;
    frameCounter = 0;
    if (value == EGameState::GameBattle) spawnStoneTimer = 100;
}

// The map is built on the first call and shared by later ones, since it holds member functions and
// no instance. Renaming a key cuts off whoever sends that name.
const engine::MessageMap& BattleManager::Messages() const {
    // Screens and widgets reach the battle by these names.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"Revival", engine::Op(&BattleManager::Revival)},
        {"ShowOverPage", engine::Op(&BattleManager::ShowOverPage)},
        {"ReStart", engine::Op(&BattleManager::ReStart)},
        {"HidenRunPanel", engine::Op(&BattleManager::HidenRunPanel)},
        {"WinInstitialAdClosed", engine::Op(&BattleManager::WinInstitialAdClosed)},
    });
    return map;
}

void BattleManager::Awake() {
    sounds.Bind(GetGameObject().GetScene());
    if (engine::GameObject* small = smallStonePrefab.Get()) {
        if (auto* circle = small->GetComponent<engine::CircleCollider2D>()) stoneRadius = circle->Radius();
        else engine::Log::Warning("the small stone template has no circle collider; stone radius stays ", stoneRadius);
    } else {
        engine::Log::Warning("no small stone template; stone radius stays ", stoneRadius);
    }
    FindRemoteHelper();
    if (engine::GameObject* line = engine::GameObject::FindWithTag(contract::TAG_BOTTOM_LINE))
        playerBottomLineY = line->GetTransform().Position().y;
    else
        engine::Log::Warning("no object tagged ", contract::TAG_BOTTOM_LINE, "; the bottom line stays at ", playerBottomLineY);
    if (engine::GameObject* floor = engine::GameObject::FindWithTag(contract::TAG_BATTLE_FLOOR))
        battleFloorController = floor->GetComponent<BattleFloorController>();
    stoneManager = GetGameObject().GetComponent<StoneManager>();
    bulletManager = GetGameObject().GetComponent<BulletManager>();
    if (!stoneManager) engine::Log::Warning("no StoneManager beside the BattleManager; stones are neither hit nor updated");
    // Runs after the game manager's contributor ("game" sorts first), which makes the object.
    engine::Report::SetContributor("game.battle", [self = engine::Ref<BattleManager>(this)](nlohmann::json& report) {
        // The Ref is checked when the report is made: with no live battle, report["game"] is not
        // evaluated, so no entry is created here.
        if (const BattleManager* battle = self.Get()) battle->ReportFigures(report["game"]);
    });
}

void BattleManager::ReportFigures(nlohmann::json& game) const {
    // What the scenes this run has left counted, plus this one's.
    const RunFigures* run = RunFigures::Find();
    // Takes a pointer to a RunFigures member and reads that figure, widened to long long, or 0
    // when there is no run object.
    auto before = [run](auto RunFigures::*figure) -> long long { return run ? run->*figure : 0; };
    game["state"] = EGameStateName(gameState);
    game["levelIndex"] = currentLevelIndex;
    game["levelsWon"] = before(&RunFigures::levelsWon) + levelsWon;
    game["levelsLost"] = before(&RunFigures::levelsLost) + levelsLost;
    game["revivals"] = before(&RunFigures::revivals) + revivals;
    game["stonesAlive"] = stoneManager ? static_cast<int>(stoneManager->ALiveStones().size()) : 0;
    game["stonesBroken"] = before(&RunFigures::stonesBroken) + stonesBroken;
    // The weights and the level coins belong to the current attempt, so unlike the totals they get
    // nothing added from earlier scenes.
    game["brokenWeight"] = breakedNumber;
    game["targetWeight"] = currentLevelModel ? currentLevelModel->mTotalExp : 0;
    game["score"] = before(&RunFigures::score) + score;
    game["levelCoins"] = lvCoin;
}

// Hands this scene's counts to the run. ReportFigures adds the run's figures to the live ones, so
// handing them over any earlier would count them twice while this object still reports.
void BattleManager::OnDestroy() {
    RunFigures* run = RunFigures::Find();
    if (!run) return;
    run->levelsWon += levelsWon;
    run->levelsLost += levelsLost;
    run->revivals += revivals;
    run->stonesBroken += stonesBroken;
    run->score += score;
}

void BattleManager::Start() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag(contract::TAG_PLAYER))
        playerController = player->GetComponent<PlayerController>();
    // Second chance for what Awake did not find; a reference already set is kept.
    if (!bulletManager) bulletManager = GetGameObject().GetComponent<BulletManager>();
    if (!battleFloorController)
        if (engine::GameObject* floor = engine::GameObject::FindWithTag(contract::TAG_BATTLE_FLOOR))
            battleFloorController = floor->GetComponent<BattleFloorController>();
    if (GamePoorManager* manager = GamePoorManager::_instance.Get()) manager->InitPool();
    CaculateLineHeights();
    GetRemoteConfig();
    InitParams();
    CaculateLevelData();
    FlushUI();
    if (currentLevelModel) currentLevelModel->FlushData(breakedNumber);
    if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get()) {
        host->mInstitialAdCloseEvent.Add(this, [this](const std::string& msg) { WinInstitialAdClosed(msg); });
    }
}

// Rereads the values of an attempt from the game manager. It runs at Start, when the menu is left
// and on each RestoreGameState, so it must stand being repeated. Without a manager the hurt is 1
// and the level index and best score keep their values.
void BattleManager::InitParams() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    hurtValue = manager ? manager->GetHurtDamagePerSecond() : 1.0f;
    if (manager) {
        // After a death the attempt reuses the hurt stored by an earlier call; otherwise the fresh
        // hurt is stored for such a retry.
        if (manager->isDied) hurtValue = manager->levelTempHurt;
        else manager->SetLevelTempHurt(hurtValue);
    }
    // Truncated toward zero; a negative or huge hurt takes the nearest end of the list.
    const float slot = hurtValue / 5.0f;
    // A hurt of 12 gives slot 2.4 and index 2; a hurt of 4.9 gives index 0. The cap comes before
    // the cast because converting a float too large for int is undefined.
    const int index = slot > 1.0e9f ? 1000000000 : static_cast<int>(slot);
    coinDegreem = TuningEntry(coinGainDegreenList, index, "coinGainDegreenList", 1.0f, tuningWarnings_);
    willMultiSpeed = false;
    currentLevelIndex = manager ? manager->CurrentLevelIndex() : currentLevelIndex;
    bestScore = manager ? manager->bestScore : bestScore;
    FlushUI();
    screenEvents.backSkin.Raise(manager ? manager->BackThemsIndex() : 0);
    if (manager) manager->CheckChangeLevelStoneSkin();
}

void BattleManager::FlushUI() {
    screenEvents.levelIndex.Raise(currentLevelIndex);
    screenEvents.expProgress.Raise(0.0f);
}

// Clears what one attempt has gathered and reloads the level. It writes gameState directly, so
// frameCounter keeps its value; EnterBattle follows with SetGameState, which resets it.
void BattleManager::RestoreGameState() {
    CaculateLevelData();
    InitParams();
    FlushUI();
    // isShowGuideState serves both the card before the battle and the upgrade tutorial after it.
    // Without this reset, a card shown at level 1 would make GameGuideEndState believe its
    // tutorial had been raised already.
    isWined = isLosed = isInShowStiState = isShowGuideState = false;
    lvCoin = breakedNumber = mapReadIndex = revivalTime = 0;
    spawnStoneTimer = 100;
    const int level = SavedLevelIndex();
    // Levels 10 to 15 get 3, all others 2: level 9 gives 2, level 12 gives 3, level 16 gives 2.
    // GameBattleState releases the next map stone while the weight on the field is below this.
    lowMapStonesMiniment = level < 10 ? 2 : level <= 15 ? 3 : 2;
    gameState = EGameState::GamePre;
    if (bulletManager) bulletManager->CaculateBulletList();
    if (stoneManager) stoneManager->ClearAll();
    if (currentLevelModel) currentLevelModel->FlushData(breakedNumber);
    if (playerController) playerController->ReStorePlayerState();
    screenEvents.headerShown.Raise();
}

// Without a player controller the three pointer queries answer false, so the states that wait for
// a gesture stay where they are.
bool BattleManager::PointerDraging() const { return playerController && playerController->isDraging(); }
bool BattleManager::PointerClickDown() const { return playerController && playerController->isClickDown(); }
bool BattleManager::PointerClickUp() const { return playerController && playerController->isClickUp(); }

// Stones are updated first and in every state, even when the battle is paused or over. The switch
// then runs one handler, and a state that handler sets is acted on in the next frame.
// CollectBossIcon and BossGuide thus last one frame each on the way to PlayInsti, while Delay and
// GameLose wait for a change from outside this switch.
void BattleManager::Update() {
    if (stoneManager) stoneManager->OnUpdate();
    switch (gameState) {
    case EGameState::BossEndToStart:
        if (PointerClickUp()) SetGameState(EGameState::GameStart);
        break;
    case EGameState::GameStart:
        if (PointerDraging()) GameStartState();
        break;
    case EGameState::GameGuideStart: GameGuideState(); break;
    case EGameState::GamePre: GamePreState(); break;
    case EGameState::GameBattle:
        // Once the attempt is won or lost, spawning and the win check stop even if the state is
        // still GameBattle.
        if (!isWined && !isLosed) GameBattleState();
        break;
    case EGameState::GameWin: GameWinState(); break;
    case EGameState::GameGuideEnd: GameGuideEndState(); break;
    case EGameState::CollectBossIcon: SetGameState(EGameState::BossGuide); break;
    case EGameState::BossGuide: SetGameState(EGameState::PlayInsti); break;
    case EGameState::PlayInsti: PlayStiState(); break;
    case EGameState::ReGame: ReGameState(); break;
    case EGameState::GamePause: engine::Physics2D::SetAutoSimulation(true); break;
    case EGameState::Delay:
    case EGameState::GameLose:
        break;
    }
}

// Clears the menu away and prepares the attempt on the first drag. It always leads to
// GameGuideStart, which passes levels without a card on to GamePre.
void BattleManager::GameStartState() {
    screenEvents.runPanelOut.Raise();
    screenEvents.winPanelHidden.Raise();
    if (battleFloorController) battleFloorController->MoveDown();
    screenEvents.upgradePanelOut.Raise();
    screenEvents.menuHeaderOut.Raise();
    screenEvents.headerShown.Raise();
    InitParams();
    if (bulletManager) bulletManager->CaculateBulletList();
    if (playerController) playerController->ReStorePlayerState();
    SetGameState(EGameState::GameGuideStart);
}

void BattleManager::GameGuideState() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    const bool boss = manager && manager->currentLevelType == ELevelType::Boss;
    // Level 1 shows card code 0 and level 2 code 1; level 3, or a boss level, goes on without a
    // card.
    if (boss || (currentLevelIndex != 1 && currentLevelIndex != 2)) {
        SetGameState(EGameState::GamePre);
        return;
    }
    const int code = currentLevelIndex == 1 ? One_Start : Two_Start;
    // This handler runs every frame, so the flag makes sure the card is raised once.
    if (!isShowGuideState) {
        isShowGuideState = true;
        screenEvents.guideCardShown.Raise(code);
    }
    if (++frameCounter >= GUIDE_CARD_FRAMES) {
        screenEvents.guideCardHidden.Raise(code);
        SetGameState(EGameState::GamePre);
    }
}

void BattleManager::GamePreState() {
    // From the 90th frame on the event is raised again each frame until the state changes, so
    // listeners must accept repeats.
    if (++frameCounter >= RUN_PANEL_HINT_FRAME) screenEvents.runPanelIn.Raise();
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    const ELevelType type = manager ? manager->currentLevelType : ELevelType::Normal;
    // Boss levels do not wait for a drag: they enter the battle on the first call, long before the
    // hint is due.
    if (PointerDraging() || type == ELevelType::Boss || type == ELevelType::BossAndBrask) EnterBattle();
}

void BattleManager::EnterBattle() {
    // Must come before SetGameState below, because it puts the state back to GamePre.
    RestoreGameState();
    ShowBossWarningSpinAnim();
    screenEvents.runPanelOut.Raise();
    SetGameState(EGameState::GameBattle);
}

void BattleManager::OnGuideCardDismissed() {
    // Only while the card is up or the level waits for its drag: a card still sliding away
    // when the battle has begun must not start the level over.
    if (gameState != EGameState::GameGuideStart && gameState != EGameState::GamePre) return;
    // Starts the battle at once, skipping the rest of the card's frames and the drag that GamePre
    // waits for.
    EnterBattle();
}

// Feeds stones from three sources in order of priority: the extra stones, then the level's map
// queue, and the generated sequence once that queue is empty. The timer is set to 0 on a spawn and
// raised at the end of the same call, so with a delay of 50 the next stone is due 50 frames later.
void BattleManager::GameBattleState() {
    LevelModel* model = currentLevelModel.get();
    if (!model) return;
    if (!extraStones.empty()) {
        if (spawnStoneTimer >= spawnStoneDelayFrame) {
            // Extra stones wait for the delay alone; the weight already on the field does not hold
            // them back.
            const EStoneSizeType size = extraStones.front();
            extraStones.pop_front();
            SpawnStone(size);
            // stoneNumber sums weights, not stones, so one large stone can hold back several
            // spawns.
            stoneNumber += StoneWeight(static_cast<int>(size));
            spawnStoneTimer = 0;
        }
    } else if (lowMapStones.empty()) {
        if (stoneNumber >= model->MinExpBall()) {
            // Holds the timer at the full delay while the field is heavy enough, so a new stone
            // comes without a wait once the weight drops below MinExpBall.
            spawnStoneTimer = spawnStoneDelayFrame;
        } else if (spawnStoneTimer >= spawnStoneDelayFrame) {
            GoSpawnSequece();
            spawnStoneTimer = 0;
        }
    } else if (stoneNumber < lowMapStonesMiniment && spawnStoneTimer >= spawnStoneDelayFrame) {
        const EStoneSizeType size = lowMapStones.front();
        lowMapStones.pop_front();
        SpawnStone(size);
        stoneNumber += StoneWeight(static_cast<int>(size));
        spawnStoneTimer = 0;
    }
    const float total = static_cast<float>(model->mTotalExp);
    // Both sides are floats to keep the fraction: 30 broken of 120 raises 0.25.
    screenEvents.expProgress.Raise(static_cast<float>(breakedNumber) / total);
    if (breakedNumber >= model->mTotalExp) Win();
    ++spawnStoneTimer;
}

void BattleManager::GameWinState() {
    if (!PointerClickUp()) return;
    // The unlock check is skipped when this level has already unlocked a theme. When it runs and
    // returns true, the state stays GameWin and a later release asks again.
    if (theLvUnLockedThem || !CheckUnLockThemMap()) SetGameState(EGameState::GameGuideEnd);
}

void BattleManager::GameGuideEndState() {
    const bool boss = currentLevelModel && currentLevelModel->LevelType() == ELevelType::Boss;
    if (boss || (currentLevelIndex != 1 && currentLevelIndex != 2)) {
        SetGameState(EGameState::CollectBossIcon);
        return;
    }
    // The tutorial was raised in an earlier frame; the state now waits for it to move the battle
    // on.
    if (isShowGuideState) return;
    UpgradeGuideRequest request{.level = currentLevelIndex};
    // Listeners answer by setting request.shown, which is read right after the raise, so they must
    // do so during the call.
    screenEvents.upgradeGuide.Raise(request);
    isShowGuideState = true;
    // The tutorial moves the state on when it is used; a scene without it must not stall here.
    if (!request.shown) SetGameState(EGameState::CollectBossIcon);
}

// The drag after a win starts the next level directly, also when no level model is loaded. After a
// boss level it brings the menu back instead: BossEndToStart waits for a release, then GameStart
// for a new drag.
void BattleManager::ReGameState() {
    if (!PointerDraging()) return;
    if (!currentLevelModel || currentLevelModel->LevelType() != ELevelType::Boss) {
        NormalReGame();
        return;
    }
    screenEvents.winPanelHidden.Raise();
    screenEvents.runPanelIn.Raise();
    screenEvents.menuHeaderIn.Raise();
    SetGameState(EGameState::BossEndToStart);
}

} // namespace game
