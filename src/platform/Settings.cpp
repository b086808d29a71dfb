/*
 * Derives the host's start-up settings from environment variables and the program's own location,
 * and parses server addresses. Unset and empty variables are treated alike throughout. The shared
 * instance from current() starts with the defaults in the struct, so the result of
 * fromEnvironment() counts there once it is assigned.
 */
#include "platform/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/Text.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataDir() {
    // A relative XDG path is passed over in favour of HOME; without either, the folder stays
    // empty.
    if (const std::string xdg = variable("XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/kovalt";
    const std::string home = variable("HOME");
    return home.empty() ? "" : home + "/.local/share/kovalt";
}

bool localeIsVietnamese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        // The first variable that is not empty decides, even against the later ones. "vi_VN.UTF-8"
        // is cut at the underscore to "vi".
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@")) == "vi";
    }
    return false;
}

}  // namespace

Endpoint Endpoint::parse(const std::string& text) {
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:9933"
    // gives "::1" and 9933.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        std::string host = text.substr(0, colon);
        if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
        const auto port = Text::parseNumber(text.substr(colon + 1), 1, UINT16_MAX);
        if (port && !host.empty()) return {host, static_cast<int>(*port)};
    }
    throw std::invalid_argument("expected HOST:PORT, not \"" + text + "\"");
}

Settings Settings::fromEnvironment() {
    Settings settings;
    std::error_code ignored;
    settings.dataDir = defaultDataDir();
    // If the link cannot be read the path is empty, which leaves the relative folder "pack".
    settings.assetDir = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "pack";
    settings.vietnamese = localeIsVietnamese();
    return settings;
}

Settings& Settings::current() {
    static Settings settings;
    return settings;
}
