#pragma once

#include <optional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"

class Arrowpaint;
class EffectCharPaint;
class Part;
class SkillPaint;

// Readers of the packaged data files. None throws on a cut or corrupt file: the whole records before the damage are
// kept, and the slots after it stay empty.
namespace DataFiles {

// The file at a path such as "/file/tv_part", if the pack has it.
std::optional<Bytes> find(const std::string& path);
// The same for a file that should be there: a missing one is logged.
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
