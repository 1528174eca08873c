/*
 * Makes the car templates in index order, so a template's place in the list is its car index, and
 * looks up the saved car and theme.
 */
#include "game/presentation/CarTemplates.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/presentation/CarArt.h"
#include "game/progress/PlayerSave.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"

namespace game {

using namespace engine;

std::vector<Ref<GameObject>> MakeCarTemplates(Scene& scene, const char* tag, int order, const CarEquip& equip) {
    std::vector<Ref<GameObject>> cars;
    for (int i = 0; i < CAR_SKIN_COUNT; ++i) {
        // The longest name, "Car12", needs six bytes with its terminator.
        char name[8];
        std::snprintf(name, sizeof name, "Car%02d", i);
        GameObject& car = scene.CreateTemplate(name);
        car.SetTag(tag);
        BuildCarParts(scene, car, i, ECarPartSpace::World, order);
        // The parts are already attached, so `equip` can look them up; an empty function is
        // skipped.
        if (equip) equip(car, i);
        cars.emplace_back(&car);
    }
    return cars;
}

int SavedCarIndex() {
    if (PlayerSave* m = PlayerSave::Live()) return m->CarIndex();
    return ReadSaved(saved::CAR_INDEX);
}

int SavedThemeIndex() {
    if (PlayerSave* m = PlayerSave::Live()) return m->BackThemsIndex();
    return ReadSaved(saved::BACK_THEMS_INDEX);
}

} // namespace game
