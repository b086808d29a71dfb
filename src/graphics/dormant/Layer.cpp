/*
 * Keeps a layer's rectangle, scaling by zoomLevel what comes through the constructor, setPosition
 * and move, and lets a Position pass its updates and painting to its layer.
 */
#include "graphics/dormant/Layer.h"

#include <stdexcept>

#include "core/Position.h"

namespace {

int checkedSize(int size) {
    if (size < 0) throw std::invalid_argument("a layer of negative size");
    return size;
}

}  // namespace

Layer::Layer(int newWidth, int newHeight) {
    setWidthImpl(newWidth * zoomLevel);
    setHeightImpl(newHeight * zoomLevel);
}

void Layer::setWidthImpl(int newWidth) {
    // Takes device pixels, unscaled. The check comes before the assignment, so a negative size
    // leaves the old width.
    width = checkedSize(newWidth);
}

void Layer::setHeightImpl(int newHeight) {
    height = checkedSize(newHeight);
}

void Layer::setPosition(int newX, int newY) {
    x = newX * zoomLevel;
    y = newY * zoomLevel;
}

void Layer::move(int dx, int dy) {
    x += dx * zoomLevel;
    y += dy * zoomLevel;
}

void Position::update() const {
    layer->update();
}

void Position::paint(mGraphics& graphics) const {
    layer->paint(graphics, x, y);
}
