/*
 * Draws the picture that the head's part holds for entry 0 of the standing pose in CharInfo; a
 * part without that picture draws nothing.
 */
#include "game/hud/HeadIcon.h"

#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/data/Part.h"

void paintHeadIcon(mGraphics& g, int headId, int x, int y) {
    const Ref<Part> part = GameScr::parts.valueOr(headId);
    const PartImage* picture = part ? part->pi.find(Char::CharInfo[Figure::kStand][Figure::kHead][0]) : nullptr;
    if (picture) SmallImage::drawSmallImage(g, picture->id, x, y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
}
