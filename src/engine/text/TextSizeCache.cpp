#include "engine/text/TextSizeCache.h"

namespace engine {

std::string& TextSizeCache::KeyFor(std::string_view text, const Shape& shape) {
    // The shape's bytes first, then the text: texts may hold any byte, the shape has a fixed length.
    const int fields[] = {shape.px, shape.fx, shape.effect, shape.bold ? 1 : 0, shape.wrap, shape.alignment};
    key_.assign(reinterpret_cast<const char*>(fields), sizeof fields);
    key_.append(text);
    return key_;
}

std::optional<std::pair<int, int>> TextSizeCache::Find(std::string_view text, const Shape& shape) {
    if (auto it = sizes_.find(KeyFor(text, shape)); it != sizes_.end()) return it->second;
    return std::nullopt;
}

void TextSizeCache::Remember(std::string_view text, const Shape& shape, std::pair<int, int> size) {
    if (sizes_.size() >= kMaxSizes) sizes_.clear();
    sizes_.insert_or_assign(KeyFor(text, shape), size);
}

} // namespace engine
