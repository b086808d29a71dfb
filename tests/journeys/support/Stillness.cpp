#include "journeys/support/Stillness.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/TcpSocket.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPause = std::chrono::microseconds(50);

// Only a thread that sleeps in the kernel has nothing left to do: one that has been woken is runnable at once.
bool otherThreadsSleep() {
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream file(task.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        // The state follows the name, which is in parentheses and may hold them.
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) continue;  // It has just ended.
        if (stat[nameEnd + 2] != 'S') return false;
    }
    return true;
}

struct Snapshot {
    std::vector<TcpSocket::Traffic> client;
    std::vector<standin::Traffic> servers;

    bool operator==(const Snapshot&) const = default;

    static Snapshot take(const standin::StandIn& servers) { return {TcpSocket::traffic(), servers.traffic()}; }

    // A connection that the servers have ended counts until the client has seen it end.
    bool isBalanced() const {
        return std::ranges::all_of(client, [this](const TcpSocket::Traffic& socket) {
            const auto peer = std::ranges::find(servers, socket.localPort, &standin::Traffic::clientPort);
            return !socket.connecting && peer != servers.end() && peer->received == socket.written &&
                   peer->sent == socket.read;
        });
    }
};

}  // namespace

bool serveUntilStill(standin::StandIn& servers) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // The threads are looked at between two equal snapshots, so that none of them can have read or written
        // meanwhile, and the servers are polled in between, so that nothing waits for them.
        const Snapshot before = Snapshot::take(servers);
        const bool asleep = otherThreadsSleep();
        const std::size_t served = servers.pollNetwork();
        if (asleep && served == 0 && before.isBalanced() && Snapshot::take(servers) == before) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPause);
    }
}
