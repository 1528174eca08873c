#include "game/battle/RemoteHelper.h"

#include <algorithm>
#include <cstdio>

#include <array>

#include "engine/core/Log.h"
#include "engine/json/GuardedJson.h"
#include "engine/res/Resources.h"
#include "game/platform/HostActivity.h"

namespace game {
namespace {

// The keys kept with the defaults, in the order they are read.
constexpr std::array<const char*, 20> kDefaultKeys = {
    RemoteHelper::TOTAL_EXP, RemoteHelper::DIFFCULT_INTERAL, RemoteHelper::DIFFCULT_DEGREEN,
    RemoteHelper::MIN_HP_DEGREEN, RemoteHelper::MAX_HP_DEGREEN, RemoteHelper::RELAXED_BALL_NUMBER,
    RemoteHelper::PARENT_BALL_NUMBER, RemoteHelper::EXP_BALL_MIN_INTERVAL, RemoteHelper::EXP_BALL_MAX_INTERVAL,
    RemoteHelper::COIN_GAIN_DEGREEN, RemoteHelper::REDUCE_DIFFCULTY_HP_PARAMS, RemoteHelper::REDUCE_DIFFCULTY_EXP_MIN,
    RemoteHelper::REDUCE_DIFFCULTY_EXP_MAX, RemoteHelper::ADJUST_DIFFCULTY_EXP_MIN_K,
    RemoteHelper::ADJUSt_DIFFCULTY_EXP_MAX_K, RemoteHelper::FIRST_GAP_TIME, RemoteHelper::GAP_TIME,
    RemoteHelper::GAP_COUNTER, RemoteHelper::BOSS_HP_MULTI, RemoteHelper::FIRE_SPEED_ADD_PARAMS,
};

} // namespace

void RemoteHelper::Awake() { LoadGameSettingFromJson(); }

bool RemoteHelper::LoadGameSettingFromJson() {
    const auto text = engine::Resources::LoadText(DEFAULTS_RESOURCE);
    return LoadGameSettingFromText(text ? *text : std::string());
}

bool RemoteHelper::LoadGameSettingFromText(std::string_view text) {
    engine::Log::Info("读取到的文件为:", text);
    if (text.empty()) return false;

    engine::GuardedJson parsed = engine::ParseGuardedJson(text);
    if (!parsed.value || !parsed.value->is_object()) {
        engine::Log::Error("defaults_setting refused: ",
                           parsed.value ? "not a JSON object" : engine::RefusalText(parsed.refusal));
        return false;
    }
    const nlohmann::json& root = *parsed.value;
    int missing = 0;
    for (const char* key : kDefaultKeys) {
        auto it = root.find(key);
        if (it == root.end()) {
            ++missing;
            continue;
        }
        // A list is kept as its array text, like a remote value; a number as its number text.
        if (it->is_string()) defualtSettingDictionary[key] = it->get<std::string>();
        else defualtSettingDictionary[key] = it->dump();
    }
    if (missing > 0) engine::Log::Error("defaults_setting lacks ", missing, " of the ", kDefaultKeys.size(), " keys");
    engine::Log::Info("解析完成");
    return true;
}

std::string RemoteHelper::ShortEscaped(const std::string& text) {
    // The answer comes from outside: only its start goes to the log, control bytes escaped,
    // so a huge or strange value cannot flood or garble it.
    constexpr size_t PREFIX = 48;
    size_t cut = std::min(PREFIX, text.size());
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole letters only
    std::string out;
    for (size_t i = 0; i < cut; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f || c == '\\') {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string RemoteHelper::GetString(const std::string& key) const {
    // The bridge's GetRemoteString is this same host call; asking the host directly keeps
    // the tuning readable in scenes (and tools) that have no bridge object.
    std::string answer;
    IHostActivity& host = HostActivity::Get();
    if (host.IsPresent()) {
        answer = host.GetString(key);
        engine::Log::Info("远程配置读取到的数据为:", ShortEscaped(answer));
    }
    if (!answer.empty()) return answer;
    return GetDefaultString(key);
}

std::string RemoteHelper::GetDefaultString(const std::string& key) const {
    auto it = defualtSettingDictionary.find(key);
    return it == defualtSettingDictionary.end() ? std::string() : it->second;
}

} // namespace game
