// The main of every test program. The game's folders share class-wide state, and a finished test may leave hooks
// behind, so when more than one test would run, each runs in a fresh process of its own, as CTest runs them. A single
// test, a listing, the help and a run with --one-process stay in this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "RunReport.h"

namespace {

// Runs every selected test in this process, for a debugger, which follows no child.
constexpr std::string_view kOneProcessFlag = "--one-process";
// What the runner gives its children: one process, and only the lines of the test itself. Its value is an open file
// where the child says that its test skipped itself, which the child's status cannot tell.
constexpr std::string_view kChildFlag = "--runner-child";
constexpr std::string_view kSkippedWord = "skipped";

constexpr int kMaxSeed = 99999;                                      // gtest's seeds run from 1 to this
constexpr const char* kDeathTestSuites = "*DeathTest:*DeathTest/*";  // as gtest tells them
constexpr int kCannotStart = 127;
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGTERM};

volatile std::sig_atomic_t runningChild = 0;
volatile std::sig_atomic_t stopSignal = 0;
RunReport* runReport = nullptr;  // whose children's reports a stopped run removes

// gtest's wildcards: '?' is any one character, '*' any run of them.
bool matches(const char* pattern, const char* end, const char* name) {
    if (pattern == end) return *name == '\0';
    if (*pattern == '*') return matches(pattern + 1, end, name) || (*name != '\0' && matches(pattern, end, name + 1));
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && matches(pattern + 1, end, name + 1);
}

bool matchesAny(const std::string& patterns, const std::string& name) {
    for (std::size_t start = 0;;) {
        const std::size_t stop = std::min(patterns.find(':', start), patterns.size());
        if (matches(patterns.data() + start, patterns.data() + stop, name.c_str())) return true;
        if (stop == patterns.size()) return false;
        start = stop + 1;
    }
}

// "POSITIVE-NEGATIVE", where a missing positive part means every test.
bool passesFilter(const std::string& filter, const std::string& name) {
    const std::size_t dash = filter.find('-');
    if (dash == std::string::npos) return matchesAny(filter, name);
    const std::string positive = filter.substr(0, dash);
    return matchesAny(positive.empty() ? "*" : positive, name) && !matchesAny(filter.substr(dash + 1), name);
}

bool isDisabled(const char* name) {
    return matchesAny("DISABLED_*:*/DISABLED_*", name);
}

struct Shards {
    int count = 1;
    int index = 0;
    bool valid = true;
};

// As gtest reads them. It refuses an index without a count, a count without an index and an index out of range, and
// says why.
Shards shardsAsked() {
    const char* count = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    if (!count && !index) return {};
    const auto number = [](const char* text) -> std::optional<int> {
        if (!text) return {};
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(text, &end, 10);
        if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return {};
        return static_cast<int>(value);
    };
    const std::optional<int> n = number(count), i = number(index);
    if (!n || !i || *i < 0 || *i >= *n) return {1, 0, false};
    return {*n, *i, true};
}

struct Selection {
    // The tests to report; the disabled ones among them are not run.
    std::unordered_set<const testing::TestInfo*> tests;
    int disabled = 0;
    std::string shardNote;  // gtest's, when the tests are split into shards
};

bool staysDisabled(const testing::TestInfo& test) {
    return !GTEST_FLAG_GET(also_run_disabled_tests) && (isDisabled(test.test_suite_name()) || isDisabled(test.name()));
}

std::string fullName(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

// The tests that gtest would report in this process. A shard takes every n-th runnable test, and a disabled test
// goes with the shard of the runnable test after it.
Selection selectedTests(const Shards& shards) {
    Selection selection;
    if (shards.count > 1)
        selection.shardNote = "Note: This is test shard " + std::to_string(shards.index + 1) + " of " +
                              std::getenv("GTEST_TOTAL_SHARDS") + ".";
    int runnable = 0;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (!passesFilter(GTEST_FLAG_GET(filter), fullName(test))) continue;
            const bool disabled = staysDisabled(test);
            if ((disabled ? runnable : runnable++) % shards.count != shards.index) continue;
            selection.tests.insert(&test);
            selection.disabled += disabled ? 1 : 0;
        }
    }
    return selection;
}

std::size_t countOf(const Selection& selection) {
    return selection.tests.size() - static_cast<std::size_t>(selection.disabled);
}

// A seed of 0 asks for one from the clock, as in gtest.
int firstSeed() {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto flag = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    const unsigned raw = flag != 0 ? flag : static_cast<unsigned>(now.count());
    return static_cast<int>((raw - 1U) % kMaxSeed) + 1;
}

