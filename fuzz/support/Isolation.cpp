#include "fuzz/support/Isolation.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/Files.h"

// The linker's bounds of the section that holds the coverage counters.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=128";
}

namespace {

constexpr int kHangSeconds = 2;
constexpr long kMaxResidentKiB = 1 << 20;
// A fork costs as much as several inputs.
constexpr std::size_t kInputsPerCopy = 50;

const std::span<char> counters(__start___sancov_cntrs, __stop___sancov_cntrs);

void onHang(int /*signal*/) {
    __sanitizer_print_stack_trace();
    reportFinding("a hang");
}

// Repeats a send or a receive until all bytes have gone through. The fuzzer's timer interrupts both.
template <class Transfer, class Item>
bool transfer(Transfer call, int socket, Item* items, std::size_t count = 1) {
    auto* bytes = (char*)items;
    for (std::size_t left = count * sizeof(Item); left > 0;) {
        const ssize_t done = call(socket, bytes, left, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        left -= done;
    }
    return true;
}

class Copy {
public:
    explicit Copy(void (*work)(Input)) {
        int ends[2];
        // Unlike fork(), _Fork() does not make the sanitizer write to megabytes of locks.
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (id_ = _Fork()) < 0) reportFinding("cannot fork");
        const bool isCopy = id_ == 0;
        socket_ = ends[isCopy];
        close(ends[!isCopy]);
        if (isCopy) serve(work);
    }

    ~Copy() {
        close(socket_);
        waitpid(id_, nullptr, 0);
    }

    bool isWorn() const { return history_.size() == kInputsPerCopy; }

    bool run(Input input) {
        history_.emplace_back(input.begin(), input.end());
        const std::size_t size = input.size();
        return transfer(send, socket_, &size) && transfer(send, socket_, input.data(), size) &&
               transfer(recv, socket_, counters.data(), counters.size());
    }

    // The names sort in the order of the inputs.
    void saveHistory(const std::string& prefix) const {
        int number = 100;
        for (const Files::Content& input : history_) Files::write(prefix + std::to_string(number++), input);
    }

private:
    [[noreturn]] void serve(void (*work)(Input)) const {
        // The fuzzer's own handlers would blame the input that was running at the fork.
        __sanitizer_set_death_callback(nullptr);
        for (const int number : {SIGABRT, SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
        std::signal(SIGPROF, onHang);

        for (std::size_t size = 0; transfer(recv, socket_, &size);) {
            Blob input(size);
            transfer(recv, socket_, input.data(), size);
            std::fill(counters.begin(), counters.end(), 0);
            feedWatchdog();
            work(input);

            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            if (usage.ru_maxrss > kMaxResidentKiB) reportFinding("the client grew beyond a gigabyte");
            transfer(send, socket_, counters.data(), counters.size());
        }
        _exit(EXIT_SUCCESS);
    }

    pid_t id_ = 0;
    int socket_ = -1;
    std::vector<Files::Content> history_;
};

}  // namespace

void runIsolated(Input input, void (*work)(Input)) {
    static std::optional<Copy> copy;
    if (!copy || copy->isWorn()) copy.emplace(work);
    if (copy->run(input)) return;

    const std::string folder = "history-" + std::to_string(getpid()) + "/";
    copy->saveHistory(folder);
    reportFinding("the client died; the inputs since it was fresh are in " + folder);
}

void feedWatchdog() {
    const itimerval allowance{.it_interval = {}, .it_value = {kHangSeconds, 0}};
    setitimer(ITIMER_PROF, &allowance, nullptr);
}

void reportFinding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}
