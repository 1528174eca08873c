// The tuning half of BattleManager: remote tuning lists, the fixed maps, the level model
// and stone HP.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/GuardedJson.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RemoteHelper.h"
#include "game/progress/GamePoorManager.h"

namespace game {
namespace {

// Turns remote tuning text into checked lists, then builds the current level's model and the HP of
// its stones from them. GetRemoteConfig finds the RemoteHelper first, because the loaders read the
// cached pointer; each list falls back from the remote text to the default text and finally to
// empty. CaculateLevelData picks entries from those lists and must therefore run after loading.
// GetMapHp and GetRandomHp then serve each new stone, from fixed tables up to level 5 and from a
// random range after it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A number written as text ("12", " 0.5 "); the whole text must be the number.
template <class T> std::optional<T> NumberFromText(std::string_view text) {
    // std::from_chars does not skip leading spaces, and trailing ones would fail the end check
    // below.
    text = Trim(text);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a rest, such as "12abc", or "1.5" when T is int.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // std::from_chars reads "inf" and "nan" as valid floating-point numbers, so they have to
        // be refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// One list element: a JSON number, or a string holding one. Integers must fit 32 bits.
template <class T> std::optional<T> Element(const nlohmann::json& e) {
    if (e.is_string()) return NumberFromText<T>(e.get_ref<const std::string&>());
    if (!e.is_number()) return std::nullopt;
    const double d = e.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        // The JSON library stores 5 as unsigned and -5 as signed. Signed values are compared as
        // 64-bit integers; unsigned and decimal ones go through the double check below, which must
        // come before the cast because converting an out-of-range double to int is undefined.
        if (e.is_number_integer() && !e.is_number_unsigned()) {
            const auto v = e.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
            return static_cast<int>(v);
        }
        if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return std::nullopt;
        // So the JSON number 1.9 becomes 1, while the string "1.9" is refused for an int list.
        return static_cast<int>(d); // a JSON integer conversion truncates a decimal
    } else {
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
}

// The list in `text`, or why it is refused.
template <class T> std::optional<std::vector<T>> ParseList(const std::string& text, std::string& why) {
    // All or nothing: one bad entry refuses the whole list, so positions never shift. A returned
    // list has at least one entry, and `why` is written only on refusal.
    engine::GuardedJson parsed = engine::ParseGuardedJson(text);
    if (!parsed.value) {
        why = engine::RefusalText(parsed.refusal);
        return std::nullopt;
    }
    if (!parsed.value->is_array()) {
        why = "not a JSON array";
        return std::nullopt;
    }
    if (parsed.value->empty()) {
        why = "an empty array";
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(parsed.value->size());
    for (const auto& e : *parsed.value) {
        auto v = Element<T>(e);
        if (!v) {
            why = "an entry that is not a number";
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

// Pads the list with its last value, so an index past the tuned entries still finds the final
// setting: {3, 5} with two copies would become {3, 5, 5, 5}. Call it once per freshly read list,
// since a second call pads again.
template <class T> void Extend(std::vector<T>& list) {
    if (list.empty()) return;
    const T last = list.back();
    list.insert(list.end(), BattleManager::EXTEND_COPIES, last);
}

// "1..100", "above 0, up to 100": the range as the warning states it.
std::string RangeText(const TuningRange& range) {
    std::ostringstream text;
    if (range.aboveLowest) text << "above " << range.lowest << ", up to " << range.highest;
    else text << range.lowest << ".." << range.highest;
    return text.str();
}

// Stops at the first bad entry and writes `why` only then. Where ascending order is asked for,
// equal neighbours pass: 5, 5, 8 is accepted and 5, 4 is refused.
template <class T> bool InRange(const std::vector<T>& list, const TuningRange& range, std::string& why) {
    for (size_t i = 0; i < list.size(); ++i) {
        const T v = list[i];
        if (!range.Holds(static_cast<double>(v))) {
            std::ostringstream text;
            text << "an entry " << v << " outside " << RangeText(range);
            why = text.str();
            return false;
        }
        if (range.ascending && i > 0 && v < list[i - 1]) {
            why = "interval bounds that are not ascending";
            return false;
        }
    }
    return true;
}

// The remote list of `key`, or the default text's list after one error line; a remote list
// with a value outside `range` is refused with one warning.
template <class T> std::vector<T> ReadList(const RemoteHelper* remote, const char* key, const TuningRange& range) {
    // No message here, because FindRemoteHelper has already logged the missing helper.
    if (!remote) return {};
    const std::string text = remote->GetString(key);
    const std::string fallback = remote->GetDefaultString(key);
    std::string why;
    if (auto list = ParseList<T>(text, why)) {
        // The default text is taken without a range check; only a text that differs from it has to
        // fit the range.
        if (text == fallback || InRange(*list, range, why)) return std::move(*list);
        engine::Log::Warning("tuning key ", key, ": the remote value has ", why, "; using the default list");
        // The warning above must be logged first, as this call overwrites `why` if the default
        // fails to parse.
        if (auto def = ParseList<T>(fallback, why)) return std::move(*def);
        engine::Log::Error("tuning key ", key, ": the default is ", why, " too; the list stays empty");
        return {};
    }
    // Parsing the same text again would fail in the same way, so it ends here with a single error.
    if (text == fallback) {
        engine::Log::Error("tuning key ", key, ": the default is ", why, "; the list stays empty");
        return {};
    }
    engine::Log::Error("tuning key ", key, ": the remote value is ", why, "; using the default list");
    if (auto list = ParseList<T>(fallback, why)) return std::move(*list);
    engine::Log::Error("tuning key ", key, ": the default is ", why, " too; the list stays empty");
    return {};
}

// A paired minimum/maximum list: the maximum must be at least as long as the minimum, and
// only as many pairs as the minimum has are taken.
template <class T>
void ReadPair(const RemoteHelper* remote, const char* minKey, const char* maxKey, std::vector<T>& minOut, std::vector<T>& maxOut,
              const TuningRange& range) {
    // Clearing first means that a failure leaves both lists empty instead of keeping values from
    // an earlier load.
    minOut.clear();
    maxOut.clear();
    if (!remote) return;
    bool outOfRange = false;
    // Checks both texts as one unit and fills the outputs only after the last check, so a failed
    // attempt never leaves half a pair behind. It runs first on the remote texts and then, if
    // needed, on the defaults.
    auto parsePair = [&](const std::string& minText, const std::string& maxText, std::string& why) -> bool {
        std::string whyMin, whyMax;
        auto lo = ParseList<T>(minText, whyMin);
        auto hi = ParseList<T>(maxText, whyMax);
        if (!lo || !hi) {
            why = !lo ? std::string(minKey) + " is " + whyMin : std::string(maxKey) + " is " + whyMax;
            return false;
        }
        if (hi->size() < lo->size()) {
            why = std::string(maxKey) + " is shorter than " + minKey;
            return false;
        }
        std::string whyRange;
        // Unlike ReadList, this range check applies to the default texts as well.
        if (!InRange(*lo, range, whyRange) || !InRange(*hi, range, whyRange)) {
            why = "has " + whyRange;
            outOfRange = true;
            return false;
        }
        for (size_t i = 0; i < lo->size(); ++i) {
            // Equal bounds are allowed and give a fixed value.
            if ((*hi)[i] < (*lo)[i]) {
                why = "has a maximum below its minimum";
                outOfRange = true;
                return false;
            }
        }
        minOut.assign(lo->begin(), lo->end());
        // Surplus maxima are dropped: 3 minima with 5 maxima give 3 pairs. The length check above
        // keeps this end iterator inside the list.
        maxOut.assign(hi->begin(), hi->begin() + static_cast<std::ptrdiff_t>(lo->size()));
        return true;
    };
    const std::string minText = remote->GetString(minKey), maxText = remote->GetString(maxKey);
    const std::string minDefault = remote->GetDefaultString(minKey), maxDefault = remote->GetDefaultString(maxKey);
    std::string why;
    if (parsePair(minText, maxText, why)) return;
    // One differing key is enough to count as remote. The fallback then replaces both lists, so a
    // remote minimum is never paired with a default maximum.
    const bool wasDefault = minText == minDefault && maxText == maxDefault;
    if (wasDefault) {
        engine::Log::Error("tuning keys ", minKey, "/", maxKey, ": the default ", why, "; the lists stay empty");
        return;
    }
    // Readable numbers with unusable values give a warning; malformed text or mismatched lengths
    // give an error.
    if (outOfRange) engine::Log::Warning("tuning keys ", minKey, "/", maxKey, ": the remote value ", why, "; using the default lists");
    else engine::Log::Error("tuning keys ", minKey, "/", maxKey, ": the remote ", why, "; using the default lists");
    if (!parsePair(minDefault, maxDefault, why))
        engine::Log::Error("tuning keys ", minKey, "/", maxKey, ": the default ", why, " too; the lists stay empty");
}

// A single value: the remote text, else the default text, else `current` is kept. A remote
// value outside `range` is refused with one warning.
template <class T> T ReadSingle(const RemoteHelper* remote, const char* key, T current, const TuningRange& range) {
    // Without a helper the caller's present value stays, so assigning the result back changes
    // nothing.
    if (!remote) return current;
    const std::string text = remote->GetString(key);
    const std::string fallback = remote->GetDefaultString(key);
    if (auto v = NumberFromText<T>(text)) {
        // As in ReadList, the default text is exempt from the range check.
        if (text == fallback || range.Holds(static_cast<double>(*v))) return *v;
        engine::Log::Warning("tuning key ", key, ": the remote value ", *v, " is outside ", RangeText(range), "; using the default");
        if (auto d = NumberFromText<T>(fallback)) return *d;
        engine::Log::Error("tuning key ", key, ": the default is not a number; keeping ", current);
        return current;
    }
    // When the text is the default itself, a second parse is pointless and the code goes straight
    // to the last error.
    if (text != fallback) {
        engine::Log::Error("tuning key ", key, ": the remote value is not a number; using the default");
        if (auto v = NumberFromText<T>(fallback)) return *v;
    }
    engine::Log::Error("tuning key ", key, ": the default is not a number; keeping ", current);
    return current;
}

} // namespace

// Levels count from 1, so level 1 reads slot 0. Outside 1 to 15 the result is null, and a caller
// must check the level before dereferencing.
const std::vector<int>* BattleManager::MapStoneType(int level) {
    static const std::vector<int>* const maps[] = {
        &map1StoneType, &map2StoneType, &map3StoneType, &map4StoneType, &map5StoneType,
        &map6StoneType, &map7StoneType, &map8StoneType, &map9StoneType, &map10StoneType,
        &map11StoneType, &map12StoneType, &map13StoneType, &map14StoneType, &map15StoneType,
    };
    return level >= 1 && level <= 15 ? maps[level - 1] : nullptr;
}

RemoteHelper* BattleManager::FindRemoteHelper() {
    // The search runs only while no helper is cached, so a failed lookup is tried again, and
    // logged again, on the next call.
    if (!remoteHelper) {
        if (engine::GameObject* controller = engine::GameObject::FindWithTag(GamePoorManager::TAG_GAME_CONTROLLER))
            remoteHelper = controller->GetComponent<RemoteHelper>();
    }
    if (!remoteHelper) engine::Log::Error("no RemoteHelper on the object tagged GameController; tuning lists stay empty");
    return remoteHelper.Get();
}

// The progress manager's level wins over this object's own currentLevelIndex, which only stands in
// when there is no manager.
int BattleManager::SavedLevelIndex() const {
    if (GamePoorManager* manager = GamePoorManager::_instance.Get()) return manager->CurrentLevelIndex();
    return currentLevelIndex;
}

void BattleManager::GetRemoteConfig() {
    FindRemoteHelper();
    LoadTotalExpData();
    LoadCoinGainDegreenData();
    LoadDiffcultIntervalData();
    LoadDifficultDegreenData();
    LoadHpIntervalData();
    LoadParentBallNumberData();
    LoadExpBallIntervalData();
    LoadAdJustExpNumberData();
    LoadSingleData();
}

void BattleManager::LoadTotalExpData() {
    expList = ReadList<int>(remoteHelper.Get(), RemoteHelper::TOTAL_EXP, RemoteHelper::TOTAL_EXP_RANGE);
    // CaculateLevelData reads this list at currentLevelIndex / 5, and the padding covers high
    // levels.
    Extend(expList);
}

void BattleManager::LoadCoinGainDegreenData() {
    coinGainDegreenList = ReadList<float>(remoteHelper.Get(), RemoteHelper::COIN_GAIN_DEGREEN, RemoteHelper::COIN_GAIN_DEGREEN_RANGE);
    Extend(coinGainDegreenList);
}

// Not padded, unlike the lists that CaculateLevelData indexes itself; this one goes to the
// LevelModel whole.
void BattleManager::LoadDiffcultIntervalData() {
    diffcultIntervalList = ReadList<int>(remoteHelper.Get(), RemoteHelper::DIFFCULT_INTERAL, RemoteHelper::DIFFCULT_INTERAL_RANGE);
}

void BattleManager::LoadDifficultDegreenData() {
    diffcultDegreenList = ReadList<float>(remoteHelper.Get(), RemoteHelper::DIFFCULT_DEGREEN, RemoteHelper::DIFFCULT_DEGREEN_RANGE);
    Extend(diffcultDegreenList);
}

// The two lists come out equally long, or both empty, so one index is valid for both.
void BattleManager::LoadHpIntervalData() {
    ReadPair(remoteHelper.Get(), RemoteHelper::MIN_HP_DEGREEN, RemoteHelper::MAX_HP_DEGREEN, minHpDegreenList, maxHpDegreenList,
             RemoteHelper::HP_DEGREEN_RANGE);
}

void BattleManager::LoadParentBallNumberData() {
    parentBallNumberList = ReadList<int>(remoteHelper.Get(), RemoteHelper::PARENT_BALL_NUMBER, RemoteHelper::PARENT_BALL_NUMBER_RANGE);
}

void BattleManager::LoadExpBallIntervalData() {
    ReadPair(remoteHelper.Get(), RemoteHelper::EXP_BALL_MIN_INTERVAL, RemoteHelper::EXP_BALL_MAX_INTERVAL,
             minExpBallIntervalList, maxExpBallIntervalList, RemoteHelper::EXP_BALL_INTERVAL_RANGE);
}

// The minimum and maximum lists are read separately, not through ReadPair, so one can fall back to
// its default while the other keeps the remote values.
void BattleManager::LoadAdJustExpNumberData() {
    adJustExpMinList = ReadList<float>(remoteHelper.Get(), RemoteHelper::ADJUST_DIFFCULTY_EXP_MIN_K, RemoteHelper::ADJUST_DIFFCULTY_EXP_K_RANGE);
    Extend(adJustExpMinList);
    adJustExpMaxList = ReadList<float>(remoteHelper.Get(), RemoteHelper::ADJUSt_DIFFCULTY_EXP_MAX_K, RemoteHelper::ADJUST_DIFFCULTY_EXP_K_RANGE);
    Extend(adJustExpMaxList);
}

// These values live in GamePoorManager, not in BattleManager. Each current value is passed in as
// the last fallback, so unreadable remote and default texts leave it as it was.
void BattleManager::LoadSingleData() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (!manager) {
        engine::Log::Warning("no GamePoorManager; the single tuning values are not applied");
        return;
    }
    const RemoteHelper* remote = remoteHelper.Get();
    manager->gapTime = ReadSingle<float>(remote, RemoteHelper::GAP_TIME, manager->gapTime, RemoteHelper::GAP_TIME_RANGE);
    engine::Log::Info("最终的读取插屏 Gap Time is :", manager->gapTime);
    manager->gapCounter = ReadSingle<int>(remote, RemoteHelper::GAP_COUNTER, manager->gapCounter, RemoteHelper::GAP_COUNTER_RANGE);
    engine::Log::Info("最终的读取插屏 Gap Counter is :", manager->gapCounter);
    manager->bossHpMulti = ReadSingle<int>(remote, RemoteHelper::BOSS_HP_MULTI, manager->bossHpMulti, RemoteHelper::BOSS_HP_MULTI_RANGE);
    engine::Log::Info("最终的读取BossHpMulti  is :", manager->bossHpMulti);
    manager->fireSpeedAddParams = ReadSingle<int>(remote, RemoteHelper::FIRE_SPEED_ADD_PARAMS, manager->fireSpeedAddParams, RemoteHelper::FIRE_SPEED_ADD_PARAMS_RANGE);
    engine::Log::Info("最终的读取复活火力倍数 is :", manager->fireSpeedAddParams);
}

void BattleManager::PushLowMapStones(EStoneSizeType size) { lowMapStones.push_back(size); }

void BattleManager::ClearLowMapStones() { lowMapStones.clear(); }

// Besides returning the summed weight, this replaces lowMapStones with the map's sizes in map
// order. The last call therefore decides which stones are listed, and total and list always come
// from the same map.
int BattleManager::GetArrayMulti(const std::vector<int>& map) {
    ClearLowMapStones();
    int total = 0;
    for (int entry : map) {
        // The cast is unchecked, so map entries must be the integer values of EStoneSizeType.
        PushLowMapStones(static_cast<EStoneSizeType>(entry));
        total += StoneWeight(entry);
    }
    engine::Log::Info("关卡Map的总球数", total);
    return total;
}

// Chooses the level's total weight, then builds a new LevelModel from it and the loaded lists.
// Without a GamePoorManager it assumes no deaths, a normal level and neutral factors of 1.
void BattleManager::CaculateLevelData() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    const int level = SavedLevelIndex();
    const int dieNumber = manager ? manager->curreltLvDieNumber : 0;
    const ELevelType type = manager ? manager->currentLevelType : ELevelType::Normal;
    // Integer division puts five levels on one tuning entry: levels 15 to 19 all read entry 3. It
    // uses currentLevelIndex, while the choice of map below uses the saved level.
    const int k = currentLevelIndex / 5;

    // Stays at 10 only for a level below 1 that is not a boss level.
    int total = 10;
    if (level >= 16) {
        total = TuningEntry(expList, k, "expList", 10, tuningWarnings_);
    } else if (level >= 1 && (level < 5 || dieNumber < 2)) {
        // Dereferencing is fine because this branch only sees levels 1 to 15, where MapStoneType
        // is not null. Levels 1 to 4 keep their own map however often the player died.
        total = GetArrayMulti(*MapStoneType(level));
    } else if (level >= 5) {
        static const std::vector<int>* const reduced[] = {&reduceMap1StoneType, &reduceMap2StoneType, &reduceMap3StoneType};
        // Reached on levels 5 to 15 after two or more deaths: one of three reduced maps is drawn
        // instead of the level's own.
        total = GetArrayMulti(*reduced[engine::Random::Range(0, 3)]);
    }
    // Has to come after the choice above, because it overrides both the total and the lowMapStones
    // filled there.
    if (type == ELevelType::Boss && level <= 6) total = GetArrayMulti(map6StoneType);

    const float multi = manager ? manager->multiDiffcult : 1.0f;
    // A new object is made on each call, so a shared pointer taken earlier still refers to the
    // previous level's model.
    currentLevelModel = std::make_shared<LevelModel>(LevelModelDef{
        .totalExp = total,
        .diffcultDegreen = TuningEntry(diffcultDegreenList, k, "diffcultDegreenList", 1.0f, tuningWarnings_) * multi,
        .adjustExpMinK = TuningEntry(adJustExpMinList, k, "adJustExpMinList", 1.0f, tuningWarnings_),
        .adjustExpMaxK = TuningEntry(adJustExpMaxList, k, "adJustExpMaxList", 1.0f, tuningWarnings_),
        .expInterval = diffcultIntervalList,
        .minHpDegreen = minHpDegreenList,
        .maxHpDegreen = maxHpDegreenList,
        .minExpBallInterval = minExpBallIntervalList,
        .maxExpBallInterval = maxExpBallIntervalList,
        .parentBallNumber = parentBallNumberList,
        .coinGainDegreen = coinGainDegreenList,
        .reduceDiffcultHpParam = manager ? manager->reduceDiffcultyHpParam : 1.0f,
        .reduceDiffcultExpMin = manager ? manager->reduceDiffcultyExpMin : 1.0f,
        .reduceDiffcultExpMax = manager ? manager->reduceDiffcultyExpMax : 1.0f,
        .levelType = type,
    });
}

int BattleManager::GetMapHp() {
    static const std::vector<int>* const tables[] = {&map1StoneHp, &map2StoneHp, &map3StoneHp, &map4StoneHp, &map5StoneHp};
    if (currentLevelIndex < 1 || currentLevelIndex > 5) {
        // The cursor moves even when no table applies, so it counts the call either way.
        ++mapReadIndex;
        return 1;
    }
    const std::vector<int>& table = *tables[currentLevelIndex - 1];
    // Past the end the last entry repeats: a table of 3 is read at 0, 1, 2, 2, 2. The tables must
    // not be empty, since std::clamp needs an upper bound that is not below the lower one.
    const int used = std::clamp(mapReadIndex, 0, static_cast<int>(table.size()) - 1);
    mapReadIndex = used + 1;
    return table[static_cast<size_t>(used)];
}

int BattleManager::GetRandomHp(float hurt, float diffcultDegreen, float minHpDegreen, float maxHpDegreen) {
    const int level = SavedLevelIndex();
    // From level 5 on, the hurt value counts as at least the level number, so weak damage does not
    // keep stones weak.
    if (level >= 5 && hurt < static_cast<float>(level)) hurt = static_cast<float>(level);
    const float base = hurt * diffcultDegreen;
    // Remote factors can be absurd (huge, negative, overflowing to infinity); the range is
    // kept finite so HP stays a positive int whatever they are.
    auto bound = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 2.0e9f); };
    // Both ends are bounded before the draw. NaN is tested for separately because std::clamp would
    // pass it through, and it can arise from zero times infinity.
    const float drawn = engine::Random::Range(bound(base * minHpDegreen), bound(base * maxHpDegreen));
    // Written as a negation so that NaN also ends up here, since each comparison with NaN is
    // false.
    if (!(drawn > 0.0f)) return 1;
    if (drawn >= 2.0e9f) return 2000000000;
    // Truncating and adding 1 keeps the result at 1 or more: 0.2 gives 1 and 7.3 gives 8.
    return static_cast<int>(drawn) + 1;
}

} // namespace game