// gtest's shuffle, with its own generator: from the back, each place swapped with one at random up to it.
template <typename T>
void shuffleRange(testing::internal::Random& random, std::vector<T>& items, std::size_t begin, std::size_t end) {
    for (std::size_t width = end - begin; width >= 2; --width)
        std::swap(items[begin + random.Generate(static_cast<std::uint32_t>(width))], items[begin + width - 1]);
}

// The selected tests in gtest's order for a seed, 0 keeping them unshuffled. gtest draws over every test of the
// program, selected or not: first the death test suites among themselves, which it keeps ahead of the rest, then the
// other suites, then the tests of each suite, in the suites' unshuffled order.
std::vector<const testing::TestInfo*> inOrder(const Selection& selection, int seed) {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::vector<const testing::TestInfo*>> suites(static_cast<std::size_t>(unit.total_test_suite_count()));
    std::size_t deathSuites = 0;
    for (std::size_t i = 0; i < suites.size(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(static_cast<int>(i));
        if (matchesAny(kDeathTestSuites, suite.name())) ++deathSuites;
        for (int j = 0; j < suite.total_test_count(); ++j) suites[i].push_back(suite.GetTestInfo(j));
    }
    if (seed != 0) {
        testing::internal::Random random(static_cast<std::uint32_t>(seed));
        std::vector<std::size_t> order(suites.size());
        std::iota(order.begin(), order.end(), 0);
        shuffleRange(random, order, 0, deathSuites);
        shuffleRange(random, order, deathSuites, order.size());
        for (auto& suite : suites) shuffleRange(random, suite, 0, suite.size());
        std::vector<std::vector<const testing::TestInfo*>> shuffled;
        shuffled.reserve(suites.size());
        for (const std::size_t i : order) shuffled.push_back(std::move(suites[i]));
        suites = std::move(shuffled);
    }
    std::vector<const testing::TestInfo*> tests;
    for (const auto& suite : suites)
        std::copy_if(suite.begin(), suite.end(), std::back_inserter(tests),
                     [&](const testing::TestInfo* test) { return selection.tests.contains(test); });
    return tests;
}

// gtest shows its help, and runs nothing, for --help and for a flag of its own that it does not know.
bool helpShown(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg.rfind("--gtest", 0) == 0 || arg.rfind("-gtest", 0) == 0 ||
            arg.rfind("/gtest", 0) == 0)
            return true;
    }
    return false;
}

// Takes a flag of ours out of the arguments, before gtest sees them, with its value after a '=' if it has one.
std::optional<std::string> takeFlag(int& argc, char** argv, std::string_view flag) {
    std::optional<std::string> found;
    char** end = std::remove_if(argv + 1, argv + argc, [&](const char* arg) {
        const std::string_view given = arg;
        if (given == flag) {
            found = "";
        } else if (given.size() > flag.size() && given.starts_with(flag) && given[flag.size()] == '=') {
            found = given.substr(flag.size() + 1);
        } else {
            return false;
        }
        return true;
    });
    argc = static_cast<int>(end - argv);
    argv[argc] = nullptr;
    return found;
}

// A child shows the lines of its one test, the totals being the runner's, and tells the runner when the test skipped
// itself.
class AsAChild : public testing::EmptyTestEventListener {
public:
    AsAChild(testing::TestEventListener* printer, int told) : printer_(printer), told_(told) {}
    void OnTestStart(const testing::TestInfo& test) override { printer_->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { printer_->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override {
        printer_->OnTestEnd(test);
        if (told_ < 0 || !test.result()->Skipped()) return;
        [[maybe_unused]] const auto written = write(told_, kSkippedWord.data(), kSkippedWord.size());
    }

private:
    std::unique_ptr<testing::TestEventListener> printer_;
    int told_;
};

void runAsAChild(const std::string& told) {
    const int file = told.empty() ? -1 : std::atoi(told.c_str());
    // Not for the programs that the test starts.
    if (file >= 0) fcntl(file, F_SETFD, FD_CLOEXEC);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new AsAChild(listeners.Release(listeners.default_result_printer()), file));
}

// Under valgrind, or a loader started by hand, /proc/self/exe is that tool. Both pass on the name the program was
// started by, and valgrind follows an exec of it when it traces children.
std::string programPath() {
    const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    char resolved[PATH_MAX];
    if (started && realpath(started, resolved)) return resolved;
    return "/proc/self/exe";
}

// A stopped runner stops its test first, then itself by the same signal, so that Ctrl-C or kill ends the whole run.
void forwardStop(int signal) {
    stopSignal = signal;
    if (runningChild > 0) kill(static_cast<pid_t>(runningChild), signal);
}

void catchStops() {
    for (const int signal : kStopSignals) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        if (now.sa_handler == SIG_IGN) continue;
        struct sigaction forward {};
        forward.sa_handler = forwardStop;
        sigemptyset(&forward.sa_mask);
        sigaction(signal, &forward, nullptr);
    }
}

