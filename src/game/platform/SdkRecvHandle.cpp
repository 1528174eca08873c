/*
 * Checks a JSON text from the host, looks its integer kind up in m_handleDict and passes the
 * original text, not the parsed object, to the operation found there.
 */
#include "game/platform/SdkRecvHandle.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/json/GuardedJson.h"

namespace game {

void SdkRecvHandle::recvHandle(const std::string& jsonInfo) {
    const engine::GuardedJson parsed = engine::ParseGuardedJson(jsonInfo);
    if (!parsed.value || !parsed.value->is_object()) {
        engine::Log::Warning("host message refused: ",
                             parsed.value ? "not a JSON object" : engine::RefusalText(parsed.refusal), " (",
                             jsonInfo.size(), " bytes)");
        return;
    }
    const auto type = parsed.value->find("jsonType");
    if (type == parsed.value->end() || !type->is_number_integer()) {
        engine::Log::Warning("host message refused: no integer \"jsonType\"");
        return;
    }
    const auto number = type->get<long long>();
    // The range is checked before the cast, because 4294967296 would otherwise narrow to 0 and run
    // the operation for rewardAdLoadSuc.
    if (number >= INT32_MIN && number <= INT32_MAX) {
        const auto handler = m_handleDict.find(static_cast<recvType>(number));
        // An entry holding an empty std::function counts as unknown, since calling it would throw.
        if (handler != m_handleDict.end() && handler->second) {
            handler->second(jsonInfo);
            return;
        }
    }
    engine::Log::Error("类型未找到，请检查 jsonType: ", number);
}

} // namespace game
