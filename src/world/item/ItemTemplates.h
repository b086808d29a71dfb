/*
 * Keeps one shared table of item templates by id, which `add` fills and `get` reads.
 */
#pragma once

#include "core/Ref.h"
#include "core/mHashtable.h"
#include "world/item/ItemTemplate.h"

class ItemTemplates {
public:
    static inline mHashtable<int, Ref<ItemTemplate>> itemTemplates;

    static void add(const Ref<ItemTemplate>& it) { itemTemplates.put(it->id, it); }
    static Ref<ItemTemplate> get(int id) { return itemTemplates.get(id); }
};
