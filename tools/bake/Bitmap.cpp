/*
 * Wraps a Cairo image surface whose sides are kZoom times the logical ones. Callers draw through
 * context or draw, then cut with cropped and inkBounds, and finally encode with toPng. Logical
 * units are converted at each of these borders, and the size is read back from the surface.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace bake {

Bitmap::Bitmap(int width, int height) {
    constexpr int kLargestSide = 4096;
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        throw std::runtime_error("a picture cannot measure " + std::to_string(width) + " x " + std::to_string(height));
    }
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * kZoom, height * kZoom),
                   cairo_surface_destroy);
    // Cairo reports failure through a surface in an error state, not a null pointer.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
}

int Bitmap::width() const {
    return cairo_image_surface_get_width(surface_.get()) / kZoom;
}

int Bitmap::height() const {
    return cairo_image_surface_get_height(surface_.get()) / kZoom;
}

Bitmap::Context Bitmap::context() {
    Context context(cairo_create(surface_.get()), cairo_destroy);
    cairo_scale(context.get(), kZoom, kZoom);
    return context;
}

void Bitmap::draw(const Bitmap& other, int x, int y) {
    // This context stays unscaled, so file pixels are copied one to one without resampling; only
    // the offset is converted.
    const Context pixels(cairo_create(surface_.get()), cairo_destroy);
    cairo_set_source_surface(pixels.get(), other.surface_.get(), x * kZoom, y * kZoom);
    cairo_paint(pixels.get());
}

Bitmap Bitmap::cropped(const Rect& area) const {
    // The part starts transparent, so an area that reaches beyond this picture gains a clear
    // margin. Decorations are padded this way with negative corners.
    Bitmap part(area.width, area.height);
    part.draw(*this, -area.x, -area.y);
    return part;
}

Rect Bitmap::inkBounds() const {
    // Cairo may hold back drawing until a flush, which must come before its memory is read.
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const int columns = width() * kZoom;
    const int rows = height() * kZoom;
    int left = columns, top = rows, right = -1, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < columns; ++x) {
            // Colours are premultiplied by alpha, so a fully transparent pixel is zero.
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    // Both ends round down to the logical pixel that holds them: ink in file columns 3 to 6 gives
    // left 1, right 3 and width 3.
    return {left / kZoom, top / kZoom, right / kZoom - left / kZoom + 1, bottom / kZoom - top / kZoom + 1};
}

std::string Bitmap::toPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        // Cairo delivers the file in pieces, so each call adds to the string.
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

}  // namespace bake
