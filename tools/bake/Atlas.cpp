/*
 * Packs pictures onto square sheets and writes the index that finds them again by id. Pictures
 * gather in a map through put and append, and nothing is laid out until addTo walks the ids in
 * order. That order fixes both the index and the position of each picture on the sheets.
 */
#include "Atlas.h"

#include <algorithm>

#include "Bytes.h"

namespace bake {
namespace {

// The client loads a sheet when it first draws from it, so small sheets keep unseen figures out of memory.
constexpr int kSheetSide = 320;
// Sheets are numbered 0 to 30; the decoration pictures in Maps.cpp start at 31.
constexpr std::size_t kMaxSheets = 31;
// The gap also runs along the top and left of a sheet, which keeps pixel (0, 0) blank for unused
// ids.
constexpr int kGap = 1;

struct Place {
    int sheet = 0;
    Rect area{0, 0, 1, 1};  // Unused ids show the first sheet's blank corner.
};

/// Fills sheets row by row.
class Shelves {
public:
    // Needs a picture that passed checkSize, as a larger one would overrun even a fresh sheet.
    // With pictures of 100 by 50, three fit a row at x = 1, 102 and 203; the fourth would end at
    // 404, so it starts a row at y = 52. The row is changed first because the height test depends
    // on it. Earlier sheets are not revisited.
    Place place(const Bitmap& picture) {
        if (x_ + picture.width() > kSheetSide) startRow(bottom_);
        if (sheets.empty() || y_ + picture.height() > kSheetSide) {
            if (sheets.size() == kMaxSheets) throw std::runtime_error("the sprites overflow the last sheet");
            sheets.emplace_back(kSheetSide, kSheetSide);
            startRow(kGap);
        }
        const Place place{static_cast<int>(sheets.size()) - 1, {x_, y_, picture.width(), picture.height()}};
        sheets.back().draw(picture, x_, y_);
        x_ += picture.width() + kGap;
        bottom_ = std::max(bottom_, y_ + picture.height() + kGap);
        return place;
    }

    std::vector<Bitmap> sheets;

private:
    void startRow(int top) {
        x_ = kGap;
        y_ = bottom_ = top;
    }

    int x_ = kGap;
    int y_ = kGap;
    int bottom_ = kGap;
};

void checkSize(const Bitmap& picture) {
    if (std::max(picture.width(), picture.height()) > kSheetSide - kGap) {
        throw std::runtime_error("a sprite must be smaller than " + std::to_string(kSheetSide) + " pixels");
    }
}

}  // namespace

void Atlas::put(int id, const Bitmap& picture) {
    checkSize(picture);
    const std::string name = "sprite " + std::to_string(id);
    // Keeping chosen ids below the automatic ones means that append cannot meet an id already
    // taken.
    if (id < 0 || id >= kFirstAutomaticId) throw std::runtime_error(name + " is out of range");
    if (!pictures_.emplace(id, picture).second) throw std::runtime_error(name + " is drawn twice");
}

int Atlas::append(const Bitmap& picture) {
    checkSize(picture);
    pictures_.emplace(nextId_, picture);
    return nextId_++;
}

void Atlas::addTo(Pack& pack, const fs::path& source) const {
    Shelves shelves;
    Bytes index;
    index.int16(nextId_);
    // Gaps are written too, because a reader finds an entry by its position.
    for (int id = 0; id < nextId_; ++id) {
        const auto picture = pictures_.find(id);
        const auto [sheet, area] = picture == pictures_.end() ? Place{} : shelves.place(picture->second);
        index.int16(sheet).int16(area.x).int16(area.y).int16(area.width).int16(area.height);
    }
    pack.add("res/file/tv_image", index.data(), source);
    runInParallel(shelves.sheets.size(), [&](std::size_t sheet) {
        pack.addPicture("/img/big_" + std::to_string(sheet), shelves.sheets[sheet], source);
    });
}

}  // namespace bake
