#pragma once
// The game's sound effects, each a short recipe over the building blocks in Dsp.h.

#include <string>

#include "Dsp.h"

namespace synth {

/// The effect called `name` ("shoot", "hit", ...), finished and ready to write; an empty
/// buffer for an unknown name.
Buffer MakeEffect(const std::string& name);

/// The background tune: a seamless loop.
Buffer MakeMusic();

} // namespace synth
