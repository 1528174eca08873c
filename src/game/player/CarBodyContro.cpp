#include "game/player/CarBodyContro.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/MessageNames.h"
#include "game/progress/GameConstants.h"

namespace game {

void CarBodyContro::Start() {
    if (body) initPosY = body->GetTransform().LocalPosition().y;
}

void CarBodyContro::RemapReferences(const engine::CloneMap& map) { map.Remap(body); }

void CarBodyContro::PlayFireAnimation(float durationTime) {
    if (!body) return;
    ++recoils;
    duration = GameConstants::PARAMS_HALF * durationTime;
    // At the top shoot speed a new event can come before the last recoil ended: finish it
    // at once, so its volley still leaves, and drop the return move it started.
    engine::Tween::Kill(*body, true);
    engine::Tween::Kill(*body, false);
    engine::Tween::LocalMoveY(body->GetTransform(), initPosY + pingPongOffset, duration).OnComplete([ref = engine::Ref<CarBodyContro>(this)] {
        if (ref) ref->PlayBack();
    });
}

void CarBodyContro::PlayBack() {
    if (!body) return;
    engine::Tween::LocalMoveY(body->GetTransform(), initPosY, duration);
    body->SendMessageUpwards(msg::EMITING_BULLETS);
}

const engine::MessageMap& CarBodyContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::PLAY_FIRE_ANIMATION, engine::Op(&CarBodyContro::PlayFireAnimation)},
    });
    return map;
}

} // namespace game
