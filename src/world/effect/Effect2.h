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

    // Effects end only while the map runs, and a server can start them faster than they end. Beyond the limit
    // they are not shown.
    static constexpr int kMaxEffects = 2048;
    static void show(Ref<Effect2> effect) {
        if (vEffect2.size() < kMaxEffects) vEffect2.addElement(std::move(effect));
    }

    virtual void update() {}
    virtual void paint(mGraphics& /*g*/) {}
};
