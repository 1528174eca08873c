#pragma once
/// Clips: keyed changes of an object and its children over time, with named events.
///
///     auto shoot = std::make_shared<AnimationClip>(AnimationClip{.name = "shoot", .length = 0.5f, .loop = true});
///     shoot->Curve("Body", EAnimatedProperty::PositionY, {{0, 0}, {0.25f, -0.1f}, {0.5f, 0}})
///          .Event(0.0f, "PlayFireAnimation", 0.5f);

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Message.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;

/// A float a clip can drive; positions, scales and rotation are local.
enum class EAnimatedProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, Rotation, Alpha };

/// A float curve on the object at `path` ("" is the animated object itself).
struct CurveTrack {
    std::string path{};                                   ///< child path from the animated object
    EAnimatedProperty property = EAnimatedProperty::PositionX; ///< what the curve drives
    AnimationCurve curve{};                               ///< value over clip seconds
};

/// A sprite that holds from `time` until the next key.
struct SpriteKey {
    float time = 0.0f;    ///< clip seconds
    SpriteId sprite = 0;  ///< sprite shown from then on
};

/// Sprite swaps of the Renderable at `path`.
struct SpriteTrack {
    std::string path{};            ///< child path from the animated object
    std::vector<SpriteKey> keys{}; ///< sorted by time
};

/// An active flag that holds from `time` until the next key.
struct ActiveKey {
    float time = 0.0f;  ///< clip seconds
    bool active = true; ///< the flag from then on
};

/// Switches the object at `path` on and off.
struct ActiveTrack {
    std::string path{};            ///< child path from the animated object
    std::vector<ActiveKey> keys{}; ///< sorted by time
};

/// A named operation called on the animated object (GameObject::SendMessage) at `time`.
struct AnimationEvent {
    float time = 0.0f;     ///< clip seconds
    std::string operation{}; ///< operation name in the components' message maps
    MessageArg arg{};        ///< its argument
};

/// One animation. Share it (std::shared_ptr<const AnimationClip>) between the animators of
/// copies; it holds no playback state.
struct AnimationClip {
    std::string name{};                  ///< for logs and lookups
    float length = 1.0f;               ///< seconds
    bool loop = false;                 ///< wraps at the end instead of holding the last pose
    std::vector<CurveTrack> curves{};    ///< float tracks
    std::vector<SpriteTrack> sprites{};  ///< sprite tracks
    std::vector<ActiveTrack> actives{};  ///< active-flag tracks
    std::vector<AnimationEvent> events{}; ///< kept sorted by time

    /// Adds a float track.
    AnimationClip& Curve(std::string path, EAnimatedProperty property, std::initializer_list<Keyframe> keys);
    /// Adds a sprite track.
    AnimationClip& Sprites(std::string path, std::vector<SpriteKey> keys);
    /// Adds an active-flag track.
    AnimationClip& Active(std::string path, std::vector<ActiveKey> keys);
    /// Adds an event.
    AnimationClip& Event(float time, std::string operation, MessageArg arg = {});

    /// Poses `root` and its children as at `time` clip seconds (already wrapped or clamped).
    void Sample(GameObject& root, float time) const;
};

} // namespace engine
