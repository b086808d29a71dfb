#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "standin/StandIn.h"

int main(int argc, char** argv) try {
    standin::Options options;
    options.roomPort = 9933;
    options.gamePort = 19151;
    options.seed = std::random_device{}();
    options.log = [](const std::string& line) { std::cerr << "kovalt-standin: " << line << '\n'; };
    std::string worldFile;

    CLI::App app{"Stand-in room and game servers for Kovalt. They listen on loopback and keep nothing."};
    const CLI::Range ports(0, 65535);
    app.add_option("--room-port", options.roomPort, "0 picks a free port")->check(ports)->capture_default_str();
    app.add_option("--game-port", options.gamePort, "0 picks a free port")->check(ports)->capture_default_str();
    app.add_option("--world", worldFile, "A JSON file to use in place of the built-in world");
    app.add_option("--seed", options.seed, "Makes hits and loot repeatable");
    CLI11_PARSE(app, argc, argv);
    if (!worldFile.empty()) options.world = standin::World::load(worldFile);

    standin::StandIn servers(std::move(options));
    servers.stopOnSignals();
    std::cout << "room 127.0.0.1:" << servers.roomPort() << " game 127.0.0.1:" << servers.gamePort() << std::endl;
    servers.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "kovalt-standin: " << error.what() << '\n';
    return 1;
}
