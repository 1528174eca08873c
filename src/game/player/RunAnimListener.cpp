/*
 * Turns two named messages into one shared flag, PlayState::isMovingLeft, which
 * PlayerController::Update reads in the GameStart state to choose its target; the last message
 * received holds.
 */
#include "game/player/RunAnimListener.h"

#include "game/MessageNames.h"
#include "game/progress/PlayState.h"

namespace game {

void RunAnimListener::WillMoveLeft() { PlayState::isMovingLeft = true; }
void RunAnimListener::WillMoveRight() { PlayState::isMovingLeft = false; }

const engine::MessageMap& RunAnimListener::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::WILL_MOVE_LEFT, engine::Op(&RunAnimListener::WillMoveLeft)},
        {msg::WILL_MOVE_RIGHT, engine::Op(&RunAnimListener::WillMoveRight)},
    });
    return map;
}

} // namespace game
