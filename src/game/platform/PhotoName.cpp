#include "game/platform/PhotoName.h"

namespace game {

bool IsPhotoName(std::string_view name) {
    constexpr std::string_view prefix = "image", suffix = ".jpg";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return false;
    const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Nine digits keep the number an int; one spelling per number keeps names unique.
    if (number.size() > 9 || (number.size() > 1 && number.front() == '0')) return false;
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace game
