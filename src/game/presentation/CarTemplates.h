#pragma once
// One template per car index, each the car's parts plus whatever the scene's car needs
// (the battle's controller, the title's roaming drive).

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace game {

/// Fits a fresh car template for its scene; `index` is the car's index.
using CarEquip = std::function<void(engine::GameObject& car, int index)>;

/// Thirteen templates "Car00" .. "Car12", tagged `tag`, parts drawn from sorting order
/// `order`, each handed to `equip` last.
std::vector<engine::Ref<engine::GameObject>> MakeCarTemplates(engine::Scene& scene, const char* tag, int order,
                                                             const CarEquip& equip = {});

/// The saved car and theme indices: the game manager's when a game scene runs, else the
/// store's (the title scene has no manager).
int SavedCarIndex();
/// See SavedCarIndex.
int SavedThemeIndex();

} // namespace game
