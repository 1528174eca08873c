#pragma once
// What every screen reaches outside itself: the bridge, the battle, the sound player, and
// the "Shake" wiggle of the offer buttons (the game manager's parts each have their own
// Live()).

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine { class Animator; class AnimatorController; }

namespace game {

class BattleManager;
class NativePlantformCallHelper;

namespace screens {

/// The live bridge, or nullptr (tests and tools without one).
NativePlantformCallHelper* Bridge();
/// The BattleManager on the object tagged "BattleController", or nullptr.
BattleManager* FindBattle();

/// Plays a named sound through the audio manager (nothing when the scene has none).
void PlaySound(const char* name, float volume);
/// Logs an analytics event with one value (no bridge: nothing).
void LogEvent(const std::string& name, const std::string& value);
/// "True" or "False", as the analytics values are written.
const char* TrueFalse(bool value);

/// The controller of the offer buttons' wiggle: the bool "Shake" sways the button's
/// scale while true.
std::shared_ptr<const engine::AnimatorController> ShakeController();
/// Adds the wiggle to a button object and returns its animator.
engine::Animator& AddShake(engine::GameObject& button);
/// Sets "Shake" on an animator that may be missing.
void SetShake(engine::Animator* animator, bool on);

/// Shows or hides an object that may be missing.
void SetActive(engine::GameObject* object, bool on);

} // namespace screens
} // namespace game
