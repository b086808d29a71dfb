#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace bake {

/// File pixels for each logical pixel.
constexpr int kZoom = 2;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture with alpha. All measures are logical pixels; copies share their pixels.
class Bitmap {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Bitmap(int width, int height);

    int width() const;
    int height() const;

    /// A context that draws into this picture, in logical pixels.
    Context context();

    void draw(const Bitmap& other, int x, int y);
    Bitmap cropped(const Rect& area) const;

    /// The smallest rectangle that holds all that is visible; one pixel for a blank picture.
    Rect inkBounds() const;

    std::string toPng() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace bake
