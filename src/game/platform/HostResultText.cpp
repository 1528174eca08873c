/*
 * Cuts out field 1 once, at construction: "a,b" and "a,b,c" both give "b", while "a," gives an
 * empty placement that still counts as present.
 */
#include "game/platform/HostResultText.h"

namespace game {

HostResultText::HostResultText(std::string_view text) : empty_(text.empty()) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return;
    const size_t end = text.find(',', first + 1);
    const std::string_view field = text.substr(first + 1, end == std::string_view::npos ? std::string_view::npos : end - first - 1);
    hasPlacement_ = true;
    placement_ = std::string(field);
}

} // namespace game
