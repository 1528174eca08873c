/*
 * Turns a text and its style into a texture on demand, with state_ and scale_ deciding what can be
 * reused. The setters only mark the block Stale. ForTarget then measures for a list that never
 * reaches pixels, or hands over to Picture, which rasterises. Both update size_, so DesignSize is
 * current only after one of them has run.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/RenderSystem.h"
#include "engine/text/TextRenderer.h"

namespace engine {

void TextBlock::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    state_ = EState::Stale;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    state_ = EState::Stale;
}

const Texture* TextBlock::Picture() {
    const RenderSystem* render = RenderSystem::Current();
    return Picture(render ? render->LastView().mapping.scale : 1.0f);
}

const Texture* TextBlock::Picture(float pixelScale) {
    if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
    // A null result is kept as well: after empty text or a missing font this returns nullptr until
    // text, style or scale changes.
    if (state_ == EState::Drawn && scale_ == pixelScale) return texture_.get();
    state_ = EState::Drawn;
    scale_ = pixelScale;
    Image img = text_.empty() ? Image{} : TextRenderer::Rasterize(text_, style_, pixelScale);
    if (!text_.empty()) ++count_;
    // At scale 2, an image 120 pixels wide is 60 design pixels wide.
    size_ = {img.width / pixelScale, img.height / pixelScale};
    if (!img.Valid()) {
        texture_.reset();
    } else if (texture_) {
        texture_->SetImage(std::move(img)); // the backend re-uploads on the new revision
    } else {
        texture_ = std::make_shared<Texture>(std::move(img));
        // Every change rasterises a whole new picture, so a window may keep the only copy.
        texture_->SetPixelsDisposable(true);
    }
    return texture_.get();
}

const Texture* TextBlock::ForTarget(const DrawTarget& target) {
    const float scale = target.pixelScale > 0.0f ? target.pixelScale : 1.0f;
    if (target.pixels || (state_ == EState::Drawn && scale_ == scale)) return Picture(scale);
    if (state_ == EState::Measured && scale_ == scale) return texture_.get();
    const auto measured = TextRenderer::Measure(text_, style_, scale);
    if (!measured) return Picture(scale);
    // Measured is weaker than Drawn: a later Picture at this scale still rasterises, and until
    // then a texture kept from before may hold older pixels.
    state_ = EState::Measured;
    scale_ = scale;
    size_ = {measured->first / scale, measured->second / scale};
    if (measured->first == 0) {
        texture_.reset();
    } else if (!texture_) {
        // Never drawn: an empty picture holds the place until a frame is put in pixels.
        texture_ = std::make_shared<Texture>(Image{});
        texture_->SetPixelsDisposable(true);
    }
    return texture_.get();
}

} // namespace engine
