/*
 * Turns login and character requests into entries of the realm. Accounts sit in one map under a
 * key that begins with the kind of login, so a guest and a social account with equal ids stay
 * apart. logIn hands out a pointer into that map, and createCharacter takes such an account and
 * appends the new character to it.
 */
#include "standin/play/Accounts.h"

#include <sstream>

#include "platform/Text.h"

namespace standin::Accounts {
namespace {

constexpr int kGuest = 1;
constexpr int kEmail = 2;
constexpr int kSocial = 3;
constexpr int kRegister = 1;
constexpr std::size_t kCharactersPerAccount = 3;
// Packets write a character's id with i16, and this is the largest signed 16-bit number.
constexpr std::size_t kMaxCharacters = 32767;
constexpr int kMaxNameLength = 16;
constexpr int kClasses = 3;
constexpr int kMaxPartId = 104;

// The client folds what is typed for a login, but not for a registration.
std::string fold(const std::string& text) {
    return Text::toLower(Text::trim(text));
}

// Registration and login share one path: registering first adds the account, then the same lookup
// and password check decide. try_emplace leaves an existing entry alone, so registering a known
// name succeeds only with the password already stored.
Account* logInByEmail(Realm& realm, const RoomObject& params) {
    const std::string key = "email " + fold(params.getText("user_name"));
    const std::string password = fold(params.getText("password"));
    if (params.getInt("email_action_type") == kRegister) realm.accounts.try_emplace(key, Account{password, {}});
    const auto found = realm.accounts.find(key);
    return found != realm.accounts.end() && found->second.password == password ? &found->second : nullptr;
}

// Reads one number for each part of the look and ignores pieces beyond the last part. A single
// number outside 0 to 104 rejects the whole look: 104 passes, 105 does not.
std::optional<Look> parseLook(const std::string& partInfo) {
    std::istringstream pieces(partInfo);
    Look look{};
    for (int& part : look) {
        std::string piece;
        std::getline(pieces, piece, ',');
        part = Text::parseInt(piece).value_or(kNone);
        if (part < 0 || part > kMaxPartId) return std::nullopt;
    }
    return look;
}

// The client cannot show a refusal, so a name that is taken gets a number.
std::string freeName(Realm& realm, const std::string& wanted) {
    // With "Ann" and "Ann2" taken, the loop tries "Ann2" and settles on "Ann3".
    std::string name = wanted;
    for (int number = 2; realm.named(name); ++number) name = wanted + std::to_string(number);
    return name;
}

}  // namespace

Account* logIn(Realm& realm, const RoomObject& params) {
    switch (params.getInt("account_type")) {
        case kGuest: return &realm.accounts["guest " + params.getText("device_id")];
        case kSocial: return &realm.accounts["social " + params.getText("open_id")];
        case kEmail: return logInByEmail(realm, params);
        default: return nullptr;
    }
}

bool createCharacter(Realm& realm, Account& account, const RoomObject& params) {
    const std::string name = Text::slice(Text::trim(Text::sanitize(params.getText("charname"))), 0, kMaxNameLength);
    const auto look = parseLook(params.getText("part_info"));
    const int profession = params.getByte("charclass");
    const int country = params.getByte("hephai");
    const int gender = params.getByte("gender");
    // Each refusal comes before addCharacter, so a rejected request leaves neither a character nor
    // a used name behind.
    if (name.empty() || !look || profession >= kClasses) return false;
    if (account.characters.size() >= kCharactersPerAccount || realm.characters.size() >= kMaxCharacters) return false;

    Character& character = realm.addCharacter(freeName(realm, name), *look);
    character.profession = profession;
    character.country = country;
    character.gender = gender;
    // The account keeps a bare pointer, so the realm must not move a character once it is added.
    account.characters.push_back(&character);
    return true;
}

}  // namespace standin::Accounts
