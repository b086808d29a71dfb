#pragma once

#include <optional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"

class Arrowpaint;
class BgItem;
class EffectCharPaint;
class Part;
class SkillPaint;

// Readers of the packaged data files. None throws on a cut or corrupt file: the whole records before the damage are
// kept, and the slots after it stay empty.
namespace DataFiles {

// The file at a path such as "/file/tv_part". A missing one is logged.
std::optional<Bytes> load(const std::string& path);

Array<Ref<Part>> readParts(const Bytes& file);
Array<Ref<EffectCharPaint>> readEffects(const Bytes& file);
Array<Ref<Arrowpaint>> readArrows(const Bytes& file);
Array<Ref<SkillPaint>> readSkills(const Bytes& file);
// Appends to TileMap::vItemBg.
void readMapItems(const Bytes& file);
// Appends to TileMap::vCurrItem; false when the file ends early.
bool readMapTable(const Bytes& file);

}  // namespace DataFiles
