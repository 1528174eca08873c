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

/// A key's name and type, for code that walks every key (the fuzz target, the tools), and
/// the constant that holds it here, which tools outside C++ name the key by.
struct KeyEntry {
    std::string_view name;
    EType type;
    std::string_view constant;
};

constexpr KeyEntry Entry(const IntKey& key, std::string_view constant) { return {key.name, EType::Int, constant}; }
constexpr KeyEntry Entry(const FloatKey& key, std::string_view constant) { return {key.name, EType::Float, constant}; }
constexpr KeyEntry Entry(const StringKey& key, std::string_view constant) { return {key.name, EType::String, constant}; }

/// A family of numbered keys and the constant that holds it here.
struct FamilyEntry {
    IntKeyFamily family;
    std::string_view constant;
};

constexpr FamilyEntry Entry(const IntKeyFamily& family, std::string_view constant) { return {family, constant}; }

// The constant's name is spelled by the preprocessor, so it cannot drift from the constant.
#define SPLITSTONE_SAVED_ENTRY(key) Entry(key, #key)

/// Every single key above, in the order of the table; the numbered ones are in FAMILIES.
inline constexpr KeyEntry ALL_KEYS[] = {
    SPLITSTONE_SAVED_ENTRY(PLAYER_COIN_NUMBER), SPLITSTONE_SAVED_ENTRY(BEST_SCORE),
    SPLITSTONE_SAVED_ENTRY(LV_INDEX), SPLITSTONE_SAVED_ENTRY(CURRENT_LV_DIE_NUMNER), SPLITSTONE_SAVED_ENTRY(TOTAL_LEVEL_NUMBER),
    SPLITSTONE_SAVED_ENTRY(STILL_LEVEL), SPLITSTONE_SAVED_ENTRY(CURRENT_PLAY_COUNT), SPLITSTONE_SAVED_ENTRY(DIE_OR_WIN_DATA),
    SPLITSTONE_SAVED_ENTRY(LEVEL_TEMP_HURT), SPLITSTONE_SAVED_ENTRY(MULTI_DIFFCULT), SPLITSTONE_SAVED_ENTRY(REDUCE_DIFFCULTY_HP_PARAM),
    SPLITSTONE_SAVED_ENTRY(REDUCE_DIFFCULTY_EXP_MIN), SPLITSTONE_SAVED_ENTRY(REDUCE_DIFFCULTY_EXP_MAX),
    SPLITSTONE_SAVED_ENTRY(BULLET_NUMBER_PER_SECOND), SPLITSTONE_SAVED_ENTRY(BULLET_DAMAGE), SPLITSTONE_SAVED_ENTRY(ON_LINE_COIN_GAIN_DE_GREEN),
    SPLITSTONE_SAVED_ENTRY(OFF_LINE_COIN_GAIN_DE_GREEN), SPLITSTONE_SAVED_ENTRY(SPEED_UP_COSER), SPLITSTONE_SAVED_ENTRY(DAMAGE_UP_COSER),
    SPLITSTONE_SAVED_ENTRY(ON_LINE_UP_COSER), SPLITSTONE_SAVED_ENTRY(OFF_LINE_UP_COSER), SPLITSTONE_SAVED_ENTRY(CURRENT_PANEL_TYPE),
    SPLITSTONE_SAVED_ENTRY(SOUND_ON), SPLITSTONE_SAVED_ENTRY(VEBRATING_STATE), SPLITSTONE_SAVED_ENTRY(LANGUAGE),
    SPLITSTONE_SAVED_ENTRY(CAR_INDEX), SPLITSTONE_SAVED_ENTRY(BACK_THEMS_INDEX), SPLITSTONE_SAVED_ENTRY(CAR_COST),
    SPLITSTONE_SAVED_ENTRY(UN_LOCAKED_THEM_INDEX), SPLITSTONE_SAVED_ENTRY(BOSS_SELECT_INDEX),
    SPLITSTONE_SAVED_ENTRY(FIRST_BOSS_OPEN), SPLITSTONE_SAVED_ENTRY(READY_PHOTO_TIMES), SPLITSTONE_SAVED_ENTRY(CHECK_STATE),
    SPLITSTONE_SAVED_ENTRY(CHECK_BOSS_INDEX),
    SPLITSTONE_SAVED_ENTRY(QUIT_TIME), SPLITSTONE_SAVED_ENTRY(GAP_TIMER),
};

/// The numbered keys above.
inline constexpr FamilyEntry FAMILIES[] = {SPLITSTONE_SAVED_ENTRY(CAR), SPLITSTONE_SAVED_ENTRY(THEM)};

#undef SPLITSTONE_SAVED_ENTRY

/// One line per stored name, "name<TAB>int|float|string<TAB>constant", the numbered keys
/// spelled out with "CONSTANT[index]": the form tools outside C++ (tools/kill9) take their
/// stored names from.
std::string TableText();

} // namespace game::saved
