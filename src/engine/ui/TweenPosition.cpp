/*
 * The capture methods copy the local position at the moment of the call; each sample then
 * overwrites that position outright.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenPosition::SetStartToCurrentValue() { from = GetTransform().LocalPosition(); }
void TweenPosition::SetEndToCurrentValue() { to = GetTransform().LocalPosition(); }
void TweenPosition::OnSample(float eased) { GetTransform().SetLocalPosition(Lerp(from, to, eased)); }

} // namespace engine
