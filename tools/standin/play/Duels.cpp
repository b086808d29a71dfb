/*
 * Decides who may strike whom, and takes a duel from challenge to end. During a duel each fighter
 * points to the other as opponent and wears a different flag, which is what makes mayFight allow
 * the blows. Both sides are set up in accept and cleared together in end.
 */
#include "standin/play/Duels.h"

#include "standin/wire/GameMessages.h"

namespace standin::Duels {
namespace {

constexpr int kAgainstAll = 0;
constexpr int kLastFlag = 9;
constexpr int kChallengersFlag = 1;
constexpr int kDefendersFlag = 2;

void setFlag(Character& player, int flag) {
    player.flag = flag;
    player.place->send(GameMessages::flag(player));
}

void begin(Character& player, Character& opponent, int flag) {
    player.opponent = &opponent;
    setFlag(player, flag);
    player.notify("The duel with " + opponent.name + " begins!");
}

}  // namespace

void chooseFlag(Character& player, int flag) {
    // A free choice could give both fighters the same flag, and then neither could strike.
    if (player.opponent) return player.notify("Finish your duel first.");
    if (flag >= kNone && flag <= kLastFlag) setFlag(player, flag);
}

bool mayFight(const Character& attacker, const Character& victim) {
    if (&attacker == &victim || !attacker.sees(victim)) return false;
    // One side with this flag is enough, even if the other wears none. Otherwise both need a flag
    // and the two must differ: 3 against 4 may fight, 3 against 3 may not.
    if (attacker.flag == kAgainstAll || victim.flag == kAgainstAll) return true;
    return attacker.flag != kNone && victim.flag != kNone && attacker.flag != victim.flag;
}

void challenge(Character& player, Character& other) {
    if (!player.isFree() || !other.isFree()) return player.notify(other.name + " cannot duel now.");
    other.invitedBy[Invitation::Duel] = &player;
    other.send(Packet(Op::Duel).i8(0).i16(player.id).text(player.name + " challenges you to a duel."));
    if (other.isCompanion) accept(other, player);
}

void accept(Character& player, Character& challenger) {
    // Both are checked again, because either may have died or begun a trade since the challenge.
    // The invitation is used up even when this check fails.
    if (!player.takeInvitation(Invitation::Duel, challenger) || !player.isFree() || !challenger.isFree()) return;
    begin(challenger, player, kChallengersFlag);
    begin(player, challenger, kDefendersFlag);
}

void win(Character& winner) {
    winner.place->send(GameMessages::notice(winner.name + " wins the duel!"));
    end(winner);
}

void end(Character& player) {
    if (!player.opponent) return;
    // The list copies both pointers before the loop starts; the first pass sets player.opponent to
    // null, and the other fighter would be lost without the copy.
    for (Character* side : {&player, player.opponent}) {
        side->opponent = nullptr;
        setFlag(*side, kNone);
    }
}

}  // namespace standin::Duels
