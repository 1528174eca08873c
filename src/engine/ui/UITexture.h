#pragma once
/// A widget that shows a picture: photos, generated pictures, or what its material holds.

#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIWidget.h"

namespace engine {

/// A texture widget.
class UITexture : public Cloneable<UITexture, UIWidget> {
public:
    UIMaterialPtr material;      ///< what it is drawn with (may be empty)
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f}; ///< part of the picture shown
    bool circleMask = false;     ///< clip to the inscribed ellipse (faces)

    /// The picture shown: the widget's own main texture, else the material's.
    TexturePtr MainTexture() const;
    /// Sets the widget's own main texture (nullptr: fall back to the material's).
    void SetMainTexture(TexturePtr texture) { mainTexture_ = std::move(texture); }

protected:
    /// Adds the picture quad.
    void Build(DrawList& list, const DrawItem& base) override;

private:
    TexturePtr mainTexture_;
};

} // namespace engine
