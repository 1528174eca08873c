/*
 * Finds the sound player's object anew on each call, so no pointer is kept; a clip travels as a
 * std::string argument.
 */
#include "game/progress/AudioCalls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/SceneContract.h"

namespace game {

void SendToAudio(const char* operation, const char* clip) {
    engine::GameObject* audio = engine::GameObject::Find(contract::AUDIO_MANAGER_NAME);
    if (!audio) return;
    if (clip) audio->SendMessage(operation, std::string(clip));
    else audio->SendMessage(operation);
}

} // namespace game
