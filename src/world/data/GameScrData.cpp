/*
 * Fills the static game tables from the packaged files and restores the stored data versions. Each
 * loader fetches its file through DataFiles::load and hands the bytes to the matching reader.
 */
#include "core/Rms.h"
#include "game/GameScr.h"
#include "net/Service.h"
#include "world/data/DataFiles.h"
#include "world/map/TileMap.h"

namespace {

void loadVersion(const char* record, std::int8_t& version) {
    // A missing or empty record leaves the version as it was.
    if (const auto stored = Rms::loadRMS(record)) version = stored->valueOr(0, version);
}

}  // namespace

void GameScr::loadBegin() {
    loadVersion("dataVersion", vcData);
    loadVersion("mapVersion", vcMap);
    loadVersion("skillVersion", vcSkill);
    loadVersion("itemVersion", vcItem);
}

void GameScr::readPart() {
    // Without the file the present table stays in place.
    if (const auto file = DataFiles::load("/file/tv_part")) parts = DataFiles::readParts(*file);
}

void GameScr::readEfect() {
    if (const auto file = DataFiles::load("/file/tv_effect")) efs = DataFiles::readEffects(*file);
}

void GameScr::readArrow() {
    if (const auto file = DataFiles::load("/file/tv_arrow")) arrs = DataFiles::readArrows(*file);
}

void GameScr::readSkill() {
    if (const auto file = DataFiles::load("/file/tv_skill")) sks = DataFiles::readSkills(*file);
}

void GameScr::loadMapItem() {
    if (const auto file = DataFiles::load("/mapitem/mapItem")) DataFiles::readMapItems(*file);
}

void GameScr::loadMapTable(int mapId) {
    // Cleared before the file is looked up, so a map without a table does not keep the decorations
    // of the previous one.
    TileMap::vCurrItem.removeAllElements();
    const auto file = DataFiles::load("/mapitem/mapTable" + std::to_string(mapId));
    // The request goes out only after the table was read to its end.
    if (file && DataFiles::readMapTable(*file)) Service::gI()->requestinventory();
}
