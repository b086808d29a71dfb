#include "fuzz/support/Isolation.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The linker's bounds of the section that holds the coverage counters.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace {

constexpr int kHangSeconds = 2;
constexpr long kMaxResidentKiB = 1 << 20;

void onHang(int /*signal*/) {
    std::fputs("FINDING: a hang\n", stderr);
    __sanitizer_print_stack_trace();
    _exit(EXIT_FAILURE);
}

}  // namespace

void runIsolated(const std::function<void()>& work) {
    const std::size_t size = __stop___sancov_cntrs - __start___sancov_cntrs;
    static void* const counters = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);

    // Unlike fork(), it does not make the sanitizer write to megabytes of locks.
    const pid_t copy = _Fork();
    if (copy < 0) reportFinding("cannot fork");
    if (copy == 0) {
        std::signal(SIGPROF, onHang);
        feedWatchdog();
        work();
        std::memcpy(counters, __start___sancov_cntrs, size);
        _exit(EXIT_SUCCESS);
    }

    int status = 0;
    rusage usage{};
    while (wait4(copy, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (status != 0) reportFinding("the client died");
    if (usage.ru_maxrss > kMaxResidentKiB) reportFinding("the client grew beyond a gigabyte");
    std::memcpy(__start___sancov_cntrs, counters, size);
}

void feedWatchdog() {
    const itimerval allowance{.it_interval = {}, .it_value = {kHangSeconds, 0}};
    setitimer(ITIMER_PROF, &allowance, nullptr);
}

void reportFinding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}
