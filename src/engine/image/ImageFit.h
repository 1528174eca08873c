#pragma once
/// Shapes a decoded picture for showing: a centred square crop (faces) and a downscale to
/// a largest side, averaging every source pixel so that a large photo does not shimmer.
/// Pure pixel work with no engine state, so loaders run it on their worker thread.

#include "engine/image/Texture.h"

namespace engine {

/// How a loaded picture is fitted; the defaults leave it as it is.
struct ImageFit {
    int maxSide = 0;          ///< > 0: scale down (never up) so neither side exceeds it
    bool squareCrop = false;  ///< keep the centred square of the shorter side first
};

/// The centred square of `image` (the image itself when already square or invalid).
Image CropToSquare(const Image& image);
/// `image` scaled down by area averaging so that neither side exceeds `maxSide`
/// (the image itself when it already fits, or for maxSide <= 0).
Image ScaleToFit(const Image& image, int maxSide);
/// Both steps as `fit` asks.
Image ApplyFit(Image image, const ImageFit& fit);

} // namespace engine
