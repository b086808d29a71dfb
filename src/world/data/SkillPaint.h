#pragma once

#include "core/Array.h"

// One step of a skill animation. Effects and projectiles are counted from 1, with 0 for none.
class SkillInfoPaint {
public:
    // The caster's frame.
    int status = 0;
    int effS0Id = 0, e0dx = 0, e0dy = 0;
    int effS1Id = 0, e1dx = 0, e1dy = 0;
    int effS2Id = 0, e2dx = 0, e2dy = 0;
    int arrowId = 0, adx = 0, ady = 0;
};

class SkillPaint {
public:
    int id = 0, effId = 0, numEff = 0;
    Array<SkillInfoPaint> skillStand, skillfly;
};
