#pragma once
/// Particle effects among the widgets: fireworks over a win panel, coin bursts, purchase
/// and unlock effects that must show above the panel they belong to.

#include "engine/anim/ParticleSystem.h"

namespace engine {

/// A particle system that lives in the widget tree. Its particles live in root space, so
/// every length, speed and acceleration of its def is in design pixels (y up). They draw in
/// screen space at their panel's depth, with the def's `order` as their depth among the
/// panel's widgets (the same scale as UIWidget::depth), fade with the panels and widgets
/// above them and are clipped with their panel. Never a hit target.
class UIParticleSystem : public Cloneable<UIParticleSystem, ParticleSystem> {
public:
    /// A system with `def`'s settings, in design pixels.
    explicit UIParticleSystem(ParticleSystemDef def = {});

protected:
    /// The placement in root space.
    ParticleFrame Frame() const override;
    /// Screen space, the panel's order, alpha and clip.
    DrawItem BaseItem() const override;
    /// Root space to design screen pixels.
    ItemSpaceMap ItemSpace() const override;
};

} // namespace engine
