#pragma once
// The battle's sounds. The sound player sits above the battle (among the effects), so the
// battle reaches it through its SoundPlayer face, on the object found once by its name.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine { class Scene; }

namespace game {

class BattleSounds {
public:
    /// Plays a one-shot through the sound player; nothing when the scene has none.
    void PlaySound(const char* name, float volume);

    /// The scene whose sound player this is.
    void Bind(engine::Scene& scene) { scene_ = &scene; }

private:
    engine::Scene* scene_ = nullptr;
    engine::Ref<engine::GameObject> audio_;
    // Looked up once: a scene has its sound player from the start, and a stone's hit must
    // not walk the scene for one that is not there.
    bool lookedUp_ = false;
};

} // namespace game
