/*
 * Builds a character from the world's rules and works out its attributes, its look and its
 * messages. Bonuses are summed from the worn items at each call, so a change of gear counts at
 * once, while health and mana are stored numbers that restore caps at the current total.
 */
#include "standin/play/Character.h"

#include <algorithm>

#include "standin/wire/GameMessages.h"
#include "standin/wire/GameSession.h"
#include "standin/wire/RoomSession.h"

namespace standin {

Character::Character(const World& world, int id, std::string name, Look look)
    : rules(world.rules), id(id), name(std::move(name)), ownLook(look) {
    coins = rules.coins;
    freePoints = rules.pointsPerLevel;
    for (const Stack& stack : rules.bag) {
        if (!bag.add(world.items.at(stack.item), stack.count)) break;
    }
    for (int itemId : rules.worn) {
        const ItemKind& item = world.items.at(itemId);
        worn.at(item.wornSlot()) = &item;
    }
    // Has to follow the worn items, because their bonuses raise the maximum that is filled up
    // here.
    restoreFully();
}

int Character::own(int attribute) const {
    // With base 10, 2 per level and 3 per point, level 4 and 5 spent points give 10 + 3 * 2 + 5 *
    // 3 = 31.
    return rules.base[attribute] + (level - 1) * rules.perLevel[attribute] +
           spentPoints[attribute] * rules.perPoint[attribute];
}

int Character::bonus(int attribute) const {
    int sum = 0;
    for (const ItemKind* item : worn) sum += item ? item->bonus[attribute] : 0;
    return sum;
}

Look Character::look() const {
    for (const ItemKind* item : worn) {
        if (item && item->type == ItemKind::kCoat) return item->look;
    }
    return ownLook;
}

void Character::restore(int healthGain, int manaGain) {
    health = std::min(health + healthGain, total(kHealth));
    mana = std::min(mana + manaGain, total(kMana));
}

bool Character::takeInvitation(Invitation kind, const Character& from) {
    // A missing entry is created as null and so never matches. An invitation from somebody else
    // stays in place, since erase runs only after a match.
    return invitedBy[kind] == &from && invitedBy.erase(kind);
}

void Character::send(const RoomFrame& frame) const {
    if (room) room->send(frame);
}

void Character::send(const Packet& packet) const {
    if (game) game->send(packet);
}

void Character::notify(const std::string& text) const {
    send(GameMessages::notice(text));
}

}  // namespace standin
