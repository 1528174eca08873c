#include "game/presentation/CloudMove.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

using namespace engine;

void CloudMove::Drift() {
    const float to = GetTransform().Position().x + Random::Range(-5.0f, 5.0f);
    const float seconds = Random::Range(10.0f, 25.0f);
    // The tween ends silently with the cloud, so the handle never outlives it.
    Tween::MoveX(GetTransform(), to, seconds).SetEase(EEase::Linear).OnComplete([this] { Drift(); });
}

} // namespace game
