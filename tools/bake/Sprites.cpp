/*
 * Builds one atlas from the icons, effects and figures in turn, then adds it to the pack. The
 * atlas goes in last, when all three makers have put their pictures into it.
 */
#include "Sprites.h"

#include "Stages.h"
#include "Svg.h"

namespace bake {
namespace {

void bakeIcons(const fs::path& file, Atlas& atlas) {
    Svg svg(file);
    const auto symbols = svg.symbolsWith("data-sprite");
    const auto pictures = svg.render(symbols);
    blaming(file, [&] {
        // The label is the atlas number: data-sprite="17" puts the picture at 17. A label that is
        // no number fails without naming a file, hence `blaming`.
        for (std::size_t i = 0; i < symbols.size(); ++i) atlas.put(parseNumber(symbols[i].label), pictures[i]);
    });
}

}  // namespace

void bakeSprites(const fs::path& assets, Pack& pack) {
    const fs::path folder = assets / "sprites";
    Atlas atlas;
    bakeIcons(folder / "icons.svg", atlas);
    bakeEffects(folder, atlas, pack);
    bakeFigures(folder, atlas, pack);
    // A fault at this point belongs to no single source, so the folder is blamed.
    blaming(folder, [&] { atlas.addTo(pack, folder); });
}

}  // namespace bake
