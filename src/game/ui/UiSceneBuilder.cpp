/*
 * Creates the kit's root in the scene and records its object in `refs`.
 */
#include "game/ui/UiSceneBuilder.h"

#include "game/ui/kit/Kit.h"

namespace game {

void BuildUi(engine::Scene& scene, MainSceneRefs& refs) {
    kit::Kit root = kit::Kit::Root(scene);
    refs.uiRoot = &root.Object();
}

} // namespace game
