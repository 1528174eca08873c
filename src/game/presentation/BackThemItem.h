#pragma once
// One cell of the theme collection: the theme's picture, dimmed under a lock until the
// theme is unlocked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class BackThemItem : public engine::Cloneable<BackThemItem, engine::Component> {
public:
    engine::Ref<engine::UISprite> backSprite;   ///< child "Sprite-Back"
    engine::Ref<engine::UIWidget> clockSprite;  ///< child "Sprite-Clock", the lock
    bool isLocked = true;

    bool IsLocked() const { return isLocked; }
    /// Shows the lock and dims the picture.
    void Lock();
    /// Hides the lock and shows the picture in full colour.
    void UnLock();

    /// Finds the two children.
    void Awake() override;
};

} // namespace game
