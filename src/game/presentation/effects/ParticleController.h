#pragma once
// The wrapper every particle effect of the game uses: plays all the systems of the effect
// and, once they have played, hands the effect back to its pool by its kind.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "game/battle/EStoneSizeType.h"
#include "game/presentation/effects/EParticleType.h"

namespace engine { class ParticleSystem; }

namespace game {

class ParticleController : public engine::Cloneable<ParticleController, engine::Behaviour> {
public:
    /// Time an effect stays out after its first system's cycle, so its last particles fade.
    static constexpr float LINGER_SECONDS = 0.5f;

    EParticleType particleType = EParticleType::Hit_Particle;
    std::vector<engine::ParticleSystem*> particleSystems;
    float durationTime = 0.0f;

    void ShowEffect();
    void HidenEffect();
    /// 8-bit colour, as the stones hand it over.
    void SetParticleColor(engine::Color color);
    void SetParticleSize(EStoneSizeType size);
    void SetParticleImage(engine::SpriteId image);
    void SaveEffect();
    void SaveHitEffect();
    void SaveExplodeEffect();
    void SaveMoneyEffect();
    void SaveDustEffect();
    void SaveGunFireEffect();
    void SaveMatchEffect();

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;
};

} // namespace game
