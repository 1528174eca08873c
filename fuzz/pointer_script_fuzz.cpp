// libFuzzer target: any text as a pointer script (--input FILE) parses to events or to one
// error naming a line, never a crash; what parses is sorted, finite and survives a round
// trip through the recorder's line format. Run: build-fuzz/fuzz/pointer_script_fuzz -max_len=4096
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/app/PointerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PointerScriptResult r = engine::ParsePointerScript(text);
    if (!r.error.empty()) {
        if (!r.events.empty() || !r.error.starts_with("line ")) __builtin_trap();
        return 0;
    }
    int previous = 1;
    for (const engine::ScriptedPointer& e : r.events) {
        if (e.frame < previous || !std::isfinite(e.design.x) || !std::isfinite(e.design.y)) __builtin_trap();
        previous = e.frame;
        const auto again = engine::ParsePointerScript(engine::FormatPointerLine(e.frame, e.phase, e.design));
        if (again.events.size() != 1 || again.events[0].frame != e.frame || again.events[0].phase != e.phase)
            __builtin_trap();
    }
    return 0;
}
