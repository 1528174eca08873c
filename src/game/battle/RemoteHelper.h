#pragma once
// The tuning keys and their built-in defaults. A key answers with the host's remote value
// when there is one, otherwise with the text of the "defaults_setting" resource, so remote
// and default values always have the same form (the list keys hold their array as text).

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "game/battle/TuningRange.h"

namespace game {

class RemoteHelper : public engine::Cloneable<RemoteHelper, engine::Component> {
public:
    // Each key the game reads, with the range its remote values must lie in (the defaults
    // sit well inside; the edges are wide enough to retune the game, not to break it).
    static constexpr const char* TOTAL_EXP = "total_exp";
    static constexpr TuningRange TOTAL_EXP_RANGE{.lowest = 1, .highest = 100000}; // small stones per level
    static constexpr const char* COIN_GAIN_DEGREEN = "coin_gain_degreen";
    static constexpr TuningRange COIN_GAIN_DEGREEN_RANGE{.lowest = 0, .highest = 100, .aboveLowest = true};
    static constexpr const char* DIFFCULT_INTERAL = "diffcult_interval";
    static constexpr TuningRange DIFFCULT_INTERAL_RANGE{.lowest = 0, .highest = 100, .ascending = true}; // percent of the level
    static constexpr const char* DIFFCULT_DEGREEN = "diffcult_degreen";
    static constexpr TuningRange DIFFCULT_DEGREEN_RANGE{.lowest = 0, .highest = 10, .aboveLowest = true};
    static constexpr const char* MIN_HP_DEGREEN = "min_hp_degreen";
    static constexpr const char* MAX_HP_DEGREEN = "max_hp_degreen";
    static constexpr TuningRange HP_DEGREEN_RANGE{.lowest = 0, .highest = 100, .aboveLowest = true}; // both HP keys
    static constexpr const char* PARENT_BALL_NUMBER = "parent_ball_number";
    static constexpr TuningRange PARENT_BALL_NUMBER_RANGE{.lowest = 0, .highest = 1000};
    static constexpr const char* EXP_BALL_MIN_INTERVAL = "exp_ball_min_interval";
    static constexpr const char* EXP_BALL_MAX_INTERVAL = "exp_ball_max_interval";
    static constexpr TuningRange EXP_BALL_INTERVAL_RANGE{.lowest = 0, .highest = 1000}; // small stones on the field, both keys
    static constexpr const char* ADJUST_DIFFCULTY_EXP_MIN_K = "adjust_diffculty_exp_min_k";
    static constexpr const char* ADJUSt_DIFFCULTY_EXP_MAX_K = "adjust_diffculty_exp_max_k";
    static constexpr TuningRange ADJUST_DIFFCULTY_EXP_K_RANGE{.lowest = 0, .highest = 10, .aboveLowest = true}; // both keys
    static constexpr const char* GAP_TIME = "gap_time";
    static constexpr TuningRange GAP_TIME_RANGE{.lowest = 0, .highest = 86400}; // seconds: at most a day
    static constexpr const char* GAP_COUNTER = "gap_counter";
    static constexpr TuningRange GAP_COUNTER_RANGE{.lowest = 0, .highest = 1000}; // levels
    static constexpr const char* BOSS_HP_MULTI = "boss_hp_multi";
    static constexpr TuningRange BOSS_HP_MULTI_RANGE{.lowest = 1, .highest = 100};
    static constexpr const char* FIRE_SPEED_ADD_PARAMS = "firespeed_add_params";
    static constexpr TuningRange FIRE_SPEED_ADD_PARAMS_RANGE{.lowest = 1, .highest = 100};
    static constexpr const char* RELAXED_BALL_NUMBER = "relaxed_ball_number";
    static constexpr const char* REDUCE_DIFFCULTY_HP_PARAMS = "reduce_diffculty_hp_param";
    static constexpr const char* REDUCE_DIFFCULTY_EXP_MIN = "reduce_diffculty_exp_min";
    static constexpr const char* REDUCE_DIFFCULTY_EXP_MAX = "reduce_diffculty_exp_max";
    static constexpr const char* FIRST_GAP_TIME = "first_gap_time";
    static constexpr const char* DIE_LEVEL_COUNT = "die_level_count";

    /// The resource the defaults come from.
    static constexpr const char* DEFAULTS_RESOURCE = "defaults_setting";

    /// Key → the default value's text.
    std::unordered_map<std::string, std::string> defualtSettingDictionary;

    /// Fills the defaults from the resource.
    void Awake() override;

    /// The remote value when the host gives a non-empty one, otherwise the default text.
    std::string GetString(const std::string& key) const;
    /// The first characters of `text`, control bytes escaped, with its length when cut.
    static std::string ShortEscaped(const std::string& text);
    /// The default text of `key` ("" when the defaults lack it).
    std::string GetDefaultString(const std::string& key) const;

    /// Reads the "defaults_setting" resource; false when it is missing or unusable.
    bool LoadGameSettingFromJson();
    /// Fills the defaults from `text` (the resource's content); false when unusable.
    bool LoadGameSettingFromText(std::string_view text);
};

} // namespace game
