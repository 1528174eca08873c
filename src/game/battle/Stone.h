#pragma once
// One numbered ball of the play field: its HP label and colour, the damage of a hit, the
// break into two smaller stones, the coins it carries, the slide in from the screen edge
// and its contacts with the floor, bullets and the car. The stone registry calls OnUpdate;
// a stone has no per-frame work of its own.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"
#include "game/battle/EStoneSizeType.h"
#include "game/battle/StoneModel.h"
#include "game/player/ECoinType.h"

namespace engine {
class Animator;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
class Transform;
} // namespace engine

namespace game {

struct StoneEvents;

/// 8-bit RGBA, as the hit particles take their colour.
struct StoneColor32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const StoneColor32&) const = default;
};

class Stone : public engine::Cloneable<Stone, engine::Behaviour>, public engine::ContactListener2D {
public:
    static constexpr int MAX_BOX_COLOR_INDEX = 15;
    static constexpr float SCALE_FACTORY = 0.0385f;
    /// The six colour bands, green (harmless) to red (twice the player's hurt per second).
    static constexpr std::array<std::array<int, 3>, 6> BOX_COLORS{{
        {41, 234, 43}, {33, 234, 209}, {116, 152, 255}, {199, 78, 242}, {236, 69, 156}, {255, 38, 38}}};

    // ---- motion constants --------------------------------------------------------------
    float horizontalSpeed = 2.0f;  ///< world units per second at the end of the slide and for split children
    float verticalSpeed = 4.5f;    ///< upward speed of split children
    float maxAngleSpeed = 65.0f;   ///< bound of the random spin, degrees per second
    float moothingMoveSpeed = 3.0f; ///< slide speed in steps of 0.01 world units per frame
    /// Upward speed after a floor contact, by size: each size bounces to its own height.
    std::array<float, 4> gravitySpeedArray{9.330199f, 9.8884f, 10.9656f, 12.44661f};

    // ---- state ---------------------------------------------------------------------------
    EStoneSizeType stoneSizeType = EStoneSizeType::E_Small; ///< the template's size
    bool isDied = false;    ///< a hit already broke it; later contacts are ignored
    bool isAlive = true;    ///< false while the registry has paused every stone
    bool willMoveTo = false; ///< in the entry slide
    float currentStoneRadius = 0.0f; ///< the main collider's radius, read at start
    int currentAnimFrame = 0;        ///< frames left of the hit pulse; negative when idle
    int hitEffectFrameCounter = 50;  ///< frames since the last hit effect on the registry path

    /// The stone's numbers. Setting them also prepares the kind's look (hidden label, face).
    const StoneModel& GetStoneModel() const { return stoneModel; }
    StoneModel& GetStoneModel() { return stoneModel; }
    void SetStoneModel(const StoneModel& model);
    bool WillMoveTo() const { return willMoveTo; }

    // ---- lifecycle -------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    /// The per-frame work, called by the registry.
    void OnUpdate();

    // ---- damage, break and split -----------------------------------------------------------
    /// Damage that does not break the stone.
    void TakeDamage(int damage);
    /// The whole hit sequence of a bullet found by the registry's hit test.
    void BulletDamage(engine::Vec3 bulletPos, int damage);
    /// The break: two children one size smaller, or the coin drop of a small stone.
    void SpawnChildenStones();
    /// Leaves the registry, plays the break and destroys the object.
    void DestoryThis();
    void ShowScaleAnim();
    void ShowScoreScaleAnim();
    StoneColor32 GetStoneColor() const;
    void UpdateHpShow();

    // ---- motion --------------------------------------------------------------------------
    /// Takes the body in or out of the simulation (the registry's pause).
    void AliveStoneState(bool alive);
    void InitPosition();
    /// Moves the stone back between the walls and above the floor when its centre is more
    /// than `slack` beyond where it can touch a wall, or below the floor; true when moved.
    bool KeepInsideField(float slack);
    void DisablePhysic();
    void EnablePhysic();
    /// A contact of the "Damage-Trigger" child while sliding.
    void OnTriggerEnterReceive(engine::Collider2D& other);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // ---- colour bands (Normal stones) --------------------------------------------------------
    /// The thresholds of the six bands for hurt per second `hurt`: truncate(2H(i+1)/6).
    void CaculateColorScore(float hurt);
    /// The highest band whose positive threshold is at or below `hp` (0 when none).
    int GetColorIndex(int hp) const;
    /// Enters band `index`: its colour, and the per-hit step toward the band below.
    void ResetColor(int index);

    // ---- coins --------------------------------------------------------------------------------
    /// The coins a new stone carries, from its HP, size and the battle's coin factor.
    void CaculateSpawnCoinList();
    /// Breaks `amount` coin units into coins, largest first (then shuffled by the caller).
    static std::vector<ECoinType> CoinsForAmount(int amount);
    /// The in-place shuffle the coin list gets.
    static void ListRandom(std::vector<ECoinType>& list);
    /// Drops the carried coins at the stone's position.
    void SpawnCoin();
    /// Shows the selected boss photo on this stone's face (its own renderer only).
    void ApplyBossFace();

    StoneModel stoneModel;
    std::vector<ECoinType> spawnCoinList;
    std::array<int, MAX_BOX_COLOR_INDEX> boxColorScoreArr{};
    std::array<float, 6> boxColorArrR{41 / 255.0f, 33 / 255.0f, 116 / 255.0f, 199 / 255.0f, 236 / 255.0f, 255 / 255.0f};
    std::array<float, 6> boxColorArrG{234 / 255.0f, 234 / 255.0f, 152 / 255.0f, 78 / 255.0f, 69 / 255.0f, 38 / 255.0f};
    std::array<float, 6> boxColorArrB{43 / 255.0f, 209 / 255.0f, 255 / 255.0f, 242 / 255.0f, 156 / 255.0f, 38 / 255.0f};
    float colorR = 1.0f, colorG = 1.0f, colorB = 1.0f;
    float colorFactorR = 0.0f, colorFactorG = 0.0f, colorFactorB = 0.0f;
    int _colorIndex = 0;

private:
    void FindParts();
    void InitBossSpinComponents();
    void CreateStone(const engine::GameObject* stoneTemplate);
    /// The battle's stone events; none for a stone outside a battle.
    StoneEvents* Events() const;
    void ShowHitEffect(engine::Vec3 at, StoneColor32 color);
    void ShowFlash();
    void PlaySound(const char* name, float volume);
    void SetSlideTrigger(bool on);
    /// When a bullet's hit on a stone that survives it is heard.
    enum class EHitSound { None, EveryHit, WithHitEffect };
    void HitByBullet(int damage, engine::Vec3 bulletPos, bool throttled, bool redOnHidden, EHitSound sound);
    void TouchedCar(bool fromMainCollider);
    engine::GameObject* Find(const char* path) const;

    engine::Ref<engine::TextMesh> hpText;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Animator> flashAnimator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> extraRender;
    engine::Ref<engine::CircleCollider2D> slideTrigger;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::CircleCollider2D> colliders;
    std::vector<engine::Ref<engine::Animator>> spinAnimators;
    /// The pooled shadow taken at the start, handed back when the stone breaks.
    engine::Ref<engine::GameObject> shadow;
    bool partsFound_ = false;
    std::vector<const char*> missingParts_;
    bool started_ = false;
};

} // namespace game
