#include "game/player/RunAnimListener.h"

#include "game/MessageNames.h"
#include "game/progress/GamePoorManager.h"

namespace game {

void RunAnimListener::WillMoveLeft() { GamePoorManager::isMovingLeft = true; }
void RunAnimListener::WillMoveRight() { GamePoorManager::isMovingLeft = false; }

const engine::MessageMap& RunAnimListener::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::WILL_MOVE_LEFT, engine::Op(&RunAnimListener::WillMoveLeft)},
        {msg::WILL_MOVE_RIGHT, engine::Op(&RunAnimListener::WillMoveRight)},
    });
    return map;
}

} // namespace game
