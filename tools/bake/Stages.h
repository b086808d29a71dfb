#pragma once

#include "Pack.h"

// Each stage reads its own folder below `assets` and adds what it makes to the pack.
// A bad source throws a SourceError.
namespace bake {

/// pictures/: every <symbol data-picture="/name">, or else the file as a whole.
void bakePictures(const fs::path& assets, Pack& pack);

/// sounds/: note lists, played into looping music and one-off effects.
void bakeSounds(const fs::path& assets, Pack& pack);

/// sprites/: the atlas with its icons, figures and effects, and the part, effect, projectile and skill files.
void bakeSprites(const fs::path& assets, Pack& pack);

/// maps/: cells, exits and decorations.
void bakeMaps(const fs::path& assets, Pack& pack);

/// fonts/: the typeface and its licence.
void bakeFonts(const fs::path& assets, const fs::path& typeface, Pack& pack);

}  // namespace bake
