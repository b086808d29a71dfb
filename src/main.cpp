/*
 * Starts the game from the command line. The environment supplies the first settings, flags
 * overwrite them, and the result configures a Host that runs one Main until it returns. An
 * exception that escapes any of these steps reaches main, which logs it and exits with status 1.
 */
#include <CLI/CLI.hpp>
#include <string>

#include "app/GameMidlet.h"
#include "app/Main.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

void addEndpoint(CLI::App& flags, const std::string& name, const std::string& help, Endpoint& endpoint) {
    // The callback runs during parse, after addEndpoint has returned, so it keeps its own copy of
    // the name and a reference to the endpoint, which must outlive the parse.
    const auto store = [&endpoint, name](const std::string& text) {
        try {
            endpoint = Endpoint::parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    // The help text is built here, before parsing, so it shows the address in force without the
    // flag.
    flags.add_option_function<std::string>(name, store, help)
        ->option_text("HOST:PORT [" + endpoint.host + ":" + std::to_string(endpoint.port) + "]");
}

int run(int argc, char** argv) {
    Settings settings = Settings::fromEnvironment();
    CLI::App flags("Kovalt, an online role-playing game. The language follows the locale.", "kovalt");
    addEndpoint(flags, "--room-server", "Serves logins and life on the map", settings.roomServer);
    addEndpoint(flags, "--game-server", "Serves items, shops, quests, trade and chat", settings.gameServer);
    flags.add_option("--data-dir", settings.dataDir, "Where settings and downloads are kept")->option_text("DIR");
    flags.add_option("--assets", settings.assetDir, "The resource pack")->option_text("DIR");
    flags.set_version_flag("--version", std::string("Kovalt ") + GameMidlet::VERSION);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    }
    // Valid only after parse; an address from the environment does not count.
    settings.gameServerGiven = flags.count("--game-server") > 0;

    Host host(settings);
    Main game;
    host.run(game);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // Through the log, which blanks what would drive the terminal: the text may quote a path or an address given
        // on the command line.
        Log::plain(std::string("kovalt: ") + error.what());
        return 1;
    }
}
