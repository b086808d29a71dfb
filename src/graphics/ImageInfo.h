#pragma once

// One rectangle of a sprite sheet.
struct ImageInfo {
    int ID = 0, x0 = 0, y0 = 0, w = 0, h = 0;
};
