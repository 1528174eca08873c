/*
 * Animates the sandbox's demo pieces and paints its generated picture. The fill and the kick act
 * on components that may be absent and skip those. The picture is computed pixel by pixel in
 * memory, then moved into a shared texture.
 */
#include "game/scenes/SandboxParts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

namespace game {

void SandboxFillCycle::Update() {
    elapsed_ += engine::Time::UnscaledDeltaTime();
    // The remainder wraps the cycle: phase 0.25 after one full period gives 1.25, so 0.25. A
    // period of zero or less holds the fill at full instead of dividing by it.
    const float t = period > 0.0f ? std::fmod(phase + elapsed_ / period, 1.0f) : 1.0f;
    if (engine::UISprite* s = fill.Get()) s->fillAmount = t;
    if (engine::UIProgressBar* b = bar.Get()) b->SetValue(t);
    if (engine::UILocalize* l = text.Get()) l->SetParameter("percent", std::to_string(static_cast<int>(t * 100.0f)));
}

void SandboxStone::Kick() {
    auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>();
    // Without a body the press is not counted either.
    if (!body) return;
    // Falling speed is discarded but rising speed is kept: -4 becomes 7.5, 2 becomes 9.5.
    const engine::Vec2 v = body->Velocity();
    // Upwards whatever it was doing, hard enough to reach the lid from the floor.
    body->SetVelocity({v.x * 0.5f + engine::Random::Range(-2.0f, 2.0f), std::max(v.y, 0.0f) + 7.5f});
    body->WakeUp();
    ++kicks_;
}

engine::TexturePtr MakeColorWheel(int size) {
    engine::Image img;
    img.width = img.height = size;
    img.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4u);
    const float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    const float radius = static_cast<float>(size) * 0.5f - 1.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float hue = (std::atan2(dy, dx) / (2.0f * 3.14159265f) + 0.5f) * 6.0f; // 0..6
            const float sat = std::min(r / radius, 1.0f);
            // Hue and saturation to RGB at full value: each channel dips by a trapezoid over
            // the six sextants of the hue.
            auto channel = [hue, sat](float offset) {
                // At hue 0 the offsets 5, 3 and 1 give dips of 0, 1 and 1, so a fully saturated
                // pixel is red.
                const float k = std::fmod(hue + offset, 6.0f);
                return 1.0f - sat * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
            };
            const float rgb[3] = {channel(5.0f), channel(3.0f), channel(1.0f)};
            std::uint8_t* px = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4u];
            for (int i = 0; i < 3; ++i) px[i] = static_cast<std::uint8_t>(std::lround(255.0f * rgb[i]));
            // Alpha fades across one pixel centred on the radius: opaque until half a pixel
            // inside, 128 on it, clear half a pixel outside.
            px[3] = static_cast<std::uint8_t>(std::lround(255.0f * std::clamp(radius + 0.5f - r, 0.0f, 1.0f)));
        }
    }
    return std::make_shared<engine::Texture>(std::move(img));
}

} // namespace game
