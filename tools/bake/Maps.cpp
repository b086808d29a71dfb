/*
 * Turns text grids into the client's map files, with decorations as separate pictures. Decorations
 * are baked first, since a map refers to them by the ids given out there. Each map then passes
 * through a Grid, which checks its size and picks a tile for each cell, while the legend tells
 * which characters are exits or decorations. Maps that would strand a character or hold a bad exit
 * are refused.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Bytes.h"
#include "Stages.h"
#include "Svg.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr int kCell = 24;
constexpr int kMapCount = 30;
// Exits must keep clear of this column, and ground is searched from the entry row down.
constexpr int kEntryColumn = 8;
constexpr int kEntryRow = 3;
// Lower picture ids share their download records with the atlas sheets.
constexpr int kFirstDecorationPicture = 31;
// Ids 31 to 399 leave room for 369 decorations.
constexpr int kLastDecorationPicture = 399;
constexpr int kLayerBehind = 1;
constexpr int kLayerInFront = 2;

// These four need no legend entry; another character without one is an error.
constexpr char kAir = '.';
constexpr char kGround = '#';
constexpr char kPlatform = '=';
constexpr char kEarth = '%';

// Tile numbers. An edged kind has its left end, middle and right end in a row.
constexpr int kEarthTiles = 1;
// Repeats act as weights: tile 2 fills four of seven places, the others one each.
constexpr int kEarthVariants[] = {2, 4, 2, 5, 2, 2, 6};
constexpr int kGroundTiles = 11;
constexpr int kFringeVariants[] = {14, 15, 14, 16, 14};
constexpr int kPlatformTiles = 18;

// Position in the template table, and how far the picture reaches beyond its marked cell.
struct Decoration {
    int id = 0;
    int cellsLeft = 0;  // From the marked cell to the picture's top-left cell.
    int cellsUp = 0;
};
using Decorations = std::map<std::string, Decoration>;

class Grid {
public:
    Grid(int mapId, std::vector<std::string> rows) : rows_(std::move(rows)) {
        // The client takes a map's size from its id, not from its file.
        const std::size_t columns = mapId == 2 ? 45 : mapId == 3 ? 50 : 40;
        const std::size_t lines = mapId >= 1 && mapId <= 3 ? 25 : 23;
        if (rows_.size() != lines) throw std::runtime_error("the grid needs " + std::to_string(lines) + " rows");
        for (std::size_t y = 0; y < lines; ++y) {
            if (rows_[y].size() == columns) continue;
            throw std::runtime_error("row " + std::to_string(y) + " needs " + std::to_string(columns) + " cells");
        }
    }

    int width() const { return static_cast<int>(rows_[0].size()); }
    int height() const { return static_cast<int>(rows_.size()); }

    /// Beyond an edge the nearest cell goes on.
    char at(int x, int y) const { return rows_[std::clamp(y, 0, height() - 1)][std::clamp(x, 0, width() - 1)]; }

    bool carries(int x, int y) const { return at(x, y) == kGround || at(x, y) == kPlatform; }

    int tileAt(int x, int y) const {
        // The left side is tested first, so three ground cells in a row give 11, 12, 13 and a
        // single one gives 11, the left end. A run that touches the map's edge goes on beyond it
        // and has no end there.
        const int edge = at(x - 1, y) != at(x, y) ? 0 : at(x + 1, y) != at(x, y) ? 2 : 1;
        // Computed from the cell alone, so each bake gives the same tiles. Cell (5, 2) gives 15 +
        // 10 + 3 = 28, which picks earth tile 2 or fringe tile 16.
        const std::size_t scatter = x * 3 + y * 5 + x * x / 7;
        switch (at(x, y)) {
            case kGround: return kGroundTiles + edge;
            case kPlatform: return kPlatformTiles + edge;
            case kEarth: return edge == 1 ? kEarthVariants[scatter % std::size(kEarthVariants)] : kEarthTiles + edge;
        }
        // Only air and legend cells get this far. Fringe needs ground below it and below both
        // neighbours, so it stays off the ends of a ledge and off platforms.
        const bool aboveGround = at(x - 1, y + 1) == kGround && at(x, y + 1) == kGround && at(x + 1, y + 1) == kGround;
        return aboveGround ? kFringeVariants[scatter % std::size(kFringeVariants)] : 0;
    }

private:
    std::vector<std::string> rows_;
};

int cellsToCover(int pixels) {
    // Rounds up: 24 pixels need one cell and 25 need two, while a negative distance needs none.
    return (std::max(pixels, 0) + kCell - 1) / kCell;
}

Decorations bakeDecorations(const fs::path& assets, Pack& pack) {
    const fs::path file = assets / "maps/decorations.svg";
    const fs::path common = assets / "pictures/common.svg";
    Svg svg(file);
    // Listed before the common shapes are included, so the ids follow the decorations file alone.
    const auto symbols = svg.symbolsWith("data-layer");
    if (fs::exists(common)) svg.include(common);
    const auto pictures = svg.render(symbols);
    if (kFirstDecorationPicture + symbols.size() > kLastDecorationPicture + 1) {
        throw SourceError(file, "has too many decorations");
    }
    Decorations decorations;
    Bytes templates;
    templates.int16(symbols.size());
    for (int id = 0; id < std::ssize(symbols); ++id) {
        const auto& [name, layer, box] = symbols[id];
        if (layer != "behind" && layer != "front") throw SourceError(file, name + " must be behind or front");

        // A symbol's origin is the bottom centre of its cell. The client culls a decoration without regard to its
        // offsets, so the picture is padded out to a cell corner and needs none.
        const int left = box.x + kCell / 2;
        const int top = box.y + kCell;
        // A box at (-30, -50) measuring 60 by 50 has left -18 and top -26, so it reaches 1 cell
        // left and 2 up. The padding is then 6 and 22, and the picture becomes 66 by 72.
        const Decoration decoration{id, cellsToCover(-left), cellsToCover(-top)};
        const int padX = left + decoration.cellsLeft * kCell;
        const int padY = top + decoration.cellsUp * kCell;
        const int picture = kFirstDecorationPicture + id;
        pack.addPicture("/mapobject/" + std::to_string(picture),
                        pictures[id].cropped({-padX, -padY, box.width + padX, box.height + padY}), file);
        templates.int16(picture).int8(layer == "front" ? kLayerInFront : kLayerBehind).int16(0).int16(0).int8(0);
        decorations.emplace(name, decoration);
    }
    pack.add("res/mapitem/mapItem", templates.data(), file);
    return decorations;
}

/// A character that falls past the last ground is stuck at the bottom of the map.
void checkGround(const Grid& grid) {
    for (int x = 0; x < grid.width(); ++x) {
        // Ground above the entry row does not count.
        int y = kEntryRow;
        while (y < grid.height() && !grid.carries(x, y)) ++y;
        if (y == grid.height()) throw std::runtime_error("column " + std::to_string(x) + " has no ground");
    }
}

void checkExit(const Grid& grid, int x, int y, int target, const std::set<int>& mapIds) {
    const std::string exit = "the exit to map " + std::to_string(target);
    if (!mapIds.contains(target)) throw std::runtime_error(exit + " leads nowhere");
    // On the bottom row the cell below is the exit's own cell, which is not ground, so an exit
    // there is refused as well.
    if (!grid.carries(x, y + 1)) throw std::runtime_error(exit + " does not stand on ground");
    // An exit is centred on the left edge of its cell, so this range is even on both sides: on a
    // 40 cell map, columns 2 and 38 lie at 48 and 912, each 48 pixels from an edge.
    if (x < 2 || x > grid.width() - 2) throw std::runtime_error(exit + " is too near the edge");
    // For the same reason two columns are barred, whose exits would centre on either edge of the
    // entry cell.
    if (x == kEntryColumn || x == kEntryColumn + 1) throw std::runtime_error(exit + " is under the entry point");
}

int mapIdOf(const fs::path& file) {
    // The file name without its extension is the map's id.
    const int id = blaming(file, [&] { return parseNumber(file.stem().string()); });
    if (id < 0 || id >= kMapCount) throw SourceError(file, "map ids run from 0 to " + std::to_string(kMapCount - 1));
    return id;
}

void bakeMap(const fs::path& file, const std::set<int>& mapIds, const Decorations& decorations, Pack& pack) {
    const json source = json::parse(readFile(file));
    const json& legend = source.at("legend");
    const int id = mapIdOf(file);
    const Grid grid(id, source.at("grid").get<std::vector<std::string>>());
    checkGround(grid);

    Bytes tiles, exits;
    tiles.uint8(grid.width()).uint8(grid.height());
    std::multimap<int, std::pair<int, int>> placed;  // By id, so that later decorations are drawn over earlier ones.
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const char cell = grid.at(x, y);
            // The legend is asked first; a character it lacks gives null and falls through to the
            // last test.
            const json meaning = legend.value(std::string(1, cell), json());
            int exitByte = 0;
            if (meaning.is_number_integer()) {
                checkExit(grid, x, y, meaning, mapIds);
                // Zero means no exit, so map 0 is stored as 1.
                exitByte = meaning.get<int>() + 1;
            } else if (meaning.is_string()) {
                const auto found = decorations.find(meaning);
                if (found == decorations.end()) throw std::runtime_error("no decoration is named " + meaning.dump());
                const Decoration& decoration = found->second;
                // The stored cell is the picture's top left one. It may be negative near an edge,
                // which int16 allows.
                placed.insert({decoration.id, {x - decoration.cellsLeft, y - decoration.cellsUp}});
            } else if (cell != kAir && cell != kEarth && !grid.carries(x, y)) {
                throw std::runtime_error("row " + std::to_string(y) + ": '" + cell + "' is not in the legend");
            }
            // Legend cells get a tile too, so fringe can grow behind an exit or a decoration. The
            // exit file has one byte for each cell in the same order, but no size in front.
            tiles.uint8(grid.tileAt(x, y));
            exits.uint8(exitByte);
        }
    }

    Bytes table;
    table.int16(placed.size());
    // Cells of the same decoration stay in reading order, because a multimap keeps equal keys as
    // inserted.
    for (const auto& [decoration, cell] : placed) table.int16(decoration).int16(cell.first).int16(cell.second);
    const std::string name = std::to_string(id);
    pack.add("res/map/" + name, tiles.data(), file);
    pack.add("res/map/" + name + "_port", exits.data(), file);
    pack.add("res/mapitem/mapTable" + name, table.data(), file);
}

}  // namespace

void bakeMaps(const fs::path& assets, Pack& pack) {
    const Decorations decorations = bakeDecorations(assets, pack);
    const auto files = findSources(assets / "maps", ".json");
    std::set<int> mapIds;
    // All ids are collected before any map is baked, since an exit may lead to a map that comes
    // later.
    for (const fs::path& file : files) mapIds.insert(mapIdOf(file));
    for (const fs::path& file : files) blaming(file, [&] { bakeMap(file, mapIds, decorations, pack); });
}

}  // namespace bake
