#pragma once

#include "core/Ref.h"
#include "core/mVector.h"

class InfoItem;

// The lines of the short-quest panel, which the network handlers fill.
struct QuestReminders {
    static inline mVector<Ref<InfoItem>> listNhacNv;
};
