/*
 * Samples replace the local scale rather than multiply it, so a capture during playback takes the
 * tweened value.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/GameObject.h"

namespace engine {

void TweenScale::SetStartToCurrentValue() { from = GetTransform().LocalScale(); }
void TweenScale::SetEndToCurrentValue() { to = GetTransform().LocalScale(); }
void TweenScale::OnSample(float eased) { GetTransform().SetLocalScale(Lerp(from, to, eased)); }

} // namespace engine
