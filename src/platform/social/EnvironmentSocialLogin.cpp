/*
 * Answers login calls from two environment variables, running each handler before the call
 * returns. `logIn` reads them anew, and `get` then serves what it stored.
 */
#include "platform/social/EnvironmentSocialLogin.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/Text.h"

namespace {

std::string readVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? Text::sanitize(value) : std::string();
}

}  // namespace

void EnvironmentSocialLogin::initialize(std::function<void()> onDone, std::function<void(bool)> /*onGameShown*/) {
    initialized_ = true;
    onDone();
}

void EnvironmentSocialLogin::logIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) {
    id_ = readVariable("KOVALT_SOCIAL_ID");
    name_ = readVariable("KOVALT_SOCIAL_NAME");
    // A failed login also clears what an earlier one granted.
    granted_ = isLoggedIn() ? readPermissions : std::vector<std::string>();
    onDone();
}

void EnvironmentSocialLogin::get(const std::string& path, std::function<void(const Answer&)> onAnswer) {
    if (!isLoggedIn()) return onAnswer({"not logged in", ""});
    // The query is cut off first, so "/me?fields=id" passes too, and still gets both fields.
    if (path.substr(0, path.find('?')) != "/me") return onAnswer({"no such path", ""});
    onAnswer({"", nlohmann::json{{"id", id_}, {"name", name_}}.dump()});
}
