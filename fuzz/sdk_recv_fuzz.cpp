// libFuzzer target: any text as a JSON message from the host. The receiver hands a text to
// the operation of its "jsonType" only when the text is a JSON object whose "jsonType" is
// that integer; everything else is a log line. The same bytes also go through the result
// text reader every advertisement listener uses, whose placement is field 1 exactly.
// Run: build-fuzz/fuzz/sdk_recv_fuzz -max_len=8192
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/platform/HostResultText.h"
#include "game/platform/SdkRecvHandle.h"

namespace {

// Field 1 of a comma-separated text, written the plain way as the reader's yardstick.
std::string FieldOne(std::string_view text, bool& present) {
    int field = 0;
    std::string out;
    present = false;
    for (char c : text) {
        if (c == ',') {
            if (++field == 2) break;
            if (field == 1) present = true;
            continue;
        }
        if (field == 1) out += c;
    }
    return out;
}

void CheckResultText(std::string_view text) {
    const game::HostResultText result(text);
    bool present = false;
    const std::string expected = FieldOne(text, present);
    if (result.Empty() != text.empty()) __builtin_trap();
    if (result.Placement() != expected) __builtin_trap();
    if (result.IsFor(expected) != present) __builtin_trap();
    if (present && result.IsFor(expected + "x")) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckResultText(text);

    game::SdkRecvHandle handle;
    int calls = 0;
    int kind = -1;
    for (int k = 0; k <= static_cast<int>(game::SdkRecvHandle::recvType::androidVersion); ++k) {
        handle.m_handleDict[static_cast<game::SdkRecvHandle::recvType>(k)] = [&, k](const std::string& got) {
            if (got != text) __builtin_trap();
            ++calls;
            kind = k;
        };
    }
    handle.recvHandle(text);
    if (calls > 1) __builtin_trap();
    if (calls == 1) {
        // Whatever the receiver accepted, a plain parse must read the same kind from it.
        const nlohmann::json plain = nlohmann::json::parse(text, nullptr, false);
        if (plain.is_discarded() || !plain.is_object()) __builtin_trap();
        const auto type = plain.find("jsonType");
        if (type == plain.end() || !type->is_number_integer() || type->get<long long>() != kind) __builtin_trap();
    }
    return 0;
}
