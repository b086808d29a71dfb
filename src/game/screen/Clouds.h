#pragma once

class mGraphics;

// Three layers of clouds that drift across the map, each at its own speed. They keep their places from map to map.
namespace Clouds {

void load();
void update();
// In map coordinates.
void paint(mGraphics& g);

}  // namespace Clouds
