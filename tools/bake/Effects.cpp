/*
 * Turns the effect, projectile and skill descriptions into the client's binary tables. Effects and
 * projectiles are rendered from one drawing, their pictures go to the shared atlas, and the tables
 * store the ids it returns. Both writers also return names with table positions, which the skill
 * steps then use to refer to them. The skill table must therefore be written last.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Bytes.h"
#include "Sprites.h"
#include "Svg.h"

namespace bake {
namespace {

using nlohmann::json;

/// Table positions by name.
using Names = std::map<std::string, int>;

// The origin of an effect lies 80 pixels from the left and 124 from the top of its canvas. Frame
// offsets thus stay within -80 to 80 and -124 to 46, which fits their int8 fields.
constexpr Rect kCanvas{-80, -124, 160, 170};
constexpr Rect kProjectileCanvas{-20, -20, 40, 40};
constexpr int kProjectileAngles[] = {0, 22, 45};
constexpr std::size_t kLayersPerStep = 3;
constexpr int kBodyFrames = 30;
constexpr int kFirstAttackFrame = 13;
constexpr int kLastAttackFrame = 20;
// Frames 13 to 20 become 22 to 29, the last of the 30 body frames, so these constants must change
// together.
constexpr int kAirborneFrameShift = 9;

/// A layer's property at `time` (0 to 1): a constant, or key values spread evenly over the effect.
double valueAt(const json& layer, const char* property, double time, double fallback) {
    if (!layer.contains(property)) return fallback;
    const json& keys = layer[property];
    if (!keys.is_array()) return keys;
    if (keys.size() < 2) throw std::runtime_error(std::string(property) + " needs two key values or more");
    const double position = time * static_cast<double>(keys.size() - 1);
    // The cap leaves a following key to blend with even at time 1. For keys 0, 10, 4 at time 0.75
    // the position is 1.5, halfway from 10 to 4, which gives 7; at time 1 it is key 1 with
    // fraction 1, which gives 4.
    const std::size_t key = std::min(static_cast<std::size_t>(position), keys.size() - 2);
    return std::lerp(keys[key].get<double>(), keys[key + 1].get<double>(), position - static_cast<double>(key));
}

std::string frameMarkup(const json& layers, double time) {
    std::ostringstream out;
    // Fixed notation keeps exponents out of the markup.
    out << std::fixed;
    for (const json& layer : layers) {
        const auto value = [&](const char* property, double fallback) {
            return valueAt(layer, property, time, fallback);
        };
        // SVG applies the transforms from right to left: the shape is turned, then scaled, then
        // moved. Squash therefore flattens along the vertical of the canvas whatever the rotation,
        // and the offset is not scaled.
        const double scale = value("scale", 1);
        out << "<use href='#" << layer.at("shape").get<std::string>() << "' color='" << layer.value("colour", "#fff")
            << "' opacity='" << value("opacity", 1) << "' transform='translate(" << value("x", 0) << ' '
            << value("y", 0) << ") scale(" << scale << ' ' << scale * value("squash", 1) << ") rotate("
            << value("rotate", 0) << ")'/>";
    }
    return out.str();
}

// The offsets lead from the effect's origin to the centre of the cropped picture.
struct Frame {
    Bitmap picture;
    int dx = 0;
    int dy = 0;
};

std::vector<Frame> drawEffect(const fs::path& drawing, const json& effect) {
    const int count = effect.at("frames");
    // One frame would divide by zero below, and the frame count is stored in an int8.
    if (count < 2 || count > INT8_MAX) throw std::runtime_error("an effect has 2 to 127 frames");
    std::vector<std::string> scenes;
    scenes.reserve(count);
    // The first frame is at time 0 and the last exactly at 1; five frames fall on 0, 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 0; i < count; ++i) scenes.push_back(frameMarkup(effect.at("layers"), i / (count - 1.0)));

    std::vector<Frame> frames;
    for (const Bitmap& picture : Svg(drawing).renderScenes(scenes, kCanvas)) {
        // The client draws frames centred; even sides keep the centre on a whole pixel.
        Rect ink = picture.inkBounds();
        ink.width += ink.width % 2;
        ink.height += ink.height % 2;
        // Ink at x = 70 that is 21 wide was widened to 22, so its centre is -80 + 70 + 11 = 1. A
        // column added beyond the canvas comes out transparent.
        frames.push_back({picture.cropped(ink), kCanvas.x + ink.x + ink.width / 2, kCanvas.y + ink.y + ink.height / 2});
    }
    return frames;
}

Names writeEffects(const fs::path& drawing, const json& effects, Atlas& atlas, Bytes& out) {
    std::vector<std::vector<Frame>> drawn(effects.size());
    // Each job fills only its own element. The atlas is left to the loop below, which runs in id
    // order, so picture ids do not depend on which job ends first.
    runInParallel(drawn.size(), [&](std::size_t i) { drawn[i] = drawEffect(drawing, effects[i]); });

    Names names;
    std::map<int, std::vector<Frame>> table;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int id = effects[i].at("id");
        const std::string name = effects[i].at("name");
        if (id < 0 || !table.emplace(id, drawn[i]).second || !names.emplace(name, id).second) {
            throw std::runtime_error("effect " + name + " needs a name and an id of its own");
        }
    }

    // The table runs to the highest id, so a name's id is also its position. Ids 0 and 3 alone
    // give a count of 4, with 1 and 2 written as one blank frame each.
    const int count = table.empty() ? 0 : table.rbegin()->first + 1;
    const int blank = atlas.append(Bitmap(1, 1));
    out.int16(count);
    for (int id = 0; id < count; ++id) {
        out.int16(id);
        if (!table.contains(id)) {
            out.int8(1).int16(blank).int8(0).int8(0);
            continue;
        }
        out.int8(table[id].size());
        for (const Frame& frame : table[id]) out.int16(atlas.append(frame.picture)).int8(frame.dx).int8(frame.dy);
    }
    return names;
}

Names writeProjectiles(const fs::path& drawing, const json& shapes, Atlas& atlas, Bytes& out) {
    Names names;
    out.int16(shapes.size());
    for (int id = 0; id < std::ssize(shapes); ++id) {
        const std::string shape = shapes[id];
        names.emplace(shape, id);
        std::vector<std::string> scenes;
        for (const int angle : kProjectileAngles) {
            // Positive SVG angles turn clockwise on screen, so the minus sign makes these turns
            // anticlockwise.
            scenes.push_back("<use href='#" + shape + "' transform='rotate(" + std::to_string(-angle) + ")'/>");
        }
        out.int16(id);
        const auto pictures = Svg(drawing).renderScenes(scenes, kProjectileCanvas);
        // These pictures are not cropped, so each keeps its origin at the centre and needs no
        // stored offset.
        for (const Bitmap& picture : pictures) out.int16(atlas.append(picture));
    }
    return names;
}

/// Writes a [name, x, y] entry of a step. Steps count table positions from 1, and 0 is none.
void writeLaunch(const json& launch, const Names& names, Bytes& out) {
    if (launch.is_null()) {
        out.int16(0).int16(0).int16(0);
        return;
    }
    const std::string name = launch.at(0);
    if (!names.contains(name)) throw std::runtime_error("no effect or projectile is named " + name);
    // The effect at position 4 is written as 5, since 0 stands for none.
    out.int16(names.at(name) + 1).int16(launch.at(1)).int16(launch.at(2));
}

void writeSteps(const json& steps, bool airborne, const Names& effects, const Names& projectiles, Bytes& out) {
    out.int8(steps.size());
    for (const json& step : steps) {
        const int frame = step.at("frame");
        if (frame < 0 || frame >= kBodyFrames)
            throw std::runtime_error("there is no body frame " + std::to_string(frame));
        // Only attack frames have a counterpart in the air; other frames are written unchanged in
        // both lists.
        const bool hasAirborneTwin = frame >= kFirstAttackFrame && frame <= kLastAttackFrame;
        out.int8(airborne && hasAirborneTwin ? frame + kAirborneFrameShift : frame);

        // This must be a copy that can change: reading past the end of a non-const JSON array
        // extends it with nulls, and writeLaunch writes those as none. A step with one effect thus
        // still fills three slots.
        json layers = step.value("effects", json::array());
        if (layers.size() > kLayersPerStep) throw std::runtime_error("a step starts three effects at most");
        for (std::size_t i = 0; i < kLayersPerStep; ++i) writeLaunch(layers[i], effects, out);
        writeLaunch(step.value("projectile", json()), projectiles, out);
    }
}

std::string skillFile(const json& skills, const Names& effects, const Names& projectiles) {
    Bytes out;
    out.int16(skills.size() + 1);  // Slot 0 is counted but not stored.
    int slot = 1;
    for (const json& skill : skills) {
        out.int16(slot++).int16(0).int8(0);
        // Each skill stores its steps twice, first for the ground and then for the air.
        for (const bool airborne : {false, true}) writeSteps(skill.at("steps"), airborne, effects, projectiles, out);
    }
    return out.data();
}

}  // namespace

void bakeEffects(const fs::path& folder, Atlas& atlas, Pack& pack) {
    const fs::path drawing = folder / "effects.svg";
    const fs::path effectSource = folder / "effects.json";
    const fs::path skillSource = folder / "skills.json";
    // The names outlive the first block because the second one needs them.
    Names effects, projectiles;
    blaming(effectSource, [&] {
        const json table = json::parse(readFile(effectSource));
        Bytes effectFile, projectileFile;
        effects = writeEffects(drawing, table.at("effects"), atlas, effectFile);
        projectiles = writeProjectiles(drawing, table.at("projectiles"), atlas, projectileFile);
        pack.add("res/file/tv_effect", effectFile.data(), effectSource);
        pack.add("res/file/tv_arrow", projectileFile.data(), effectSource);
    });
    blaming(skillSource, [&] {
        pack.add("res/file/tv_skill", skillFile(json::parse(readFile(skillSource)), effects, projectiles), skillSource);
    });
}

}  // namespace bake
