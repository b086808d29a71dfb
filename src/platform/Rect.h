#pragma once

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    // Safe for any coordinates. The result is empty when the two are apart.
    Rect intersect(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};
