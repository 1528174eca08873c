// The coin queues and the return of bullets.

#include "game/player/CoinPools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/player/Coin.h"
#include "game/progress/EffectPools.h"
#include "game/progress/RunFigures.h"

namespace game {
namespace {

// Where a freshly made coin waits until its stone places it: off screen.
constexpr engine::Vec3 OFF_SCREEN_COIN{-100.0f, -100.0f, 0.0f};

} // namespace

// Looked up afresh on each call, so callers must handle null; Coin::RecycleThis then just
// deactivates its coin.
CoinPools* CoinPools::Live() {
    engine::GameObject* manager = EffectPools::LiveObject();
    return manager ? manager->GetComponent<CoinPools>() : nullptr;
}

void CoinPools::OnDestroy() {
    // Added, not assigned, so the counts of several scenes sum up in the run's figures.
    if (RunFigures* run = RunFigures::Find()) run->coinsDropped += coinsDropped;
}

// ---- coins -----------------------------------------------------------------------------------

std::deque<engine::GameObject*>* CoinPools::CoinQueue(ECoinType type) {
    switch (type) {
    case ECoinType::E_CoinType_A: return &coinA_Poor;
    case ECoinType::E_CoinType_B: return &coinB_Poor;
    case ECoinType::E_CoinType_C: return &coinC_Poor;
    case ECoinType::E_CoinType_D: return &coinD_Poor;
    case ECoinType::E_CoinType_E: return &coinE_Poor;
    }
    // Reached by a value outside A to E, which a cast can produce. GetCoinPrefabFromPoor logs it,
    // SaveCoinToPoor leaves such a coin unqueued.
    return nullptr;
}

engine::GameObject* CoinPools::CoinTemplate(ECoinType type) const {
    switch (type) {
    case ECoinType::E_CoinType_A: return _coinAPrefab.Get();
    case ECoinType::E_CoinType_B: return _coinBPrefab.Get();
    case ECoinType::E_CoinType_C: return _coinCPrefab.Get();
    case ECoinType::E_CoinType_D: return _coinDPrefab.Get();
    case ECoinType::E_CoinType_E: return _coinEPrefab.Get();
    }
    return nullptr;
}

// Takes a waiting coin first, makes one from the template if the queue is empty, and returns null
// when neither is possible, so callers must check the result.
engine::GameObject* CoinPools::GetCoinPrefabFromPoor(ECoinType eCoinType) {
    std::deque<engine::GameObject*>* queue = CoinQueue(eCoinType);
    engine::GameObject* prefab = CoinTemplate(eCoinType);
    if (!queue) {
        engine::Log::Error("GamePoorManager: no coin kind ", static_cast<int>(eCoinType));
        return nullptr;
    }
    engine::GameObject* coin = nullptr;
    if (!queue->empty()) {
        // Front here and back in SaveCoinToPoor: the coin that has waited longest is reused first.
        coin = queue->front();
        queue->pop_front();
    } else if (prefab) {
        coin = &engine::Instantiate(*prefab, {.placed = true, .position = OFF_SCREEN_COIN});
        // The index stays within 0 to 4, because an unknown kind has already returned above.
        ++coinsMade_[static_cast<int>(eCoinType)];
    } else {
        engine::Log::Error("GamePoorManager: no template for coin kind ", static_cast<int>(eCoinType));
        return nullptr;
    }
    coin->SetActive(true);
    // Counts hand-outs, not objects: one coin handed out three times adds 3 here but 1 to
    // coinsMade_.
    ++coinsDropped;
    return coin;
}

void CoinPools::SaveCoinToPoor(engine::GameObject& coinToSave) {
    // Comes before the component check, so an object without a Coin is switched off too, though it
    // joins no queue. Save a coin once per hand-out: queued twice, it would serve two drops at
    // once.
    coinToSave.SetActive(false);
    Coin* coin = coinToSave.GetComponent<Coin>();
    if (!coin) return;
    if (auto* queue = CoinQueue(coin->coinType)) queue->push_back(&coinToSave);
}

// Forgets the pointers without destroying the objects; coinsMade_ keeps its counts.
void CoinPools::ClearAllCoins() {
    coinA_Poor.clear();
    coinB_Poor.clear();
    coinC_Poor.clear();
    coinD_Poor.clear();
    coinE_Poor.clear();
}

// ---- bullets -----------------------------------------------------------------------------------

void CoinPools::SaveBullet(Bullet& bulletToSave) {
    if (BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get()) pool->Recycle(bulletToSave);
    else bulletToSave.GetGameObject().SetActive(false);
}

// ---- figures -----------------------------------------------------------------------------------

std::vector<std::pair<std::string, int>> CoinPools::PoolSizes() const {
    std::vector<std::pair<std::string, int>> sizes;
    const char* coinNames[] = {"coinA_Poor", "coinB_Poor", "coinC_Poor", "coinD_Poor", "coinE_Poor"};
    // Reports coins made, not coins now waiting, so the figure does not fall while coins are out
    // on the field. The names must stay in the order of ECoinType.
    for (int i = 0; i < 5; ++i) sizes.emplace_back(coinNames[i], coinsMade_[i]);
    if (BulletsPool* bullets = BulletsPool::bulletsPoolInstance.Get())
        sizes.emplace_back("BulletsPool", static_cast<int>(bullets->pooledObjects.size()));
    return sizes;
}

} // namespace game
