#pragma once
/// The SVG drawing library (librsvg on cairo), opened the first time art is drawn: a run
/// that draws no art (a headless run writing no picture) never loads it.

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace engine {

class SharedLibrary;

/// The functions the art pipeline calls.
struct SvgLibrary {
    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_set_dpi) setDpi = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSize = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    decltype(&cairo_image_surface_create) createSurface = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_flush) flushSurface = nullptr;
    decltype(&cairo_surface_destroy) destroySurface = nullptr;
    decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
    decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
    decltype(&cairo_create) createContext = nullptr;
    decltype(&cairo_destroy) destroyContext = nullptr;

    /// Points every function into `library`; false when one is missing.
    bool Bind(const SharedLibrary& library);
    /// The library, opened on the first call; nullptr when it cannot be loaded (logged once:
    /// the game then runs without art rather than not at all).
    static const SvgLibrary* Get();
};

} // namespace engine
