/*
 * Puts the saved car and theme on show when the scene starts, and swaps either one on request.
 * Both paths replace an index out of range with 0 and log a warning, so a bad saved value still
 * leads to a look.
 */
#include "game/presentation/SkinManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/presentation/CarTemplates.h"

namespace game {

using namespace engine;

void SkinManager::Start() {
    SpawnNormalCar(SavedCarIndex());
    ChangeBackSkin(SavedThemeIndex());
}

void SkinManager::SpawnNormalCar(int index) {
    if (carArray.empty()) return;
    if (index < 0 || index >= static_cast<int>(carArray.size())) {
        Log::Warning("car index ", index, " is out of range; car 0 instead");
        index = 0;
    }
    // The old car is looked up by its tag, not through normalCar, so one that was placed in the
    // scene beforehand is replaced too.
    if (GameObject* old = GameObject::FindWithTag(contract::TAG_PLAYER_NORMAL)) Destroy(*old);
    GameObject* templ = carArray[static_cast<size_t>(index)].Get();
    if (!templ) return;
    normalCar = &Instantiate(*templ, InstantiateDef{.placed = true, .position = {0.0f, posY, 0.0f}});
}

void SkinManager::ChangeBackSkin(int index) {
    if (index < 0 || index >= static_cast<int>(skySprites.size())) {
        Log::Warning("theme index ", index, " is out of range; theme 0 instead");
        index = 0;
    }
    // The index was checked against skySprites alone; a shorter buildingSprites, or an empty list,
    // yields sprite id 0 instead of a read past the end.
    const auto at = [index](const std::vector<SpriteId>& list) {
        return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : SpriteId{0};
    };
    if (SpriteRenderer* sky = skyRender.Get()) sky->SetSprite(at(skySprites));
    if (SpriteRenderer* ground = buildingRender.Get()) ground->SetSprite(at(buildingSprites));
}

} // namespace game
