#include "game/player/Bullet.h"

namespace game {

void Bullet::Update() {}

} // namespace game
