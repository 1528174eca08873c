#include "game/progress/SavedKeys.h"

namespace game::saved {

std::string TableText() {
    static constexpr const char* TYPE_NAMES[] = {"int", "float", "string"};
    std::string text;
    for (const KeyEntry& key : ALL_KEYS) text.append(key.name).append("\t").append(TYPE_NAMES[static_cast<int>(key.type)]).append("\n");
    for (const IntKeyFamily& family : FAMILIES)
        for (int i = 0; i < family.count; ++i) text.append(family.Name(i)).append("\tint\n");
    return text;
}

} // namespace game::saved
