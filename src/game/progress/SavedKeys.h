#pragma once
// Every key the game keeps in the preference store, each written here and nowhere else. The
// names are those old saves hold, spelling slips included: renaming one loses that value
// for every player who has it. Code, tests and tools name a key through this table, so a
// mistyped copy no longer compiles instead of silently reading a default.

#include <climits>
#include <limits>
#include <string>
#include <string_view>

namespace game::saved {

/// Bounds of the saved upgrade values: the lowest a new player has, the highest far past
/// anything paid or watched for.
inline constexpr int MAX_SAVED_FIRE_RATE = 100000;
inline constexpr float MIN_SAVED_FACTOR = 0.1f;
inline constexpr float MAX_SAVED_FACTOR = 1.0e6f;
inline constexpr int MAX_SAVED_LEVEL = 1000000;
/// The hurt per second the battle scales stones by, at most (damage × rate or the level).
inline constexpr float MAX_HURT_PER_SECOND = 1.0e7f;

inline constexpr float NO_FLOAT_BOUND = std::numeric_limits<float>::infinity();

/// What a key holds in the store.
enum class EType { Int, Float, String };

/// An int key: its stored name, what an absent key loads as, and the range a load keeps.
struct IntKey {
    std::string_view name;
    int fallback = 0;
    int lo = INT_MIN;
    int hi = INT_MAX;
};

/// A float key: its stored name, what an absent key loads as, and the range a load keeps.
struct FloatKey {
    std::string_view name;
    float fallback = 0.0f;
    float lo = -NO_FLOAT_BOUND;
    float hi = NO_FLOAT_BOUND;

    /// Whether a load clamps the value at all.
    constexpr bool Clamped() const { return lo != -NO_FLOAT_BOUND || hi != NO_FLOAT_BOUND; }
};

/// A string key: its stored name and what an absent key loads as (empty where the load
/// computes it: the time now, the device's language).
struct StringKey {
    std::string_view name;
    std::string_view fallback = {};
};

/// Numbered int keys: the prefix followed by an index 0 .. count − 1 in decimal.
struct IntKeyFamily {
    std::string_view prefix;
    int count = 0;
    int fallback = 0;

