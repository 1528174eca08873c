/*
 * Fills a table of librsvg, GLib and cairo function pointers by name at run time, so callers reach
 * the drawing code through Get instead of linking to it.
 */
#include "engine/render/SvgLibrary.h"

#include "engine/os/SharedLibrary.h"

namespace engine {

// The chain stops at the first name that fails, leaving the later pointers unset, so a table is
// usable only after true.
bool SvgLibrary::Bind(const SharedLibrary& library) {
    // librsvg depends on cairo and GLib, so their functions are found through its handle.
    return library.Bind(newFromData, "rsvg_handle_new_from_data") && library.Bind(setDpi, "rsvg_handle_set_dpi") &&
           library.Bind(renderDocument, "rsvg_handle_render_document") &&
           library.Bind(intrinsicSize, "rsvg_handle_get_intrinsic_size_in_pixels") &&
           library.Bind(unref, "g_object_unref") && library.Bind(freeError, "g_error_free") &&
           library.Bind(createSurface, "cairo_image_surface_create") && library.Bind(surfaceStatus, "cairo_surface_status") &&
           library.Bind(flushSurface, "cairo_surface_flush") && library.Bind(destroySurface, "cairo_surface_destroy") &&
           library.Bind(surfaceData, "cairo_image_surface_get_data") &&
           library.Bind(surfaceStride, "cairo_image_surface_get_stride") && library.Bind(createContext, "cairo_create") &&
           library.Bind(destroyContext, "cairo_destroy");
}

const SvgLibrary* SvgLibrary::Get() {
    // The versioned name is what a runtime package installs; the plain one usually comes with
    // development files.
    return LoadLibraryOnce<SvgLibrary>("SVG drawing", "art is not drawn", {"librsvg-2.so.2", "librsvg-2.so"});
}

} // namespace engine
