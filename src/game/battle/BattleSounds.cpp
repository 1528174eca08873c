/*
 * Forwards battle sounds to the scene's sound player, which the first call searches for and later
 * calls reuse.
 */
#include "game/battle/BattleSounds.h"

#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/SoundPlayer.h"

namespace game {

void BattleSounds::PlaySound(const char* name, float volume) {
    if (!lookedUp_) {
        engine::GameObject* found = engine::GameObject::Find(contract::AUDIO_MANAGER_NAME);
        if (!found && scene_) found = scene_->FindByPath(contract::AUDIO_MANAGER_NAME, false);
        audio_ = found;
        // Set on a miss too, so a Bind made after the first sound starts no new search.
        lookedUp_ = true;
    }
    engine::GameObject* audio = audio_.Get();
    if (SoundPlayer* player = audio ? audio->GetComponent<SoundPlayer>() : nullptr) player->PlayNormalSound(name, volume);
}

} // namespace game