void endIfStopped() {
    const int signal = stopSignal;
    if (signal == 0) return;
    std::fflush(nullptr);
    if (runReport) runReport->discard();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

// Starts the program over again, with the file told open. The child ends with the runner even when the runner is
// killed outright.
pid_t startChild(const std::string& program, std::vector<std::string>& args, int output, int told) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    sigset_t stops, previous;
    sigemptyset(&stops);
    for (const int signal : kStopSignals) sigaddset(&stops, signal);
    std::fflush(nullptr);
    const pid_t runner = getpid();
    sigprocmask(SIG_BLOCK, &stops, &previous);
    if (stopSignal != 0) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        endIfStopped();
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls until the exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != runner) _exit(kCannotStart);
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        for (const int signal : kStopSignals) {
            struct sigaction now {};
            sigaction(signal, nullptr, &now);
            if (now.sa_handler != SIG_IGN) sigaction(signal, &standard, nullptr);
        }
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (told >= 0) fcntl(told, F_SETFD, 0);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execv(program.c_str(), argv.data());
        constexpr char complaint[] = "cannot start the test program\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, complaint, sizeof complaint - 1);
        _exit(kCannotStart);
    }
    if (child > 0) runningChild = child;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return child;
}

struct Ended {
    bool passed;
    bool skipped;           // the test skipped itself, and the child ended well
    std::string whyFailed;  // when the child's own lines may not say
};

// Runs one test in a child with the program's own arguments and an exact filter. Under --gtest_brief the child's
// output is kept back unless the test fails or skips itself, whose reason gtest's brief lines show.
Ended runInChild(const std::string& program, std::vector<std::string> args, const std::string& test, bool brief,
                 const std::string& reportOption) {
    std::FILE* told = std::tmpfile();
    args.push_back(std::string(kChildFlag) + "=" + (told ? std::to_string(fileno(told)) : ""));
    args.push_back("--gtest_filter=" + test);
    args.emplace_back("--gtest_repeat=1");
    args.emplace_back("--gtest_shuffle=0");
    if (!reportOption.empty()) args.push_back(reportOption);
    std::FILE* kept = brief ? std::tmpfile() : nullptr;
    const pid_t child = startChild(program, args, kept ? fileno(kept) : -1, told ? fileno(told) : -1);
    int status = 0;
    const int startError = errno;
    if (child >= 0) {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        runningChild = 0;
    }
    endIfStopped();
    const bool passed = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char word[kSkippedWord.size()];
    const bool skipped = passed && told &&
                         pread(fileno(told), word, sizeof word, 0) == static_cast<ssize_t>(sizeof word) &&
                         std::string_view(word, sizeof word) == kSkippedWord;
    if (told) std::fclose(told);
    if (kept) {
        if (!passed || skipped) {
            std::rewind(kept);
            char block[4096];
            for (std::size_t n; (n = std::fread(block, 1, sizeof block, kept)) > 0;) std::fwrite(block, 1, n, stdout);
        }
        std::fclose(kept);
    }
    std::string whyFailed;
    if (child < 0)
        whyFailed = std::string("could not start: ") + std::strerror(startError);
    else if (WIFSIGNALED(status))
        whyFailed =
            "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    else if (WIFEXITED(status) && WEXITSTATUS(status) > 1)
        whyFailed = "exited with status " + std::to_string(WEXITSTATUS(status));
    if (!whyFailed.empty()) std::printf("[  FAILED  ] %s %s\n", test.c_str(), whyFailed.c_str());
    return {passed, skipped, whyFailed};
}

// Where each suite stands in the program, shuffled or not, as gtest's report lists them.
std::unordered_map<std::string, int> suitePlaces() {
    std::unordered_map<std::string, int> places;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) places.emplace(unit.GetTestSuite(i)->name(), i);
    return places;
}

RunReport::Test reportedAs(const testing::TestInfo& test, const std::unordered_map<std::string, int>& places) {
    const int place = places.at(test.test_suite_name());
    RunReport::Test shown{test.test_suite_name(), test.name(), test.file(), test.line(), {}, {}, place};
    if (test.value_param()) shown.valueParam = test.value_param();
    if (test.type_param()) shown.typeParam = test.type_param();
    return shown;
}

void printList(const char* mark, const std::vector<std::string>& tests, bool counted) {
    if (counted && !tests.empty())
        std::printf("%s %zu test%s, listed below:\n", mark, tests.size(), tests.size() == 1 ? "" : "s");
    for (const std::string& test : tests) std::printf("%s %s\n", mark, test.c_str());
}

