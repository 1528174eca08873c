/*
 * Finds the run's counters by object name, and creates them on first demand on an object that
 * outlives its scene.
 */
#include "game/progress/RunFigures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

RunFigures* RunFigures::Find() {
    engine::GameObject* o = engine::GameObject::Find(OBJECT_NAME);
    return o ? o->GetComponent<RunFigures>() : nullptr;
}

RunFigures& RunFigures::Ensure() {
    if (RunFigures* run = Find()) return *run;
    engine::GameObject& o = engine::SceneManager::GetActiveScene().CreateObject(OBJECT_NAME);
    // Without this the next scene load would destroy the object and its counts.
    engine::DontDestroyOnLoad(o);
    return o.AddComponent<RunFigures>();
}

} // namespace game
