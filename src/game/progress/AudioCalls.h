#pragma once
// The sound player answers to named operations, so a scene without one (tests, early
// scenes) simply gets no call.

namespace game {

/// Sends `operation` (with `clip` when not null) to the sound player, when the scene has one.
void SendToAudio(const char* operation, const char* clip);

} // namespace game
