#include "engine/text/TextBlock.h"

#include "engine/text/TextRenderer.h"

namespace engine {

void TextBlock::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    dirty_ = true;
}

const Texture* TextBlock::Picture() {
    if (dirty_ || scaleRevision_ != TextRenderer::ScaleRevision()) {
        dirty_ = false;
        scaleRevision_ = TextRenderer::ScaleRevision();
        const float scale = TextRenderer::PixelScale();
        Image img = text_.empty() ? Image{} : TextRenderer::Rasterize(text_, style_, scale);
        if (!text_.empty()) ++count_;
        size_ = {img.width / scale, img.height / scale};
        if (!img.Valid()) {
            texture_.reset();
        } else if (texture_) {
            texture_->SetImage(std::move(img)); // the backend re-uploads on the new revision
        } else {
            texture_ = std::make_shared<Texture>(std::move(img));
        }
    }
    return texture_.get();
}

} // namespace engine
