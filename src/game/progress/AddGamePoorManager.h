#pragma once
// Making the game manager without naming its whole type: the progress builder and the test
// scenes add it here, then reach the part they use through GetComponent<Part>() or the
// part's Live().

namespace engine { class Behaviour; class GameObject; }

namespace game {

/// Adds a GamePoorManager to `object` and returns it as the component it is.
engine::Behaviour& AddGamePoorManager(engine::GameObject& object);

} // namespace game
