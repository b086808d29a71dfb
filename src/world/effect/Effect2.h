#pragma once

#include "core/Ref.h"
#include "core/mVector.h"

class mGraphics;

// A timed animation on the map. It removes itself from its list when it is over.
class Effect2 : public virtual Object {
public:
    static inline mVector<Ref<Effect2>> vEffect2;
    // Painted after all others.
    static inline mVector<Ref<Effect2>> vEffect2Outside;

    virtual void update() {}
    virtual void paint(mGraphics& /*g*/) {}
};
