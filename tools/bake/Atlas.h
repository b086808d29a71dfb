#pragma once

#include <map>

#include "Bitmap.h"
#include "Pack.h"

namespace bake {

/// Collects the small pictures and lays them out on sheets.
class Atlas {
public:
    /// Ids below this are chosen by hand, because servers name them.
    static constexpr int kFirstAutomaticId = 1000;

    void put(int id, const Bitmap& picture);

    /// Gives the picture the next automatic id, and returns it.
    int append(const Bitmap& picture);

    /// Adds the sheets and their index.
    void addTo(Pack& pack, const fs::path& source) const;

private:
    std::map<int, Bitmap> pictures_;
    int nextId_ = kFirstAutomaticId;
};

}  // namespace bake
