#pragma once

#include "standin/play/Realm.h"

// Trades: both offer, both lock, one proposes, both confirm.
namespace standin::Trades {

void invite(Character& player, Character& other);
void accept(Character& player, Character& inviter);
void offer(Character& player, int slot);
void takeBack(Character& player, int slot);
void lock(Character& player);
void propose(Character& player);
void confirm(Realm& realm, Character& player);
void cancel(Character& player);

}  // namespace standin::Trades
