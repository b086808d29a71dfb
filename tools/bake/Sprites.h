#pragma once

#include "Atlas.h"

// The makers of atlas pictures. Each reads its sources from `folder` and adds its own data files to the pack.
namespace bake {

void bakeFigures(const fs::path& folder, Atlas& atlas, Pack& pack);

/// Effects, projectiles, and the skill animations that play them.
void bakeEffects(const fs::path& folder, Atlas& atlas, Pack& pack);

}  // namespace bake
