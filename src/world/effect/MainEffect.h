/*
 * Common base of the effects in GameScr::veffClient, adding a kind, a time limit and a picture
 * strip to a map object.
 */
#pragma once

#include "core/Ref.h"
#include "world/effect/MainObject.h"

class FrameImage;

// An entry of GameScr::veffClient.
class MainEffect : public MainObject, public virtual Object {
public:
    int typeEffect = 0;
    // In ticks; EffectKill counts a longer flight as a hit.
    int fRemove = 0;
    Ref<FrameImage> fraImgEff;
};
