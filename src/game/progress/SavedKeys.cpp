/*
 * Prints the key tables as tab-separated text, single keys first, then each numbered family
 * written out entry by entry.
 */
#include "game/progress/SavedKeys.h"

namespace game::saved {

std::string TableText() {
    // Indexed by the value of EType, so the order must stay Int, Float, String.
    static constexpr const char* TYPE_NAMES[] = {"int", "float", "string"};
    std::string text;
    for (const KeyEntry& key : ALL_KEYS)
        text.append(key.name).append("\t").append(TYPE_NAMES[static_cast<int>(key.type)]).append("\t").append(key.constant).append("\n");
    for (const FamilyEntry& entry : FAMILIES)
        for (int i = 0; i < entry.family.count; ++i)
            text.append(entry.family.Name(i)).append("\tint\t").append(entry.constant).append("[").append(std::to_string(i)).append("]\n");
    return text;
}

} // namespace game::saved
