/*
 * Turns each SVG file below the pictures folder into one or more PNG files in the pack. Files are
 * baked in parallel, each with its own `Svg`, so the pack is the only thing that the jobs change
 * together.
 */
#include "Stages.h"
#include "Svg.h"

namespace bake {
namespace {

void bakeFamily(const fs::path& file, const fs::path& folder, Pack& pack) {
    const fs::path common = folder / "common.svg";
    Svg svg(file);
    // Collected before common.svg is included, or the shared symbols would be baked again for each
    // file.
    const auto symbols = svg.symbolsWith("data-picture");
    if (file != common && fs::exists(common)) svg.include(common);

    if (symbols.empty() && file != common) {
        // A file "gui/close.svg" without marked symbols becomes the picture "/gui/close".
        const fs::path name = file.lexically_relative(folder).replace_extension();
        pack.addPicture("/" + name.generic_string(), svg.renderWhole(), file);
        return;
    }
    const auto pictures = svg.render(symbols);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // A label may hold several names, and the same picture is then stored under each.
        for (const std::string& name : splitWords(symbols[i].label)) pack.addPicture(name, pictures[i], file);
    }
}

}  // namespace

void bakePictures(const fs::path& assets, Pack& pack) {
    const fs::path folder = assets / "pictures";
    const auto files = findSources(folder, ".svg");
    runInParallel(files.size(), [&](std::size_t i) { bakeFamily(files[i], folder, pack); });
}

}  // namespace bake