int runEachInAProcess(const std::vector<std::string>& args, const Selection& selection) {
    catchStops();
    const std::string program = programPath();
    const int repeat = GTEST_FLAG_GET(repeat);
    const bool brief = GTEST_FLAG_GET(brief);
    // As in gtest, a failure under --gtest_fail_fast skips the rest of its round, and the next round runs whole. A
    // break on a failure ends the whole run, as a debugger's trap would.
    const bool failFast = GTEST_FLAG_GET(fail_fast);
    const bool breakOnFailure = GTEST_FLAG_GET(break_on_failure);
    std::optional<RunReport> report = RunReport::asked(GTEST_FLAG_GET(output), args.front());
    runReport = report ? &*report : nullptr;
    int passed = 0, skippedThemselves = 0;
    // The skipped in their order, whether they skipped themselves or were left out.
    std::vector<std::string> failed, skipped;
    int seed = firstSeed();
    const auto places = suitePlaces();
    for (int round = 1; (repeat < 0 || round <= repeat) && !(breakOnFailure && !failed.empty()); ++round) {
        // What gtest says as a round starts, which it leaves out of brief lines.
        if (!brief) {
            if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", round);
            if (GTEST_FLAG_GET(filter) != "*")
                std::printf("Note: Google Test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
            if (!selection.shardNote.empty()) std::printf("%s\n", selection.shardNote.c_str());
            if (GTEST_FLAG_GET(shuffle)) std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
            std::printf("[==========] Running %zu tests, each in a process of its own.\n", countOf(selection));
        }
        const std::string inRound = repeat == 1 ? "" : " (iteration " + std::to_string(round) + ")";
        const auto roundStart = std::chrono::steady_clock::now();
        if (report) report->startRound(GTEST_FLAG_GET(shuffle) ? std::optional(seed) : std::nullopt);
        bool roundFailed = false;
        for (const testing::TestInfo* test : inOrder(selection, GTEST_FLAG_GET(shuffle) ? seed : 0)) {
            if (staysDisabled(*test)) {
                if (report) report->disabled(reportedAs(*test, places));
                continue;
            }
            const std::string name = fullName(*test);
            if (roundFailed && breakOnFailure) break;
            if (roundFailed && failFast) {
                if (report) report->leftOut(reportedAs(*test, places));
                skipped.push_back(name + inRound);
                continue;
            }
            const Ended ended = runInChild(program, args, name, brief, report ? report->nextChildOption() : "");
            if (report) report->childEnded(reportedAs(*test, places), ended.passed, ended.whyFailed);
            if (!ended.passed) {
                failed.push_back(name + inRound);
                roundFailed = true;
            } else if (ended.skipped) {
                skipped.push_back(name + inRound);
                ++skippedThemselves;
            } else {
                ++passed;
            }
        }
        if (report)
            report->roundEnded(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - roundStart)
                    .count());
        seed = seed == kMaxSeed ? 1 : seed + 1;
    }
    const std::size_t ran = passed + failed.size() + skippedThemselves;
    std::printf("[==========] %zu test%s ran, each in a process of its own.\n", ran, ran == 1 ? "" : "s");
    printList("[  SKIPPED ]", skipped, true);
    printList("[  FAILED  ]", failed, false);
    std::printf("%d passed, %zu failed", passed, failed.size());
    if (!skipped.empty()) std::printf(", %zu skipped", skipped.size());
    std::printf("\n");
    if (selection.disabled > 0)
        std::printf("\n  YOU HAVE %d DISABLED TEST%s\n\n", selection.disabled, selection.disabled == 1 ? "" : "S");
    const bool reported = !report || report->write();
    runReport = nullptr;
    return failed.empty() && reported ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::string> child = takeFlag(argc, argv, kChildFlag);
    const bool oneProcess = takeFlag(argc, argv, kOneProcessFlag).has_value() || child.has_value();
    const std::vector<std::string> args(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (child) runAsAChild(*child);
    if (helpShown(argc, argv)) {
        std::printf(
            "\nRun over more than one test, this program runs each in a process of its own.\n"
            "  %s\n"
            "      Run them all in this process, for a debugger. A test that passes alone may then\n"
            "      fail on what the tests before it left behind.\n",
            kOneProcessFlag.data());
        return RUN_ALL_TESTS();
    }
    const Shards shards = shardsAsked();
    const Selection selection = selectedTests(shards);
    const int repeat = GTEST_FLAG_GET(repeat);
    const bool atMostOneRun = repeat >= 0 && countOf(selection) * static_cast<std::size_t>(repeat) <= 1;
    // Shards that gtest refuses are left to gtest, which says why.
    if (oneProcess || GTEST_FLAG_GET(list_tests) || atMostOneRun || !shards.valid) return RUN_ALL_TESTS();

    // Each child runs the one test it is given, whatever its shard.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    return runEachInAProcess(args, selection);
}
