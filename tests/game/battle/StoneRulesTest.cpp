// The stone's rules: the registry's hit test, the colour bands, the coin budget, damage,
// break and split, the floor rebound and the combo clock.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/TextMesh.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/StoneTemplates.h"
#include "game/player/Bullet.h"
#include "game/player/BulletInfo.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"
#include "support/LogCapture.h"

namespace {

using game::ECoinType;
using game::EStoneSizeType;
using game::Stone;
using game::StoneManager;
using test::BattleTest;

TEST(StoneHitTest, TheBulletIsAFlatBoxAgainstTheStoneCircle) {
    const struct {
        float r;
        engine::Vec2 bullet;
        bool hit;
    } cases[] = {
        {0.5f, {0.55f, 0.0f}, true},   // within 2r - 0.4 = 0.6 at equal height
        {0.5f, {0.6f, 0.0f}, true},    // the edge itself
        {0.5f, {0.61f, 0.0f}, false},
        {0.5f, {0.0f, 0.5f}, true},    // straight above, on the rim
        {0.5f, {0.0f, 0.503f}, false}, // the box is only 0.002 high
        {0.5f, {0.75f, 0.2f}, false},
        {0.5f, {-0.6f, 0.0f}, true},   // symmetric for r above 0.4
        // r = 0.3: the box collapses to the point 0.4 - r to the stone's right, so the
        // reach is lopsided: up to 0.4 on one side, 0.2 on the other.
        {0.3f, {-0.4f, 0.0f}, true},
        {0.3f, {0.2f, 0.0f}, true},
        {0.3f, {0.25f, 0.0f}, false},
    };
    // The stone stays at the origin, so the bullet coordinates in the table are also the offsets
    // between the two.
    for (const auto& c : cases)
        EXPECT_EQ(StoneManager::IsCollistion({0.0f, 0.0f}, c.r, c.bullet), c.hit) << "r " << c.r << " bullet " << c.bullet.x << "," << c.bullet.y;
}

// The six thresholds are H/3, 2H/3 and so on up to 2H, cut to whole numbers, and the band is the
// index of the last one the HP reaches. For H = 30 they are 10 to 60, so 59 reaches 50 and gives
// band 4. HP below the first threshold is band 0, and band 5 has no upper end. For H = 1 they are
// 0, 0, 1, 1, 1, 2, so an HP of 1 lands in band 4.
TEST(StoneColourTest, BandsStartAtThirdsOfTheHurtPerSecond) {
    const struct {
        float hurt;
        int hp;
        int band;
    } cases[] = {
        {30.0f, 9, 0}, {30.0f, 10, 0}, {30.0f, 19, 0}, {30.0f, 20, 1}, {30.0f, 59, 4}, {30.0f, 60, 5}, {30.0f, 65, 5},
        {3.0f, 1, 0}, {3.0f, 5, 4}, {3.0f, 6, 5}, {3.0f, 600, 5},
        // With H = 1 the first two thresholds truncate to 0 and are skipped.
        {1.0f, 1, 4}, {1.0f, 2, 5}, {1.0f, 0, 0},
    };
    // CaculateColorScore has to run before GetColorIndex, since it sets the thresholds that the
    // index is looked up in. No scene is needed for either call.
    for (const auto& c : cases) {
        Stone stone;
        stone.CaculateColorScore(c.hurt);
        EXPECT_EQ(stone.GetColorIndex(c.hp), c.band) << "H " << c.hurt << " hp " << c.hp;
    }
}

TEST(StoneColourTest, ColourDriftsWithinABandAndJumpsAtTheNext) {
    Stone stone;
    // The model is assigned directly, without a battle, so the colour logic runs on a bare Stone.
    stone.stoneModel = game::StoneModel(45, false, false, game::EStoneType::Normal, EStoneSizeType::E_Small, nullptr);
    stone.CaculateColorScore(30.0f); // 10 20 30 40 50 60
    // 45 lies between the thresholds 40 and 50, which is index 3.
    stone.ResetColor(stone.GetColorIndex(45));
    ASSERT_EQ(stone._colorIndex, 3);
    // Violet (199, 78, 242) toward blue (116, 152, 255) over 45 - 30 + 1 = 16 hits.
    EXPECT_FLOAT_EQ(stone.colorR, 199 / 255.0f);
    // In 0 to 255 terms one hit moves red by (199 - 116) / 16, about 5.19, so the tint nears the
    // next band's colour as the HP falls.
    EXPECT_FLOAT_EQ(stone.colorFactorR, (199 / 255.0f - 116 / 255.0f) / 16.0f);
    // The step is taken once for each call, not for each HP point: 3 damage moves the colour by
    // one factor, not by three.
    stone.TakeDamage(3); // 42: same band, one step whatever the damage
    EXPECT_EQ(stone._colorIndex, 3);
    EXPECT_FLOAT_EQ(stone.colorR, 199 / 255.0f - stone.colorFactorR);
    // 42 - 5 = 37 falls below 40, so the colour is set to the new band's own value. Without that
    // jump, large hits would leave the tint far behind the HP.
    stone.TakeDamage(5); // 37: band 2, blue exactly
    EXPECT_EQ(stone._colorIndex, 2);
    EXPECT_FLOAT_EQ(stone.colorR, 116 / 255.0f);
    EXPECT_FLOAT_EQ(stone.colorB, 255 / 255.0f);
}

// The table fixes the coin values: an amount of 4 gives four A coins, so A is worth 1, and 240
// gives two E and two D, so E + D = 120. From 137 that leaves 17 for one C, one B and two A. Zero
// and negative amounts give no coins.
TEST(StoneCoinTest, TheBudgetBreaksIntoTheLargestCoinsFirst) {
    const struct {
        int amount;
        std::map<ECoinType, int> coins;
    } cases[] = {
        {137, {{ECoinType::E_CoinType_E, 1}, {ECoinType::E_CoinType_D, 1}, {ECoinType::E_CoinType_C, 1},
               {ECoinType::E_CoinType_B, 1}, {ECoinType::E_CoinType_A, 2}}},
        {240, {{ECoinType::E_CoinType_E, 2}, {ECoinType::E_CoinType_D, 2}}},
        {4, {{ECoinType::E_CoinType_A, 4}}},
        {0, {}},
        {-7, {}},
    };
    for (const auto& c : cases) {
        // Coins are counted by type, so their order in the returned list is not compared. A type
        // that got no coin must be absent from the map, or the maps would differ.
        std::map<ECoinType, int> got;
        for (ECoinType t : Stone::CoinsForAmount(c.amount)) ++got[t];
        EXPECT_EQ(got, c.coins) << "amount " << c.amount;
    }
}

TEST_F(BattleTest, AHitThatReachesZeroBreaksAndCountsItsFullDamage) {
    Make();
    Stone& stone = MakeStone(EStoneSizeType::E_Small, 5, {0.0f, 0.0f, 0.0f});
    // Set by hand so that the count has a stone to give up; the break must bring it from 1 to 0.
    battle->stoneNumber = 1;
    stone.BulletDamage({0.0f, -1.0f, 0.0f}, 5); // 5 is not less than 5
    EXPECT_TRUE(stone.isDied);
    EXPECT_EQ(battle->score, 5);
    EXPECT_EQ(battle->breakedNumber, 1);
    EXPECT_EQ(battle->stoneNumber, 0);
    // The stone leaves the registry during the hit itself, as no frame has run in between.
    EXPECT_TRUE(stones->ALiveStones().empty());

    Stone& tough = MakeStone(EStoneSizeType::E_Small, 12, {1.0f, 0.0f, 0.0f});
    tough.BulletDamage({1.0f, -1.0f, 0.0f}, 30); // overkill still scores the whole bullet
    // The score was 5 and the bullet deals 30, which gives 35 although the stone had just 12 HP
    // left.
    EXPECT_EQ(battle->score, 35);
}

// The parent is damaged first and then broken with one huge hit, so that its initial and current
// HP differ. The first case starts at 7 and stands at 3: half of the initial value is 3, whereas
// half of the current one would be 1.
TEST_F(BattleTest, ASplitHalvesTheInitialHpAndDealsTheCoinsLeftFirst) {
    Make();
    const struct {
        EStoneSizeType size;
        int initHp;
        int damageBefore;
        int childHp;
        size_t coins;
        size_t leftCoins;
    } cases[] = {
        {EStoneSizeType::E_Huge, 7, 4, 3, 5, 2},   // the initial HP halves, not the current
        {EStoneSizeType::E_Center, 1, 0, 1, 0, 0}, // below 2 the children get 1
        {EStoneSizeType::E_Large, 40, 39, 20, 4, 2},
    };
    for (const auto& c : cases) {
        Stone& parent = MakeStone(c.size, c.initHp, {0.0f, 0.0f, 0.0f});
        parent.spawnCoinList.assign(c.coins, ECoinType::E_CoinType_A);
        // The last coin is made a different type, so it can be followed to the child that receives
        // it.
        if (!parent.spawnCoinList.empty()) parent.spawnCoinList.back() = ECoinType::E_CoinType_E;
        if (c.damageBefore) parent.TakeDamage(c.damageBefore);
        const size_t before = stones->ALiveStones().size();
        parent.BulletDamage({0.0f, -1.0f, 0.0f}, 1000);
        // The parent leaves the list and two children join it: before - 1 + 2 = before + 1.
        ASSERT_EQ(stones->ALiveStones().size(), before + 1) << "two children replace the parent";
        // With the parent gone, the children are the last two entries, the left one at before - 1
        // and the right one at before. Code that swaps the order of adding them breaks this
        // lookup.
        Stone* left = stones->ALiveStones()[before - 1].Get();
        Stone* right = stones->ALiveStones()[before].Get();
        ASSERT_TRUE(left && right);
        // Children are one size smaller, which relies on the size values being consecutive and in
        // ascending order.
        EXPECT_EQ(static_cast<int>(left->stoneSizeType), static_cast<int>(c.size) - 1);
        EXPECT_EQ(left->stoneModel.initHp, c.childHp);
        EXPECT_EQ(right->stoneModel.currentHp, c.childHp);
        EXPECT_TRUE(left->stoneModel.isFromLeft);
        EXPECT_FALSE(right->stoneModel.isFromLeft);
        // The left child gets the first half of the list, rounded down: 5 coins split into 2 and
        // 3. The marked last coin must therefore turn up at the end of the right child's list.
        EXPECT_EQ(left->spawnCoinList.size(), c.leftCoins);
        EXPECT_EQ(right->spawnCoinList.size(), c.coins - c.leftCoins);
        if (c.coins) {
            EXPECT_EQ(right->spawnCoinList.back(), ECoinType::E_CoinType_E);
        }
        EXPECT_LT(left->GetTransform().Position().x, right->GetTransform().Position().x);
        // Removes the children, so the next case starts without stones left in the registry.
        stones->ClearAll();
    }
    EXPECT_EQ(battle->breakedNumber, 0) << "only small stones count as broken weight";
}

// The floor takes 5 % of the HP, at least 1, but does not take the last point: 40 loses 2, 19
// would lose 0.95 and loses 1, and 1 stays 1. The rebound speed depends on the size of the stone,
// not on how fast it fell, as both sizes arrive with the same downward speed here.
TEST_F(BattleTest, TheFloorSetsTheReboundSpeedAndChipsFivePercent) {
    Make();
    const struct {
        EStoneSizeType size;
        int hp;
        int hpAfter;
        float upSpeed;
    } cases[] = {
        {EStoneSizeType::E_Small, 40, 38, 9.330199f},
        {EStoneSizeType::E_Small, 19, 18, 9.330199f}, // at least 1
        {EStoneSizeType::E_Small, 1, 1, 9.330199f},   // never breaks on the floor
        {EStoneSizeType::E_Huge, 100, 95, 12.44661f},
    };
    for (const auto& c : cases) {
        Stone& stone = MakeStone(c.size, c.hp, {1.0f, -3.0f, 0.0f});
        auto* body = stone.GetGameObject().GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({0.5f, -6.0f});
        float bestUp = 0.0f;
        // Runs frame by frame and stops at the first upward speed, so the rebound is read before
        // gravity slows it much, and the HP is read after a single bounce. The limit of 40 frames
        // ends the loop if the stone never bounces.
        for (int i = 0; i < 40 && bestUp <= 0.0f; ++i) {
            test::RunFrames(*app, 1);
            bestUp = body->Velocity().y;
        }
        EXPECT_EQ(stone.stoneModel.currentHp, c.hpAfter) << "hp " << c.hp;
        EXPECT_NEAR(bestUp, c.upSpeed, 0.3f) << "rebound of size " << static_cast<int>(c.size);
        // Destroys the object as well as emptying the registry, so that the next stone does not
        // share the floor with this one.
        engine::Destroy(stone.GetGameObject());
        stones->ClearAll();
        test::RunFrames(*app, 1);
    }
}

// A stone left with no sideways speed (a knock from a stone of its size can take all of it)
// bounces straight up and down in one place for ever. Against a side wall that is out of
// reach of a wide car, whose cannon stops half the car inside the field, so a level whose
// last stone sat there never ended. The floor starts such a stone drifting toward the middle.
TEST_F(BattleTest, AStoneBouncingAgainstASideWallIsSentBackTowardTheMiddle) {
    Make();
    const float r = game::STONE_RADII[0];
    for (const float side : {1.0f, -1.0f}) {
        const float wallX = side * (3.75f - r);
        Stone& stone = MakeStone(EStoneSizeType::E_Small, 30, {wallX, -3.0f, 0.0f});
        auto* body = stone.GetGameObject().GetComponent<engine::Rigidbody2D>();
        body->SetVelocity({0.0f, -6.0f});
        float nearestMiddle = std::fabs(wallX);
        for (int i = 0; i < 150; ++i) {
            test::RunFrames(*app, 1);
            nearestMiddle = std::min(nearestMiddle, std::fabs(stone.GetTransform().Position().x));
        }
        EXPECT_LT(nearestMiddle, std::fabs(wallX) - 1.0f) << "the stone stayed on the wall at x " << wallX;
        engine::Destroy(stone.GetGameObject());
        stones->ClearAll();
        test::RunFrames(*app, 1);
    }
}

// CheckCombo runs when a stone breaks and compares the time since the previous break with
// comboTime. A quick break moves the grade up one step and restarts the clock.
TEST_F(BattleTest, AQuickBreakRaisesTheComboAndASlowOneResetsIt) {
    Make();
    stones->comboTime = 1.0f;
    stones->comboTimer = 0.5f;
    manager->eComboType = game::EComboType::ComBo_Two;
    stones->CheckCombo();
    EXPECT_EQ(manager->eComboType, game::EComboType::Combo_Three);
    EXPECT_EQ(stones->comboTimer, 0.0f);
    manager->eComboType = game::EComboType::Combo_Six;
    // The clock was set back to 0 above, so this break is quick as well, and the grade has nowhere
    // higher to go.
    stones->CheckCombo();
    EXPECT_EQ(manager->eComboType, game::EComboType::Combo_Six) << "the top grade stays";
    // A timer equal to comboTime already counts as too slow, so the grade drops straight to the
    // first one, not by one step.
    stones->comboTimer = 1.0f;
    stones->CheckCombo();
    EXPECT_EQ(manager->eComboType, game::EComboType::Combo_One);
}

// The scan works on list positions while hits take bullets and stones out of the lists.
TEST_F(BattleTest, TheScanTestsABulletThatMovedUpOnlyAgainstTheFollowingStones) {
    Make();
    // Under a moved parent, so a bullet's world place differs from its local one.
    game::BulletsPool& pool = MakeBulletsPool({0.5f, -1.0f, 0.0f});
    Stone& first = MakeStone(EStoneSizeType::E_Huge, 100, {0.0f, 0.0f, 0.0f});
    Stone& second = MakeStone(EStoneSizeType::E_Huge, 100, {0.0f, 0.0f, 0.0f});
    stones->PauseAllStones(); // no physics between the frames below
    Fire(pool, {0.0f, 0.0f}, 1);
    Fire(pool, {0.0f, 0.0f}, 2);
    game::Bullet* wide = &Fire(pool, {3.0f, 0.0f}, 4); // beside both stones
    stones->OnUpdate();
    EXPECT_EQ(first.GetStoneModel().CurrentHp(), 99) << "the second bullet moved into the first one's place, past this stone";
    EXPECT_EQ(second.GetStoneModel().CurrentHp(), 98);
    ASSERT_EQ(pool.aLiveBullets.size(), 1u);
    EXPECT_EQ(pool.aLiveBullets.front(), wide);

    // The last stone of the list breaks: the scan ends there, and the combo clock still runs.
    stones->ClearAll();
    game::CoinPools::Live()->SaveBullet(*wide);
    Stone& last = MakeStone(EStoneSizeType::E_Small, 1, {3.0f, 0.0f, 0.0f});
    Fire(pool, {3.0f, 0.0f}, 1);
    stones->comboTimer = 0.0f;
    test::LogCapture log(engine::ELogLevel::Debug);
    stones->OnUpdate();
    EXPECT_TRUE(last.isDied);
    EXPECT_TRUE(stones->ALiveStones().empty());
    EXPECT_EQ(log.Count(engine::ELogLevel::Debug, "越界检测"), 1);
    EXPECT_GT(stones->comboTimer, 0.0f);
}

// A long row of bullets, with hits at the edges of the runs of eight the scan tests
// together and in the short run at the end: a hit takes its bullet out and the next one
// moves into its place, so that one goes on to the next stone.
TEST_F(BattleTest, TheScanFindsEveryHitAlongALongRowOfBullets) {
    Make();
    game::BulletsPool& pool = MakeBulletsPool();
    Stone& first = MakeStone(EStoneSizeType::E_Huge, 1000, {0.0f, 0.0f, 0.0f});
    Stone& second = MakeStone(EStoneSizeType::E_Huge, 1000, {0.0f, 0.0f, 0.0f});
    stones->PauseAllStones();
    const std::set<int> onStone = {7, 8, 15, 16, 17, 33, 38, 39};
    std::vector<game::Bullet*> row;
    for (int id = 0; id < 43; ++id) // bullet id deals id + 1
        row.push_back(&Fire(pool, {onStone.count(id) ? 0.0f : 3.0f, 0.0f}, id + 1));
    stones->OnUpdate();
    // The first stone takes 7, 15, 17, 33 and 38; 8, 16 and 39 had moved into a taken
    // bullet's place and reach the second stone.
    EXPECT_EQ(first.GetStoneModel().CurrentHp(), 1000 - (8 + 16 + 18 + 34 + 39));
    EXPECT_EQ(second.GetStoneModel().CurrentHp(), 1000 - (9 + 17 + 40));
    std::vector<game::Bullet*> left;
    for (int id = 0; id < 43; ++id)
        if (!onStone.count(id)) left.push_back(row[static_cast<size_t>(id)]);
    EXPECT_EQ(pool.aLiveBullets, left);
}

// Bullets hit through the registry, not through colliders: its hits must be heard, a stone
// that survives at most once per 15 frames with its hit effect, a boss with its own sound,
// and a breaking stone with its explosion only.
TEST_F(BattleTest, TheRegistrysHitsAreHeardAsOftenAsTheirEffectsShow) {
    struct Case { game::EStoneType kind; int hp; const char* sound; float volume; int heard; };
    const Case cases[] = {
        {game::EStoneType::Normal, 1000, "hit", 0.3f, 3}, // scans 1, 16 and 31 of 40
        {game::EStoneType::HidenBoth, 1000, "hit", 0.3f, 3},
        {game::EStoneType::Boss, 1000, "behit", 1.0f, 3},
        {game::EStoneType::Normal, 1, "hit", 0.3f, 0},    // the first hit breaks it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " hp " + std::to_string(c.hp) + " kind " + std::to_string(static_cast<int>(c.kind)));
        Make();
        game::BulletsPool& pool = MakeBulletsPool();
        Stone& stone = MakeStone(EStoneSizeType::E_Small, c.hp, {0.0f, 0.0f, 0.0f}, false, c.kind);
        stones->PauseAllStones();
        calls.clear();
        for (int scan = 0; scan < 40 && !stone.isDied; ++scan) {
            Fire(pool, {0.0f, 0.0f}, 1);
            stones->OnUpdate();
        }
        int heard = 0;
        std::vector<std::string> others;
        for (const std::string& played : CallsOf(game::contract::AUDIO_MANAGER_NAME, "PlayNormalSound")) {
            const size_t comma = played.find(',');
            const std::string name = played.substr(0, comma);
            const float volume = comma == std::string::npos ? -1.0f : std::stof(played.substr(comma + 1));
            if (name == c.sound && std::abs(volume - c.volume) < 1e-6f) ++heard;
            else others.push_back(name);
        }
        EXPECT_EQ(heard, c.heard);
        if (c.heard == 0) EXPECT_EQ(others, std::vector<std::string>{"stone_explode"});
        else EXPECT_EQ(stone.GetStoneModel().CurrentHp(), c.hp - 40) << "every scan's bullet hit";
    }
}

// The sound player is optional: a battle in a scene without one is silent, not a call that
// nobody heard.
TEST_F(BattleTest, AStoneInASceneWithoutASoundPlayerBreaksSilently) {
    Make();
    engine::Destroy(*engine::GameObject::Find(game::contract::AUDIO_MANAGER_NAME));
    test::RunFrames(*app, 1);
    test::LogCapture log(engine::ELogLevel::Warning);
    Stone& stone = MakeStone(EStoneSizeType::E_Center, 3, {0.0f, 0.0f, 0.0f});
    stone.BulletDamage({0.0f, -1.0f, 0.0f}, 1); // a hit it survives
    stone.BulletDamage({0.0f, -1.0f, 0.0f}, 9); // and the break
    EXPECT_TRUE(stone.isDied);
    EXPECT_EQ(log.Count(engine::ELogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(engine::Engine::Current().UnheardCount(), 0u);
}

// The position is compared after ten paused frames, in which an active stone would have fallen,
// and the horizontal speed right after the stones resume, before another frame can change it. The
// sideways part is used because gravity does not act on it.
TEST_F(BattleTest, PausedStonesLeaveThePhysicsAndComeBackWithTheirSpeed) {
    Make();
    Stone& stone = MakeStone(EStoneSizeType::E_Center, 9, {0.0f, 2.0f, 0.0f});
    auto* body = stone.GetGameObject().GetComponent<engine::Rigidbody2D>();
    body->SetVelocity({1.5f, 0.0f});
    stones->PauseAllStones();
    // A copy of the position, so it does not follow the stone.
    const engine::Vec3 at = stone.GetTransform().Position();
    test::RunFrames(*app, 10);
    EXPECT_FALSE(stone.isAlive);
    EXPECT_EQ(stone.GetTransform().Position().y, at.y);
    stones->AliveAllStones();
    EXPECT_TRUE(stone.isAlive);
    EXPECT_FLOAT_EQ(body->Velocity().x, 1.5f);
    test::RunFrames(*app, 5);
    // The stone must fall again, which shows that its body is back in the physics and not merely
    // marked alive.
    EXPECT_LT(stone.GetTransform().Position().y, at.y);
}

TEST_F(BattleTest, EveryTemplateHasItsPartsAndTheLabelShowsTheShortNumber) {
    Make();
    Stone& stone = MakeStone(EStoneSizeType::E_Large, 1500, {0.0f, 1.0f, 0.0f});
    auto* label = stone.GetTransform().Find(game::contract::STONE_HP_TEXT_PATH);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject().GetComponent<engine::TextMesh>()->Text(), game::PlayerEconomy::GetNumberToString(1500));
    EXPECT_FLOAT_EQ(stone.currentStoneRadius, game::STONE_RADII[2]);
    for (const engine::GameObject* t : {manager->_bossStoneSmallPrefab.Get(), manager->_bossStoneHugePrefab.Get()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t->GetTransform().Find(game::contract::STONE_SPIN_FACE_NAME), nullptr);
        EXPECT_NE(t->GetTransform().Find(game::contract::STONE_DAMAGE_TRIGGER_NAME), nullptr);
    }
}

} // namespace

namespace {

TEST_F(BattleTest, ANewStoneSlidesInFromItsEdgeThenFallsUnderPhysics) {
    Make();
    // Has to come before the stone is made, since its starting height is taken from between the
    // lines calculated here.
    battle->CaculateLineHeights();
    Stone& stone = MakeStone(EStoneSizeType::E_Small, 9, {0.0f, 0.0f, 0.0f}, /*sliding=*/true);
    const float r = game::STONE_RADII[0];
    // Started just outside the right edge, and took its first step in the same frame.
    EXPECT_NEAR(stone.GetTransform().Position().x, 3.75f + r - 0.03f, 1e-4f);
    const float y = stone.GetTransform().Position().y;
    // The height may vary, so it is checked as a range: the stone stays one stone radius inside
    // both the small and the huge line.
    EXPECT_GE(y, battle->SmallLineY() + battle->stoneRadius);
    EXPECT_LE(y, battle->HugeLineY() - battle->stoneRadius);
    auto* body = stone.GetGameObject().GetComponent<engine::Rigidbody2D>();
    // While sliding, the stone is moved by its own steps. A kinematic body is not pulled down by
    // gravity, so it keeps its height until it is released.
    EXPECT_EQ(body->BodyType(), engine::ERigidbodyType2D::Kinematic);
    auto* trigger = stone.GetTransform().Find(game::contract::STONE_DAMAGE_TRIGGER_NAME)->GetGameObject().GetComponent<engine::CircleCollider2D>();
    auto* main = stone.GetGameObject().GetComponent<engine::CircleCollider2D>();
    EXPECT_TRUE(trigger->IsInWorld()) << "while sliding the child trigger is what bullets and the car touch";
    EXPECT_FALSE(main->IsInWorld());
    // Starts at 1 because the first step was already taken in the frame that created the stone.
    int frames = 1;
    // The limit of 100 keeps a stone that never arrives from hanging the test.
    while (stone.willMoveTo && frames < 100) {
        test::RunFrames(*app, 1);
        ++frames;
    }
    // 2.3 r = 0.69 units at 0.03 a frame.
    EXPECT_GE(frames, 23);
    // 0.69 / 0.03 is exactly 23 steps on paper; rounding in the added floats may cost one more.
    EXPECT_LE(frames, 24);
    // The target is 3.75 - 1.3 * 0.3 = 3.36, and the last step may overshoot it by up to one step
    // of 0.03.
    EXPECT_NEAR(stone.GetTransform().Position().x, 3.75f - 1.3f * r, 0.03f);
    // On arrival the stone is handed to physics: the body becomes dynamic, gets a speed of 2
    // toward the middle, and the two colliders swap roles. Having both in the world, or neither,
    // would make hits count twice or not at all.
    EXPECT_EQ(body->BodyType(), engine::ERigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->Velocity().x, -2.0f);
    EXPECT_TRUE(main->IsInWorld());
    EXPECT_FALSE(trigger->IsInWorld());
}

// A huge stone is broken while its centre is still outside the wall. A child released to physics
// there would be stuck behind the wall, so each child must either be moved inside or slide in by
// itself.
TEST_F(BattleTest, AStoneBrokenWhileSlidingInLeavesNoChildOutsideTheWalls) {
    Make();
    battle->CaculateLineHeights();
    Stone& parent = MakeStone(EStoneSizeType::E_Huge, 20, {0.0f, 0.0f, 0.0f}, /*sliding=*/true);
    test::RunFrames(*app, 5); // part way in, still beyond the wall's inner face
    // Makes sure the stone is really still sliding after five frames; otherwise the rest would
    // test an ordinary split.
    ASSERT_TRUE(parent.willMoveTo);
    parent.BulletDamage({3.0f, -3.0f, 0.0f}, 100);
    test::RunFrames(*app, 1);
    ASSERT_EQ(stones->ALiveStones().size(), 2u);
    Stone* left = stones->ALiveStones()[0].Get();
    Stone* right = stones->ALiveStones()[1].Get();
    EXPECT_FALSE(left->willMoveTo) << "the child on the far side starts moving at once";
    EXPECT_TRUE(right->willMoveTo) << "the child on the entry side slides in again";
    // A huge stone splits into large ones, so the limit uses the large radius, and the whole child
    // must fit inside the wall, not just its centre.
    const float limit = 3.75f - game::STONE_RADII[2];
    EXPECT_LE(left->GetTransform().Position().x, limit + 1e-4f);
    for (int i = 0; i < 300; ++i) {
        test::RunFrames(*app, 1);
        // Entries may be empty and are skipped. A child that is still sliding is allowed to be
        // outside, so the limit applies once it has finished.
        for (auto& s : stones->ALiveStones())
            if (s && !s->willMoveTo) {
                ASSERT_LE(std::fabs(s->GetTransform().Position().x), 3.75f) << "frame " << i;
            }
    }
}

} // namespace

namespace {

TEST_F(BattleTest, ABossShowsItsOwnFaceUntilAPhotoIsApplied) {
    Make();
    engine::Scene& scene = battle->GetGameObject().GetScene();
    // Returns null when the template has no such child, so the caller can tell a missing face from
    // a hidden one.
    auto ownFace = [](engine::GameObject& o) {
        engine::Transform* t = o.GetTransform().Find(game::contract::STONE_DEFAULT_FACE_PATH);
        return t ? &t->GetGameObject() : nullptr;
    };
    engine::GameObject& plain = scene.Instantiate(*manager->_bossStoneCenterPrefab.Get(), {.placed = true, .position = {0, 1, 0}});
    plain.GetComponent<Stone>()->ApplyBossFace(); // no photo chosen: the own face stays
    ASSERT_NE(ownFace(plain), nullptr);
    EXPECT_TRUE(ownFace(plain)->IsActiveSelf());

    // One pixel is enough, since the test checks which face is shown and not how the photo looks.
    // The photo is stored on the manager, and a stone takes it up when ApplyBossFace is called on
    // it.
    manager->currentSelectedBossTexure = std::make_shared<engine::Texture>(engine::Image{.width = 1, .height = 1, .rgba = {9, 9, 9, 255}});
    engine::GameObject& photo = scene.Instantiate(*manager->_bossStoneCenterPrefab.Get(), {.placed = true, .position = {1, 1, 0}});
    photo.GetComponent<Stone>()->ApplyBossFace();
    EXPECT_FALSE(ownFace(photo)->IsActiveSelf());
    // The first stone was created before the photo was chosen. Its face must be its own copy, or
    // hiding the face of the second stone would hide this one too.
    EXPECT_TRUE(ownFace(plain)->IsActiveSelf()) << "another stone keeps its own face";
}

TEST_F(BattleTest, ABossFaceReactsByItsSizeAndAStoneWithoutPartsStillPlays) {
    Make();
    const struct {
        EStoneSizeType size;
        const char* trigger;
    } cases[] = {{EStoneSizeType::E_Small, "hit01"}, {EStoneSizeType::E_Center, "hit01"}, {EStoneSizeType::E_Large, "hit02"}, {EStoneSizeType::E_Huge, "hit02"}};
    // Listed in the order of the size values, because the loop uses the size as the index.
    const engine::GameObject* templates[] = {manager->_bossStoneSmallPrefab.Get(), manager->_bossStoneCenterPrefab.Get(),
                                             manager->_bossStoneLargePrefab.Get(), manager->_bossStoneHugePrefab.Get()};
    for (const auto& c : cases) {
        engine::GameObject& o = battle->GetGameObject().GetScene().Instantiate(*templates[static_cast<int>(c.size)], {.placed = true, .position = {0, 1, 0}});
        Stone& boss = *o.GetComponent<Stone>();
        boss.SetStoneModel(game::StoneModel(50, false, false, game::EStoneType::Boss, c.size, battle));
        boss.TakeDamage(3);
        auto* face = o.GetTransform().Find(game::contract::STONE_SPIN_FACE_NAME)->GetGameObject().GetComponent<engine::Animator>();
        EXPECT_TRUE(face->IsTriggerSet(c.trigger)) << static_cast<int>(c.size);
        // The other trigger must stay unset, so a face that fired both would fail here.
        EXPECT_FALSE(face->IsTriggerSet(std::string(c.trigger) == "hit01" ? "hit02" : "hit01"));
        EXPECT_EQ(boss.stoneModel.currentHp, 47);
    }

    // A template that lost its label and trigger children: one warning each, and the
    // stone still takes damage, breaks and counts.
    std::vector<std::string> warnings;
    // The listener holds a reference to the local `warnings`, so it has to be removed before the
    // test ends.
    engine::Log::SetListener([&](engine::ELogLevel level, std::string_view line) {
        if (level == engine::ELogLevel::Warning) warnings.emplace_back(line);
    });
    engine::Scene& scene = battle->GetGameObject().GetScene();
    // This template has the components a stone needs but no child objects, so each lookup of a
    // label, face or trigger finds nothing.
    engine::GameObject& bare = scene.CreateTemplate("Stone-Bare");
    bare.AddComponent<engine::Rigidbody2D>();
    bare.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{.radius = 0.3f});
    bare.AddComponent<Stone>();
    // Two stones from one template are needed to see that the second does not repeat the warning.
    for (int i = 0; i < 2; ++i) {
        Stone& s = *scene.Instantiate(bare, {.placed = true, .position = {0, 0, 0}}).GetComponent<Stone>();
        s.SetStoneModel(game::StoneModel(4, false, false, game::EStoneType::Normal, EStoneSizeType::E_Small, battle));
        stones->PushStoneToList(&s);
        test::RunFrames(*app, 1);
        s.BulletDamage({0, -1, 0}, 1);
        EXPECT_EQ(s.stoneModel.currentHp, 3);
        // The first hit left 4 - 1 = 3 HP, and this one deals exactly 3, so the stone breaks.
        s.BulletDamage({0, -1, 0}, 3);
        EXPECT_TRUE(s.isDied);
    }
    EXPECT_EQ(battle->breakedNumber, 2);
    // Counts just the warnings that name the label path, as the missing trigger may be reported in
    // a line of its own.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) { return w.find("Canvas/Text-Hp") != std::string::npos; }), 1)
        << "one warning for all stones of the template";
    engine::Log::SetListener({});
}

} // namespace