    /// The stored name of entry `index`.
    std::string Name(int index) const { return std::string(prefix) + std::to_string(index); }
};

// ---- coins and score -------------------------------------------------------------------------
inline constexpr IntKey PLAYER_COIN_NUMBER{.name = "PlayerCoinNumber", .fallback = 10, .lo = 0};
inline constexpr IntKey BEST_SCORE{.name = "BestScore", .fallback = 0};

// ---- level progress and difficulty -----------------------------------------------------------
inline constexpr IntKey LV_INDEX{.name = "lvIndex", .fallback = 1, .lo = 1, .hi = MAX_SAVED_LEVEL};
inline constexpr IntKey CURRENT_LV_DIE_NUMNER{.name = "CurrentLvDieNumner", .fallback = 0};
inline constexpr IntKey TOTAL_LEVEL_NUMBER{.name = "TotalLevelNumber", .fallback = 0};
inline constexpr IntKey STILL_LEVEL{.name = "StillLevel", .fallback = 0};
inline constexpr IntKey CURRENT_PLAY_COUNT{.name = "CurrentPlayCount", .fallback = 0};
inline constexpr StringKey DIE_OR_WIN_DATA{.name = "DieOrWinData", .fallback = "00100010000100010000"};
// Load default: the hurt per second at the moment of loading.
inline constexpr FloatKey LEVEL_TEMP_HURT{.name = "LevelTempHurt", .lo = 0.0f, .hi = MAX_HURT_PER_SECOND};
inline constexpr FloatKey MULTI_DIFFCULT{.name = "MultiDiffcult", .fallback = 1.1f};
// Written at every relief change and never read back.
inline constexpr FloatKey REDUCE_DIFFCULTY_HP_PARAM{.name = "reduce_diffculty_hp_param", .fallback = 1.0f};
inline constexpr FloatKey REDUCE_DIFFCULTY_EXP_MIN{.name = "reduce_diffculty_exp_min", .fallback = 1.0f};
inline constexpr FloatKey REDUCE_DIFFCULTY_EXP_MAX{.name = "reduce_diffculty_exp_max", .fallback = 1.0f};

// ---- upgrades and their prices ---------------------------------------------------------------
inline constexpr IntKey BULLET_NUMBER_PER_SECOND{.name = "bulletNumberPerSecond", .fallback = 3, .lo = 1, .hi = MAX_SAVED_FIRE_RATE};
inline constexpr FloatKey BULLET_DAMAGE{.name = "bulletDamage", .fallback = 1.0f, .lo = MIN_SAVED_FACTOR, .hi = MAX_SAVED_FACTOR};
inline constexpr FloatKey ON_LINE_COIN_GAIN_DE_GREEN{.name = "OnLineCoinGainDeGreen", .fallback = 1.0f, .lo = MIN_SAVED_FACTOR, .hi = MAX_SAVED_FACTOR};
inline constexpr FloatKey OFF_LINE_COIN_GAIN_DE_GREEN{.name = "OffLineCoinGainDeGreen", .fallback = 1.0f, .lo = MIN_SAVED_FACTOR, .hi = MAX_SAVED_FACTOR};
inline constexpr IntKey SPEED_UP_COSER{.name = "SpeedUpCoser", .fallback = 1, .lo = 1};
inline constexpr IntKey DAMAGE_UP_COSER{.name = "DamageUpCoser", .fallback = 1, .lo = 1};
inline constexpr IntKey ON_LINE_UP_COSER{.name = "OnLineUpCoser", .fallback = 1, .lo = 1};
inline constexpr IntKey OFF_LINE_UP_COSER{.name = "OffLineUpCoser", .fallback = 1, .lo = 1};
inline constexpr IntKey CURRENT_PANEL_TYPE{.name = "CurrentPanelType", .fallback = 1};

// ---- settings --------------------------------------------------------------------------------
inline constexpr IntKey SOUND_ON{.name = "soundOn", .fallback = 1};
inline constexpr IntKey VEBRATING_STATE{.name = "VebratingState", .fallback = 1};
// Load default: the device's language.
inline constexpr StringKey LANGUAGE{.name = "Language"};

// ---- cars and themes -------------------------------------------------------------------------
inline constexpr IntKey CAR_INDEX{.name = "CarIndex", .fallback = 0};
inline constexpr IntKey BACK_THEMS_INDEX{.name = "BackThemsIndex", .fallback = 0};
inline constexpr IntKey CAR_COST{.name = "CarCost", .fallback = 100};
inline constexpr IntKey UN_LOCAKED_THEM_INDEX{.name = "UnLocakedThemIndex", .fallback = 1};
inline constexpr IntKeyFamily CAR{.prefix = "Car", .count = 13, .fallback = 0};
inline constexpr IntKeyFamily THEM{.prefix = "Them", .count = 14, .fallback = 0};
inline constexpr IntKey BOSS_SELECT_INDEX{.name = "bossSelectIndex", .fallback = 3};

// ---- boss photos -----------------------------------------------------------------------------
inline constexpr IntKey FIRST_BOSS_OPEN{.name = "FirstBossOpen", .fallback = 0};
inline constexpr IntKey READY_PHOTO_TIMES{.name = "ReadyPhotoTimes", .fallback = 0};
inline constexpr IntKey CHECK_STATE{.name = "checkState", .fallback = 0};
inline constexpr IntKey CHECK_BOSS_INDEX{.name = "checkBossIndex", .fallback = 0};

// ---- clocks, whole seconds as decimal strings; load default: the time now --------------------
inline constexpr StringKey QUIT_TIME{.name = "QuitTime"};
inline constexpr StringKey GAP_TIMER{.name = "GapTimer"};

/// A key's name and type, for code that walks every key (the fuzz target, the tools).
struct KeyEntry {
    std::string_view name;
    EType type;
};

constexpr KeyEntry Entry(const IntKey& key) { return {key.name, EType::Int}; }
constexpr KeyEntry Entry(const FloatKey& key) { return {key.name, EType::Float}; }
constexpr KeyEntry Entry(const StringKey& key) { return {key.name, EType::String}; }

/// Every single key above, in the order of the table; the numbered ones are in FAMILIES.
inline constexpr KeyEntry ALL_KEYS[] = {
    Entry(PLAYER_COIN_NUMBER), Entry(BEST_SCORE),
    Entry(LV_INDEX), Entry(CURRENT_LV_DIE_NUMNER), Entry(TOTAL_LEVEL_NUMBER), Entry(STILL_LEVEL),
    Entry(CURRENT_PLAY_COUNT), Entry(DIE_OR_WIN_DATA), Entry(LEVEL_TEMP_HURT), Entry(MULTI_DIFFCULT),
    Entry(REDUCE_DIFFCULTY_HP_PARAM), Entry(REDUCE_DIFFCULTY_EXP_MIN), Entry(REDUCE_DIFFCULTY_EXP_MAX),
    Entry(BULLET_NUMBER_PER_SECOND), Entry(BULLET_DAMAGE), Entry(ON_LINE_COIN_GAIN_DE_GREEN),
    Entry(OFF_LINE_COIN_GAIN_DE_GREEN), Entry(SPEED_UP_COSER), Entry(DAMAGE_UP_COSER), Entry(ON_LINE_UP_COSER),
    Entry(OFF_LINE_UP_COSER), Entry(CURRENT_PANEL_TYPE),
    Entry(SOUND_ON), Entry(VEBRATING_STATE), Entry(LANGUAGE),
    Entry(CAR_INDEX), Entry(BACK_THEMS_INDEX), Entry(CAR_COST), Entry(UN_LOCAKED_THEM_INDEX), Entry(BOSS_SELECT_INDEX),
    Entry(FIRST_BOSS_OPEN), Entry(READY_PHOTO_TIMES), Entry(CHECK_STATE), Entry(CHECK_BOSS_INDEX),
    Entry(QUIT_TIME), Entry(GAP_TIMER),
};

/// The numbered keys above.
inline constexpr IntKeyFamily FAMILIES[] = {CAR, THEM};

/// One line per stored name, "name<TAB>int|float|string", the numbered keys spelled out: the
/// form tools outside C++ (tools/kill9) check their own key lists against.
std::string TableText();

} // namespace game::saved
