#include <nlohmann/json.hpp>

#include "Bytes.h"
#include "Sprites.h"
#include "Svg.h"

namespace bake {
namespace {

using nlohmann::json;

/// A figure is three consecutive parts. A part's position in this table is its type.
constexpr struct {
    const char* name;
    std::size_t poses;
} kPartTypes[] = {{"head", 8}, {"body", 18}, {"legs", 10}};
constexpr int kPartsPerFigure = std::size(kPartTypes);

// Poses are drawn with the feet at the origin.
constexpr Rect kCanvas{-44, -64, 88, 76};

struct Pose {
    std::string shape;  // Empty for a blank picture.
    int anchorX = 0;    // Where the client's frame table puts the part, from the feet.
    int anchorY = 0;
};

struct PartImage {
    Bitmap picture;
    int dx = 0;
    int dy = 0;
    int id = 0;
};

/// Head, body and leg pictures, in the order of the poses.
using Figure = std::vector<PartImage>;

std::vector<Pose> readPoses(const json& table) {
    std::vector<Pose> poses;
    for (const auto& type : kPartTypes) {
        const json& list = table.at(type.name);
        if (list.size() != type.poses) {
            throw std::runtime_error(std::string(type.name) + " needs " + std::to_string(type.poses) + " poses");
        }
        for (const json& pose : list)
            poses.push_back(pose.is_null() ? Pose{} : Pose{pose.at(0), pose.at(1), pose.at(2)});
    }
    return poses;
}

/// Defines the ids that the poses leave open: a colour for "#rrggbb", else a group of wardrobe shapes.
std::string lookMarkup(const json& defaults, const json& look) {
    for (const auto& entry : look.items()) {
        if (!defaults.contains(entry.key())) throw std::runtime_error("a look has no " + entry.key());
    }
    std::string markup;
    for (const auto& entry : defaults.items()) {
        const std::string value = look.value(entry.key(), entry.value());
        if (value.starts_with('#')) {
            markup += "<linearGradient id='" + entry.key() + "' gradientUnits='userSpaceOnUse'><stop stop-color='" +
                      value + "'/></linearGradient>";
        } else {
            markup += "<g id='" + entry.key() + "'>";
            for (const std::string& shape : splitWords(value)) markup += "<use href='#" + shape + "'/>";
            markup += "</g>";
        }
    }
    return markup;
}

Figure drawFigure(const fs::path& drawing, const std::string& look, const std::vector<Pose>& poses) {
    Svg svg(drawing);
    svg.define(look);
    std::vector<std::string> scenes;
    scenes.reserve(poses.size());
    for (const Pose& pose : poses) scenes.push_back(pose.shape.empty() ? "" : "<use href='#" + pose.shape + "'/>");
    const auto pictures = svg.renderScenes(scenes, kCanvas);

    Figure figure;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Rect ink = pictures[i].inkBounds();
        figure.push_back(
            {pictures[i].cropped(ink), kCanvas.x + ink.x - poses[i].anchorX, kCanvas.y + ink.y - poses[i].anchorY});
    }
    return figure;
}

/// For each run of three parts, the figure that fills it. Runs that nobody claims show the first figure.
std::vector<std::size_t> assignParts(const json& entries) {
    std::map<int, std::size_t> claims;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int head = entries[i].at("head");
        if (head < 0 || head > INT16_MAX || head % kPartsPerFigure != 0 ||
            !claims.emplace(head / kPartsPerFigure, i).second) {
            throw std::runtime_error("head " + std::to_string(head) + " must be an unused multiple of three");
        }
    }
    std::vector<std::size_t> runs(claims.empty() ? 0 : claims.rbegin()->first + 1);
    for (const auto& [run, figure] : claims) runs[run] = figure;
    return runs;
}

void writeParts(const Figure& figure, Bytes& out) {
    auto image = figure.begin();
    for (int type = 0; type < kPartsPerFigure; ++type) {
        out.int8(type);
        for (std::size_t i = 0; i < kPartTypes[type].poses; ++i, ++image) {
            out.int16(image->id).int8(image->dx).int8(image->dy);
        }
    }
}

}  // namespace

void bakeFigures(const fs::path& folder, Atlas& atlas, Pack& pack) {
    const fs::path file = folder / "figures.json";
    blaming(file, [&] {
        const json table = json::parse(readFile(file));
        const json& entries = table.at("figures");
        const auto poses = readPoses(table.at("poses"));
        const auto runs = assignParts(entries);

        std::vector<Figure> figures(entries.size());
        runInParallel(figures.size(), [&](std::size_t i) {
            const std::string look = lookMarkup(table.at("defaults"), entries[i].at("look"));
            figures[i] = drawFigure(folder / "figures.svg", look, poses);
        });
        // In order: the client reaches one running pose by adding 1 to the id of the pose before it.
        for (Figure& figure : figures) {
            for (PartImage& image : figure) image.id = atlas.append(image.picture);
        }

        Bytes parts;
        parts.int16(runs.size() * kPartsPerFigure);
        for (const std::size_t figure : runs) writeParts(figures[figure], parts);
        pack.add("res/file/tv_part", parts.data(), file);
    });
}

}  // namespace bake
