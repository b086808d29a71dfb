/*
 * Puts a figure together from separate part images. Each lookup joins a part with the row of
 * Char::CharInfo for the frame, and yields an image with its offset from the feet, or nothing.
 * Painting then mirrors that offset for a figure that faces left.
 */
#include "world/character/Figure.h"

#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "world/character/Char.h"
#include "world/data/Part.h"

namespace {

// One image of a part, with its offset from the feet of a figure that faces right.
struct Piece {
    void paint(mGraphics& g, int x, int y, int dir) const {
        if (dir == 1) {
            SmallImage::drawSmallImage(g, image, x + dx, y + dy, mGraphics::TRANS_NONE, StaticObj::TOP_LEFT);
        } else {
            // Anchoring at the right edge makes the mirroring exact: dx -5 and width 12 span -5 to
            // 7 facing right, and -7 to 5 facing left.
            SmallImage::drawSmallImage(g, image, x - dx, y + dy, mGraphics::TRANS_MIRROR, StaticObj::TOP_RIGHT);
        }
    }

    int image, dx, dy;
};

std::optional<Piece> findPiece(int partId, int row, int frame) {
    const Ref<Part> part = GameScr::parts.valueOr(partId);
    if (!part || frame < 0 || frame >= static_cast<int>(Char::CharInfo.size())) return std::nullopt;
    const auto [index, dx, dy] = Char::CharInfo[frame].at(row);
    const PartImage* image = part->pi.find(index);
    if (!image) return std::nullopt;
    // The table's dy counts upwards: an image dy of 3 and a table dy of 30 give -27.
    return Piece{image->id, image->dx + dx, image->dy - dy};
}

}  // namespace

void Figure::paint(mGraphics& g, int frame, int x, int y, int dir, int limbImageShift) const {
    auto legs = findPiece(leg, kLeg, frame);
    auto trunk = findPiece(body, kBody, frame);
    const auto face = findPiece(head, kHead, frame);
    // All or nothing: one missing piece leaves the whole figure undrawn.
    if (!legs || !trunk || !face) return;
    legs->image += limbImageShift;
    trunk->image += limbImageShift;
    for (const Piece& piece : {*legs, *trunk, *face}) piece.paint(g, x, y, dir);
}

void Figure::paintPart(mGraphics& g, int partId, int row, int frame, int x, int y, int dir) {
    if (const auto piece = findPiece(partId, row, frame)) piece->paint(g, x, y, dir);
}

void Figure::paintExtraPart(mGraphics& g, int partId, int frame, int x, int y, int dir) {
    const auto picture = findPiece(partId, kBody, frame);
    // The image comes from the body row, but its place from the extra row, so both must exist.
    const auto place = findPiece(partId, kExtra, frame);
    if (picture && place) Piece{picture->image, place->dx, place->dy}.paint(g, x, y, dir);
}
