/*
 * Runs a blocking TCP connection on top of asio so that another thread can end it at any moment.
 * The working state sits in a shared State, because a name look-up may outlive the socket object
 * that began it. connect() resolves the host, runs the asio context until the deadline and then
 * marks the socket as established; reads and writes go straight to the socket afterwards. Beside
 * that, a process-wide registry of tallies feeds traffic().
 */
#include "platform/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using asio::ip::tcp;

namespace {

using Deadline = std::chrono::steady_clock::time_point;
using Addresses = std::vector<tcp::endpoint>;

// Failure becomes an empty list, since an exception that left the detached thread would end the
// process.
Addresses lookUp(const std::string& host, int port) {
    try {
        asio::io_context context;
        const auto found = tcp::resolver(context).resolve(host, std::to_string(port));
        return {found.begin(), found.end()};
    } catch (const std::exception&) {
        return {};
    }
}

// Atomic, because traffic() reads the numbers while other threads are still adding to them.
struct Tally {
    std::atomic<int> localPort = 0;
    std::atomic<std::int64_t> read = 0, written = 0;
};

// Guards the registry. connect() and close() take it while holding a socket's own mutex, so code
// that holds this one must never wait for a socket's mutex.
std::mutex registryMutex;
// From the connect call until the socket closes.
std::vector<std::shared_ptr<Tally>> registry;

void enlist(const std::shared_ptr<Tally>& tally) {
    const std::lock_guard lock(registryMutex);
    registry.push_back(tally);
}

void delist(const std::shared_ptr<Tally>& tally) {
    const std::lock_guard lock(registryMutex);
    std::erase(registry, tally);
}

}  // namespace

// The look-up thread holds a share of this, so it can still store its result after the TcpSocket
// is gone.
struct TcpSocket::State : std::enable_shared_from_this<State> {
    Addresses resolve(const std::string& host, int port, Deadline deadline);
    void connect(const std::string& host, int port, Deadline deadline);
    void requireOpen() const {
        if (closed) throw std::runtime_error("the socket is closed");
    }

    asio::io_context context;
    tcp::socket socket{context};
    // Atomic because readSome() and write() test it without the mutex.
    std::atomic<bool> closed = false;

    // Guards `addresses` and `established`, and is held while `closed` is set so that a waiting
    // resolve() cannot miss the change.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Addresses> addresses;
    bool established = false;

    const std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

Addresses TcpSocket::State::resolve(const std::string& host, int port, Deadline deadline) {
    asio::error_code notNumeric;
    // A numeric address needs no look-up and therefore no thread.
    const auto address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric) return {tcp::endpoint(address, static_cast<std::uint16_t>(port))};

    // The system's look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::thread([self = shared_from_this(), host, port] {
        Addresses found = lookUp(host, port);
        const std::lock_guard lock(self->mutex);
        self->addresses = std::move(found);
        self->changed.notify_all();
    }).detach();

    std::unique_lock lock(mutex);
    // Ends with the look-up's result, with close() or at the deadline, whichever comes first. The
    // checks below tell them apart, and a close takes precedence over a result.
    changed.wait_until(lock, deadline, [this] { return addresses || closed; });
    requireOpen();
    if (!addresses || addresses->empty()) throw std::runtime_error("no address for " + host);
    return *addresses;
}

TcpSocket::TcpSocket() : state_(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    // Does nothing if close() or a failed connect() has already removed the tally.
    delist(state_->tally);
}

void TcpSocket::connect(const std::string& host, int port, std::chrono::milliseconds limit) {
    {
        // The test and the enlisting share one lock with close(). If a close could slip between
        // them, the tally would be listed after its removal and stay there.
        const std::lock_guard lock(state_->mutex);
        state_->requireOpen();
        enlist(state_->tally);
    }
    try {
        state_->connect(host, port, std::chrono::steady_clock::now() + limit);
    } catch (...) {
        delist(state_->tally);
        throw;
    }
}

void TcpSocket::State::connect(const std::string& host, int port, Deadline deadline) {
    const Addresses found = resolve(host, port, deadline);

    // The context never runs again, so a handler left in it cannot reach `outcome` later.
    asio::error_code outcome = asio::error::timed_out;
    // Tries the addresses in turn until one accepts. If the deadline or close() stops the context
    // first, the handler does not run and `outcome` keeps its timeout.
    asio::async_connect(socket, found,
                        [&outcome](const asio::error_code& error, const tcp::endpoint&) { outcome = error; });
    context.run_until(deadline);
    context.stop();

    const std::lock_guard lock(mutex);
    // Under the lock there are two cases: close() came first and this throws, or it comes later,
    // finds `established` set and shuts the connection down.
    requireOpen();
    if (outcome) throw std::runtime_error("cannot connect: " + outcome.message());
    // The messages are small, and the player waits for their answers.
    socket.set_option(tcp::no_delay(true), outcome);
    // A port other than zero is what turns `connecting` off in traffic().
    tally->localPort = socket.local_endpoint(outcome).port();
    established = true;
}

std::size_t TcpSocket::readSome(std::span<std::int8_t> into) {
    state_->requireOpen();
    // asio reports the end of the stream as an exception here, so zero comes back just for an
    // empty span.
    const std::size_t size = state_->socket.read_some(asio::buffer(into.data(), into.size()));
    state_->tally->read += static_cast<std::int64_t>(size);
    return size;
}

// Takes what arrives piece by piece: for 10 bytes, a first piece of 4 leaves a span of 6 for the
// next round. An empty span returns without touching the socket.
void TcpSocket::read(std::span<std::int8_t> into) {
    while (!into.empty()) into = into.subspan(readSome(into));
}

void TcpSocket::write(std::span<const std::int8_t> data) {
    state_->requireOpen();
    asio::write(state_->socket, asio::buffer(data.data(), data.size()));
    // Counted once the whole span is out; a write that fails part of the way adds nothing.
    state_->tally->written += static_cast<std::int64_t>(data.size());
}

void TcpSocket::close() {
    State& state = *state_;
    const std::lock_guard lock(state.mutex);
    // Set before the wake-ups below, so that a connect() roused by them finds it and throws.
    state.closed = true;
    delist(state.tally);
    state.changed.notify_all();
    // A stopped context stays stopped, so this also ends a connect() that has not begun to run it
    // yet.
    state.context.stop();
    // Only shut down: the descriptor must stay ours while another thread may be blocked on it.
    asio::error_code ignored;
    if (state.established) state.socket.shutdown(tcp::socket::shutdown_both, ignored);
}

std::vector<TcpSocket::Traffic> TcpSocket::traffic() {
    const std::lock_guard lock(registryMutex);
    std::vector<Traffic> all;
    for (const std::shared_ptr<Tally>& tally : registry) {
        // Read once, so that `localPort` and `connecting` agree even if the connection completes
        // meanwhile.
        const int port = tally->localPort;
        all.push_back({.localPort = port, .connecting = port == 0, .read = tally->read, .written = tally->written});
    }
    return all;
}
