#pragma once
// The battle's particle effects, made once per scene as templates for the game manager's
// pools: bullet hits, stone breaks, coin pickups, floor dust, the muzzle flash, the win
// volley and the car's upgrade sparkle; and the stones' ground shadow.

namespace engine { class GameObject; class Scene; }

namespace game {

struct BattleEffectTemplates {
    engine::GameObject* hit = nullptr;
    engine::GameObject* explode = nullptr;
    engine::GameObject* money = nullptr;
    engine::GameObject* dust = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* fire = nullptr;
    engine::GameObject* match = nullptr;
};

/// Makes the templates of every pooled battle effect.
BattleEffectTemplates BuildBattleEffectTemplates(engine::Scene& scene);
/// Gives a coin (template) a slow twinkle, so coins on the floor catch the eye.
void AddCoinGlint(engine::Scene& scene, engine::GameObject& coin);
/// Puts the car's upgrade sparkle (kept hidden until an upgrade is bought) under `car`.
void AddUpgradeSparkle(engine::Scene& scene, engine::GameObject& car);

} // namespace game
