#include "game/boss/BossPictures.h"

#include <map>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgImage.h"

namespace game {

engine::TexturePtr BossPictures::Get(std::string_view name) {
    // Weak entries: the pictures live as long as some cell shows them, and a new scene
    // (or a test that swaps the art) makes them again.
    static std::map<std::string, std::weak_ptr<engine::Texture>, std::less<>> made;
    std::string_view art = name;
    if (art.starts_with("UI/")) art.remove_prefix(3);
    if (auto it = made.find(art); it != made.end())
        if (engine::TexturePtr alive = it->second.lock()) return alive;
    const engine::SpriteInfo* info = engine::SpriteLibrary::Find(art);
    if (!info || !info->svg) return nullptr;
    engine::Image pixels = info->svg->Rasterize(SCALE);
    if (!pixels.Valid()) return nullptr;
    auto texture = std::make_shared<engine::Texture>(std::move(pixels));
    made[std::string(art)] = texture;
    return texture;
}

} // namespace game
