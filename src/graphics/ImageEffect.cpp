/*
 * Fetches effect sheets by number and keeps those found in hashImageEff, so later calls share one
 * bitmap until the table is cleared.
 */
#include "graphics/ImageEffect.h"

#include "graphics/ImageLoader.h"

ImageEffect::ImageEffect(int Id) : IdImage(Id), img(ImageLoader::loadImage("/eff/g" + std::to_string(Id) + ".png")) {}

Ref<mBitmap> ImageEffect::setImage(int Id) {
    if (const Ref<ImageEffect> known = hashImageEff.get(Id)) return known->img;
    const auto sheet = makeRef<ImageEffect>(Id);
    if (sheet->img) hashImageEff.put(Id, sheet);
    return sheet->img;
}
