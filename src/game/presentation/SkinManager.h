#pragma once
// Dresses the title scene in the saved car and theme: the roaming car, the sky and the
// ground strip.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class SkinManager : public engine::Cloneable<SkinManager, engine::Behaviour> {
public:
    /// Height at which the car is made.
    float posY = -3.95f;
    /// One car template per car index.
    std::vector<engine::Ref<engine::GameObject>> carArray;
    /// Sky and ground strip per theme index.
    std::vector<engine::SpriteId> skySprites, buildingSprites;
    engine::Ref<engine::SpriteRenderer> skyRender, buildingRender;
    /// The car on show.
    engine::Ref<engine::GameObject> normalCar;

    /// The saved car and theme.
    void Start() override;
    /// Replaces the car on show (tag "PlayerNormal") with a copy of car `index`.
    void SpawnNormalCar(int index);
    /// The sky and ground strip of theme `index`.
    void ChangeBackSkin(int index);
};

} // namespace game
