/*
 * Adds the given typeface and the licence from the assets to the pack, contents unchanged.
 */
#include "Stages.h"

namespace bake {

void bakeFonts(const fs::path& assets, const fs::path& typeface, Pack& pack) {
    const fs::path licence = assets / "fonts/LICENSE.txt";
    pack.add("FontSys/x2/typeface.ttf", readFile(typeface), typeface);
    pack.add("FontSys/x2/LICENSE.txt", readFile(licence), licence);
}

}  // namespace bake
