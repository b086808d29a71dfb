// The main of every test program. The game's folders share class-wide state, and a finished test may leave hooks
// behind, so when more than one test would run, each runs in a fresh process of its own, as CTest runs them. A child,
// a single test and a listing run here, untouched.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildMarker = "KOVALT_TEST_CHILD";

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

int fromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : otherwise;
}

// The tests that gtest would run in this process, in its order. A shard takes every n-th runnable test.
std::vector<std::string> selectedTests() {
    const int shards = std::max(1, fromEnvironment("GTEST_TOTAL_SHARDS", 1));
    const int shard = fromEnvironment("GTEST_SHARD_INDEX", 0);
    std::vector<std::string> names;
    int runnable = 0;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            const std::string name = std::string(suite.name()) + "." + test.name();
            if (!GTEST_FLAG_GET(also_run_disabled_tests) && (isDisabled(suite.name()) || isDisabled(test.name())))
                continue;
            if (passesFilter(GTEST_FLAG_GET(filter), name) && runnable++ % shards == shard) names.push_back(name);
        }
    }
    return names;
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

// Runs one test in a child with the program's own arguments and an exact filter. Under --gtest_brief the child's
// output is kept back unless the test fails.
bool passesInChild(std::vector<std::string> args, const std::string& test, bool brief) {
    args.push_back("--gtest_filter=" + test);
    args.push_back("--gtest_repeat=1");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::FILE* kept = brief ? std::tmpfile() : nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (kept) {
        posix_spawn_file_actions_adddup2(&actions, fileno(kept), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fileno(kept), STDERR_FILENO);
    }
    std::fflush(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failure != 0) {
        std::printf("[  FAILED  ] %s could not start: %s\n", test.c_str(), std::strerror(failure));
    } else {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    const bool passed = failure == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (kept) {
        if (!passed) {
            std::rewind(kept);
            char block[4096];
            for (std::size_t n; (n = std::fread(block, 1, sizeof block, kept)) > 0;) std::fwrite(block, 1, n, stdout);
        }
        std::fclose(kept);
    }
    if (failure == 0 && WIFSIGNALED(status))
        std::printf("[  FAILED  ] %s was killed by signal %d (%s)\n", test.c_str(), WTERMSIG(status),
                    strsignal(WTERMSIG(status)));
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    const std::vector<std::string> tests = selectedTests();
    const int repeat = GTEST_FLAG_GET(repeat);
    const bool atMostOneRun = repeat >= 0 && tests.size() * static_cast<std::size_t>(repeat) <= 1;
    if (std::getenv(kChildMarker) || GTEST_FLAG_GET(list_tests) || helpShown(argc, argv) || atMostOneRun)
        return RUN_ALL_TESTS();

    // Each child runs the one test it is given, whatever its shard.
    setenv(kChildMarker, "1", 1);
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    const bool brief = GTEST_FLAG_GET(brief);
    const bool stopAtFailure = GTEST_FLAG_GET(fail_fast) || GTEST_FLAG_GET(break_on_failure);
    std::printf("[==========] Running %zu tests, each in a process of its own.\n", tests.size());
    int passed = 0;
    std::vector<std::string> failed;
    for (int round = 1; (repeat < 0 || round <= repeat) && !(stopAtFailure && !failed.empty()); ++round) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", round);
        for (const std::string& test : tests) {
            if (passesInChild(args, test, brief)) {
                ++passed;
            } else {
                failed.push_back(repeat == 1 ? test : test + " (iteration " + std::to_string(round) + ")");
                if (stopAtFailure) break;
            }
        }
    }
    const std::size_t ran = passed + failed.size();
    std::printf("[==========] %zu test%s ran, each in a process of its own.\n", ran, ran == 1 ? "" : "s");
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    std::printf("%d passed, %zu failed\n", passed, failed.size());
    return failed.empty() ? 0 : 1;
}
