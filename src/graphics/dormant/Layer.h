#pragma once

#include "core/Ref.h"

class mGraphics;

// Base of sprites and tiled layers: a rectangle that can be hidden. None of them paints anything.
class Layer : public virtual Object {
public:
    // Scales what is given to the constructor, setPosition and move. Nothing sets it.
    static inline int zoomLevel = 0;

    void setPosition(int newX, int newY);
    void move(int dx, int dy);
    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    void setVisible(bool shown) { visible = shown; }
    bool isVisible() const { return visible; }

    virtual void paint() {}
    void paint(mGraphics& /*g*/, int /*x*/, int /*y*/) {}
    void update() {}
    void keyPress(int /*keyCode*/) {}

    int x = 0, y = 0, width = 0, height = 0;
    bool visible = true;

protected:
    Layer() = default;
    Layer(int newWidth, int newHeight);

    // A negative size throws.
    void setWidthImpl(int newWidth);
    void setHeightImpl(int newHeight);
};
