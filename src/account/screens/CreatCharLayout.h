#pragma once

#include "app/GameCanvas.h"

// Where the creation screen's panels and icons lie: the choices on the left, their summary on the right.
namespace CreatCharLayout {

struct Cell {
    int x = 0, y = 0;
};

inline constexpr int wpaintKhung = 110, xkhungTrai = 15, yKhung1 = 0, sizeItem = 26;
inline constexpr int kSummaryX = GameCanvas::w - wpaintKhung - xkhungTrai;
inline constexpr int kChoicesCenter = xkhungTrai + wpaintKhung / 2, kSummaryCenter = kSummaryX + wpaintKhung / 2;
// The heights of the class, country and summary panels.
inline constexpr int hKhung[] = {60, 90, 160};

inline const Array<Cell> xyItemClass = {{23, 62}, {57, 62}, {91, 62}};
inline const Array<Cell> xyItemQuocGia = {{23, 132}, {57, 132}, {91, 132}, {34, 162}, {79, 162}};
// The summary's rows: class, then country.
inline constexpr Cell xyItemInfo[] = {{kSummaryX + 4, 96}, {kSummaryX + 4, 148}};

// Entries of CreatCharScr::gender.
inline constexpr int kFemaleOn = 0, kFemaleOff = 1, kMaleOn = 2, kMaleOff = 3;

}  // namespace CreatCharLayout
