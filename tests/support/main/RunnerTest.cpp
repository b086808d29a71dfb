// Runs a small test program, linked with the same main, the way people start one by hand.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Each test starts the sample program as a separate process with its output sent to a file, then
// judges the wait status, the printed text and, where one was asked for, the report. The fixture
// owns a folder that holds the output, the pid file and the reports. Each start truncates the same
// output file, so a run has to be finished before the next one starts. Tests that stop something
// midway poll until the waiting test has published its pid, send the signal, and only then finish.
// The free functions reduce output and reports to plain values, to be compared with expected ones
// or with the same run under --one-process.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// In gtest's order, which runs the suites named as death tests first.
const std::vector<std::string> kDeclared{"EarlyDeathTest.Passes", "TypedDeathTest/0.Passes", "Sample.Passes",
                                         "Sample.SkipsItself",    "Sample.FailsOnRequest",   "Sample.WaitsOnRequest",
                                         "Other.Passes",          "Other.PassesToo"};
// kDeclared plus the disabled test at the place where it is declared: a report lists it, though no
// round runs it. A test added to the sample has to go into both lists and into the counts expected
// below.
const std::vector<std::string> kReported{"EarlyDeathTest.Passes",
                                         "TypedDeathTest/0.Passes",
                                         "Sample.Passes",
                                         "Sample.SkipsItself",
                                         "Sample.FailsOnRequest",
                                         "Sample.WaitsOnRequest",
                                         "Sample.DISABLED_NeverRuns",
                                         "Other.Passes",
                                         "Other.PassesToo"};

// The loader named in this program, which started by hand becomes /proc/self/exe.
std::string loader() {
    // Stays empty when the program has no PT_INTERP segment, as with a static link.
    std::string found;
    // The callback is a plain C function pointer, so the lambda cannot capture and the result
    // travels through the void pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // PT_INTERP holds the loader's path as a null-terminated string in the mapped image.
            // p_vaddr is relative to where the object was loaded, so dlpi_addr has to be added for
            // a position independent program.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_INTERP) continue;
                *static_cast<std::string*>(out) =
                    reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            }
            // A nonzero value ends the iteration, so the shared libraries that follow are not
            // looked at.
            return 1;  // the first object is the program itself
        },
        &found);
    return found;
}

// Waits, within a bound, for a condition that another process brings about.
template <typename Condition>
bool eventually(Condition condition) {
    // 3000 tries with 10 ms between them give about 30 seconds. The condition is tested before the
    // first sleep and not again once it holds, which matters for conditions that reap a child.
    for (int i = 0; i < 3000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A zombie has ended too; only its parent's wait is left.
bool ended(pid_t pid) {
    // The line reads as pid, name in parentheses, state. The name may itself hold spaces and
    // parentheses, so the search is for the last one: in "41 (a) b) Z 1" the state stands two
    // characters after it. A process that is gone has no such file, and the empty text counts as
    // ended.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'Z' || line[name + 2] == 'X';
}

// Keeps the folder and the means to start, await and read one sample run at a time.
class RunnerTest : public testing::Test {
protected:
    void TearDown() override {
        // An assertion that failed midway may leave the sample asleep for up to two minutes. The
        // pid has to be read before the folder goes, and has to be above 0, since kill with 0
        // would signal this process's own group.
        if (const pid_t left = waitingTest(); left > 0 && !ended(left)) kill(left, SIGKILL);
        fs::remove_all(folder);
    }

    // Starts the sample program, with its output to a file, its own signals at their defaults and no gtest settings
    // from this run.
    pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                bool throughLoader = false) {
        std::vector<std::string> command{KOVALT_RUNNER_SAMPLE};
        // The loader takes the program to load as its first argument, so the loader goes in front
        // and becomes the command that is spawned.
        if (throughLoader) command.insert(command.begin(), loader());
        command.insert(command.end(), args.begin(), args.end());
        // The caller's variables go first, so that getenv finds a given TMPDIR ahead of an
        // inherited one. Only inherited GTEST_ variables are dropped; a case can still pass
        // GTEST_TOTAL_SHARDS itself.
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable)
            if (std::strncmp(*variable, "GTEST_", 6) != 0) variables.emplace_back(*variable);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the order added: stdout is opened first, then stderr is made a
        // duplicate of it. Both share one file offset, so neither overwrites the other's text.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        // Ignored signals and the blocked mask survive an exec. If this run had been started with
        // SIGHUP ignored, the sample would inherit that and the tests that stop it would not see
        // what a user sees.
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        // Without these flags posix_spawn disregards both sets.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t pid = 0;
        // The pointer arrays are temporaries that last until the call returns, and they point into
        // command and variables, which must stay unchanged until then. The result is an error
        // number; errno is not used.
        const int failure = posix_spawn(&pid, command.front().c_str(), &actions, &attributes,
                                        pointersTo(command).data(), pointersTo(variables).data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(failure, 0) << std::strerror(failure);
        // finish takes -1 as nothing to wait for.
        return failure == 0 ? pid : -1;
    }

    struct Finished {
        // The raw status from waitpid, to be read with the W macros. It stays -1 when no wait
        // succeeded, which exitedWith does not take for an exit.
        int status = -1;
        std::string output;
    };

    // Waits first, so that the runner has written all its output before the file is read. When the
    // runner was already reaped by a polling condition, waitpid fails and the status stays -1, but
    // the output is still returned for the failure message. A pid of -1 must not reach waitpid,
    // which would wait for any child.
    Finished finish(pid_t pid) {
        Finished finished;
        if (pid > 0) waitpid(pid, &finished.status, 0);
        std::ifstream file(output());
        finished.output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return finished;
    }

    Finished run(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                 bool throughLoader = false) {
        return finish(start(args, environment, throughLoader));
    }

    // The sample writes its pid under another name and renames it to this one, so a reader finds
    // either no file or a whole number.
    fs::path pidFile() const { return folder / "waiting"; }

    // Gives 0 while there is no pid to read, which callers take as not waiting yet.
    pid_t waitingTest() const {
        std::ifstream file(pidFile());
        int pid = 0;
        return file >> pid ? pid : 0;
    }

    // The pid in the name keeps test processes that run at the same time apart.
    const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("kovalt-runner-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();

private:
    fs::path output() const { return folder / "output"; }

    // Builds the null-terminated array that argv and envp need. The pointers hold only while texts
    // lives and is not changed.
    static std::vector<char*> pointersTo(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
};

// The code has to be taken out of the status: on Linux an exit with 1 arrives as 256.
bool exitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// The tests that each round ran, in their order.
std::vector<std::vector<std::string>> rounds(const std::string& output) {
    // The shuffle note opens a round, so output from a run without --gtest_shuffle, or with brief
    // lines, gives no rounds, and tests named before the first note are passed over.
    std::vector<std::vector<std::string>> found;
    std::istringstream lines(output);
    const std::regex run(R"(\[ RUN      \] (\S+))");
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Randomizing tests' orders") != std::string::npos) found.emplace_back();
        if (std::regex_search(line, match, run) && !found.empty()) found.back().push_back(match[1]);
    }
    return found;
}

// What a report says: its counts, each suite with its count, and the tests it names, in their order.
struct Reported {
    // The counts stay at -1 when the report is absent or unreadable, so that it cannot equal a
    // real report, even an empty one.
    int tests = -1;
    int failures = -1;
    std::vector<std::pair<std::string, int>> suites;
    std::vector<std::string> names;

    bool operator==(const Reported&) const = default;
};

// gtest prints both sides of a failed comparison through this.
std::ostream& operator<<(std::ostream& out, const Reported& reported) {
    out << reported.tests << " tests, " << reported.failures << " failures;";
    for (const auto& [suite, tests] : reported.suites) out << " " << suite << " " << tests;
    for (const std::string& name : reported.names) out << " " << name;
    return out;
}

// The extension picks the format: .json is parsed, anything else is searched as XML.
Reported readReport(const fs::path& path) {
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Reported reported;
    if (path.extension() == ".json") {
        // With exceptions off, broken or empty text gives a discarded value, which is not an
        // object, and the -1 counts are returned.
        const nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
        if (!report.is_object()) return reported;
        reported.tests = report.value("tests", -1);
        reported.failures = report.value("failures", -1);
        for (const auto& suite : report.value("testsuites", nlohmann::json::array())) {
            reported.suites.emplace_back(suite.value("name", ""), suite.value("tests", -1));
            // In gtest's JSON the array named testsuite, in the singular, holds the tests of one
            // suite.
            for (const auto& test : suite.value("testsuite", nlohmann::json::array()))
                reported.names.push_back(suite.value("name", "") + "." + test.value("name", ""));
        }
        return reported;
    }
    std::smatch match;
    // Matches only when tests and failures are the first two attributes, in this order.
    if (std::regex_search(text, match, std::regex(R"re(<testsuites tests="(\d+)" failures="(\d+)")re"))) {
        reported.tests = std::stoi(match[1]);
        reported.failures = std::stoi(match[2]);
    }
    // One pattern for both elements keeps them in document order, so a test belongs to the last
    // suite seen: a testsuite "Other" with tests="2" adds {Other, 2}, and a testcase "Passes"
    // after it becomes Other.Passes.
    const std::regex element(R"re(<testsuite name="([^"]+)" tests="(\d+)"|<testcase name="([^"]+)")re");
    for (std::sregex_iterator i(text.begin(), text.end(), element), end; i != end; ++i) {
        if ((*i)[1].matched) reported.suites.emplace_back((*i)[1], std::stoi((*i)[2]));
        if ((*i)[3].matched && !reported.suites.empty())
            reported.names.push_back(reported.suites.back().first + "." + (*i)[3].str());
    }
    return reported;
}

std::string readText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A report less its times, and its run's time beside the sum of its suites' times.
struct Untimed {
    // Empty when there was no report, which is how a refused run shows.
    std::string report;
    double time = -1;
    double suitesTime = 0;
};

// Goes down through objects and arrays alike; other values end the recursion.
void dropTimes(nlohmann::json& value) {
    if (value.is_object()) {
        value.erase("time");
        value.erase("timestamp");
    }
    if (value.is_structured())
        for (auto& inner : value) dropTimes(inner);
}

Untimed untimed(const fs::path& path) {
    const std::string text = readText(path);
    Untimed found;
    if (path.extension() == ".json") {
        nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
        if (!report.is_object()) return found;
        // The times are strings. stod reads the leading number and stops at a unit, so "0.25s"
        // gives 0.25. The sums have to be taken before dropTimes erases them.
        found.time = std::stod(report.value("time", "-1"));
        for (const auto& suite : report.value("testsuites", nlohmann::json::array()))
            found.suitesTime += std::stod(suite.value("time", "0"));
        dropTimes(report);
        found.report = report.dump(1);
        return found;
    }
    // Only the tags are kept, with their attributes; text between them, such as the body of a
    // failure, does not enter the comparison. A failure's message does, being an attribute.
    const std::regex tag(R"(<(/?)(testsuites|testsuite|testcase|failure|skipped)\b([^>]*)>)");
    const std::regex time(R"re( (time|timestamp)="([^"]*)")re");
    for (std::sregex_iterator i(text.begin(), text.end(), tag), end; i != end; ++i) {
        // A named copy, because the match in seconds points into it.
        const std::string attributes = (*i)[3];
        std::smatch seconds;
        if (std::regex_search(attributes, seconds, std::regex(R"re( time="([^"]*)")re"))) {
            // A closing tag has no attributes, so no suite is added twice.
            if ((*i)[2] == "testsuites") found.time = std::stod(seconds[1]);
            if ((*i)[2] == "testsuite") found.suitesTime += std::stod(seconds[1]);
        }
        found.report += "<" + (*i)[1].str() + (*i)[2].str() + std::regex_replace(attributes, time, "") + ">\n";
    }
    return found;
}

// The lines of a kind that a run printed, each as the first group of the pattern gives it.
std::vector<std::string> linesLike(const std::string& output, const std::regex& kind) {
    // The pattern has to cover the whole line, so it must also allow for whatever may follow the
    // group.
    std::vector<std::string> found;
    std::istringstream lines(output);
    std::smatch match;
    for (std::string text; std::getline(lines, text);)
        if (std::regex_match(text, match, kind)) found.push_back(match[1]);
    return found;
}

bool hasLine(const std::string& output, const std::string& line) {
    // The newline put in front lets the first line match too. Whole lines matter: "3 passed, 0
    // failed" must not be found within "3 passed, 0 failed, 1 skipped".
    return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(RunnerTest, CountsTheTestsItRanAndThoseDisabled) {
    // Without SAMPLE_FAIL and SAMPLE_PID_FILE the tests that obey them pass, so 8 tests give 7
    // passed and 1 skipped. The second filter drops FailsOnRequest from Sample, leaving 2 and 1.
    // The third matches no disabled test, so the notice about one must be absent.
    const struct {
        std::vector<std::string> args;
        const char* counted;
        bool disabledShown;
    } cases[] = {
        {{}, "7 passed, 0 failed, 1 skipped", true},
        {{"--gtest_filter=Sample.*-*Fails*"}, "2 passed, 0 failed, 1 skipped", true},
        {{"--gtest_filter=Other.*:Sample.Passes"}, "3 passed, 0 failed", false},
    };
    for (const auto& c : cases) {
        const Finished finished = run(c.args);
        const std::string label = c.args.empty() ? "every test" : c.args.front();
        EXPECT_TRUE(exitedWith(finished.status, 0)) << label << "\n" << finished.output;
        EXPECT_TRUE(hasLine(finished.output, c.counted)) << label << "\n" << finished.output;
        EXPECT_EQ(finished.output.find("  YOU HAVE 1 DISABLED TEST\n") != std::string::npos, c.disabledShown)
            << label << "\n"
            << finished.output;
    }
}

// As in gtest, brief lines show what fails or skips, and not what passes or the start of a round.
TEST_F(RunnerTest, ShowsABriefFailureWithoutAPassLine) {
    // Of the 8 tests one skips itself and one fails, which leaves 6 passed.
    const Finished finished = run({"--gtest_brief=1", "--gtest_shuffle"}, {"SAMPLE_FAIL=1"});
    EXPECT_TRUE(exitedWith(finished.status, 1)) << finished.output;
    for (const char* shown :
         {"skipping as written", "failing on request", "[  FAILED  ] Sample.FailsOnRequest (", "6 passed, 1 failed"})
        EXPECT_NE(finished.output.find(shown), std::string::npos) << shown << "\n" << finished.output;
    for (const char* hidden : {"PASSED", "Running", "Note:"})
        EXPECT_EQ(finished.output.find(hidden), std::string::npos) << hidden << "\n" << finished.output;
}

TEST_F(RunnerTest, ShufflesEachRoundWithTheNextSeed) {
    // 99999 is the highest seed, so the third round goes on from 1.
    const Finished finished = run({"--gtest_shuffle", "--gtest_random_seed=99998", "--gtest_repeat=3"});
    EXPECT_TRUE(exitedWith(finished.status, 0)) << finished.output;
    const std::regex seed(R"(Note: Randomizing tests' orders with a seed of (\d+) \.)");
    std::vector<std::string> seeds;
    for (std::sregex_iterator i(finished.output.begin(), finished.output.end(), seed), end; i != end; ++i)
        seeds.push_back((*i)[1]);
    EXPECT_EQ(seeds, (std::vector<std::string>{"99998", "99999", "1"})) << finished.output;

    const auto ran = rounds(finished.output);
    ASSERT_EQ(ran.size(), 3U) << finished.output;
    bool reordered = false;
    for (const auto& round : ran) {
        // Each round has to run every declared test exactly once, in whatever order.
        EXPECT_TRUE(std::is_permutation(round.begin(), round.end(), kDeclared.begin(), kDeclared.end()))
            << finished.output;
        // A shuffle may happen to give the declared order, so one changed round of the three is
        // enough.
        reordered = reordered || round != kDeclared;
    }
    EXPECT_TRUE(reordered) << finished.output;
}

TEST_F(RunnerTest, StartsTheProgramAndNotTheToolThatLoadedIt) {
    const std::string tool = loader();
    ASSERT_FALSE(tool.empty());
    const Finished finished = run({"--gtest_filter=Sample.*"}, {}, true);
    EXPECT_TRUE(exitedWith(finished.status, 0)) << finished.output;
    // The counts show that the children really ran the sample's tests, which they could not if the
    // loader alone had been started again.
    EXPECT_TRUE(hasLine(finished.output, "3 passed, 0 failed, 1 skipped")) << finished.output;
}

TEST_F(RunnerTest, EndsTheRunningTestWhenStopped) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        // A pid left from the signal before would end the polling at once with a process that is
        // gone.
        fs::remove(pidFile());
        const pid_t runner =
            start({"--gtest_filter=Sample.WaitsOnRequest:Sample.Passes"}, {"SAMPLE_PID_FILE=" + pidFile().string()});
        // Also stops waiting when the runner has ended early, and reaps it then; the next
        // assertion shows its output.
        ASSERT_TRUE(eventually([&] { return waitingTest() > 0 || waitpid(runner, nullptr, WNOHANG) == runner; }));
        const pid_t test = waitingTest();
        ASSERT_GT(test, 0) << strsignal(signal) << "\n" << finish(runner).output;
        // Goes to the runner alone and not to its process group, so a signal that the test notes
        // down came by way of the runner.
        kill(runner, signal);
        const Finished finished = finish(runner);
        // The runner has to die by the signal itself, so that whoever started it can tell; an exit
        // code would not do.
        EXPECT_TRUE(WIFSIGNALED(finished.status) && WTERMSIG(finished.status) == signal) << strsignal(signal) << "\n"
                                                                                         << finished.output;
        // SIGKILL cannot be caught, so the runner has no chance to wait for its test, whose end
        // may come a little later and is polled for.
        if (signal == SIGKILL) {
            EXPECT_TRUE(eventually([&] { return ended(test); }));
        } else {
            // The runner passes the signal on, so the test may clean up, and ends after it.
            EXPECT_TRUE(ended(test)) << strsignal(signal);
            // The sample writes this note in its handler, before it stops by the same signal.
            std::ifstream note(pidFile().string() + ".stopped");
            int stoppedBy = 0;
            EXPECT_TRUE(note >> stoppedBy && stoppedBy == signal) << strsignal(signal);
        }
        // A failed expectation does not leave the loop, so a test still alive is killed here, and
        // the note is removed lest the next signal read it.
        if (!ended(test)) kill(test, SIGKILL);
        fs::remove(pidFile().string() + ".stopped");
    }
}

TEST_F(RunnerTest, RunsEveryTestInOneProcessWhenAsked) {
    const Finished oneProcess = run({"--one-process"});
    EXPECT_TRUE(exitedWith(oneProcess.status, 0)) << oneProcess.output;
    // This is gtest's own summary; the skipped test is not among the 7.
    EXPECT_NE(oneProcess.output.find("[  PASSED  ] 7 tests."), std::string::npos) << oneProcess.output;
    EXPECT_EQ(oneProcess.output.find("process of its own"), std::string::npos) << oneProcess.output;

    const Finished help = run({"--help"});
    EXPECT_NE(help.output.find("--one-process"), std::string::npos) << help.output;
}

// A run's report gathers every child's, a child killed before it wrote one included, while a run in one process
// leaves the report to gtest.
TEST_F(RunnerTest, ReportsEveryTestThatRan) {
    // A temporary folder of its own lets the last line of the test see whether a child's report
    // was left behind.
    const fs::path temporary = folder / "temporary";
    fs::create_directories(temporary);
    const std::string tmpdir = "TMPDIR=" + temporary.string();
    const std::vector<std::string> failing{tmpdir, "SAMPLE_FAIL=1"};
    // Two tests fail: FailsOnRequest by request, and WaitsOnRequest because it is killed while it
    // waits.
    const std::vector<std::string> killed{tmpdir, "SAMPLE_FAIL=1", "SAMPLE_PID_FILE=" + pidFile().string()};
    // The 9 reported tests include the disabled one, while the printed counts, 5, 2 and 1, add up
    // to the 8 that ran.
    const Reported gathered{
        9, 2, {{"EarlyDeathTest", 1}, {"TypedDeathTest/0", 1}, {"Sample", 5}, {"Other", 2}}, kReported};
    const struct {
        std::vector<std::string> args;
        // Has to be a reference: the loop knows the cases with a test to kill by the address of
        // their environment, and a copy would never match.
        const std::vector<std::string>& environment;
        // An output path that ends in a slash is a folder, where the report is named after the
        // program: runs/ gives runs/runner-sample.json.
        fs::path written;
        const char* printed;
        Reported expected;
    } cases[] = {
        {{"--gtest_output=xml:" + (folder / "run.xml").string()},
         killed,
         folder / "run.xml",
         "5 passed, 2 failed, 1 skipped",
         gathered},
        {{"--gtest_output=json:" + (folder / "runs").string() + "/"},
         killed,
         folder / "runs" / "runner-sample.json",
         "5 passed, 2 failed, 1 skipped",
         gathered},
        {{"--one-process", "--gtest_output=xml:" + (folder / "one.xml").string()},
         failing,
         folder / "one.xml",
         "[  FAILED  ] 1 test,",
         {9, 1, {{"EarlyDeathTest", 1}, {"TypedDeathTest/0", 1}, {"Sample", 5}, {"Other", 2}}, kReported}},
        {{"--gtest_filter=Sample.FailsOnRequest", "--gtest_output=json:" + (folder / "single.json").string()},
         failing,
         folder / "single.json",
         "[  FAILED  ] 1 test,",
         {1, 1, {{"Sample", 1}}, {"Sample.FailsOnRequest"}}},
    };
    for (const auto& c : cases) {
        fs::remove(pidFile());
        const pid_t runner = start(c.args, c.environment);
        if (&c.environment == &killed) {
            ASSERT_TRUE(eventually([&] { return waitingTest() > 0 || waitpid(runner, nullptr, WNOHANG) == runner; }));
            ASSERT_GT(waitingTest(), 0) << c.args.front() << "\n" << finish(runner).output;
            // Kills the test and not the runner, which has to count it as failed, go on with the
            // rest and exit with 1.
            kill(waitingTest(), SIGKILL);
        }
        const Finished finished = finish(runner);
        EXPECT_TRUE(exitedWith(finished.status, 1)) << c.args.front() << "\n" << finished.output;
        EXPECT_NE(finished.output.find(c.printed), std::string::npos) << c.args.front() << "\n" << finished.output;
        EXPECT_EQ(readReport(c.written), c.expected) << c.args.front() << "\n" << finished.output;
    }
    // Holds only if the runs removed their children's reports, the failing runs included.
    EXPECT_TRUE(fs::is_empty(temporary));
}

// A run over children reports as gtest does over the same run in one process: the last round, in its order and with
// its seed under --gtest_shuffle, the disabled test, and the tests that skipped themselves or that --gtest_fail_fast
// left out, which the run lists too, with gtest's notes on the shard and the seed of each round. Its time is the run's
// own, which is longer than its tests took. Shards that gtest refuses run nothing.
TEST_F(RunnerTest, ReportsWhatGtestReportsForTheSameRun) {
    // The tests listed as skipped at the end of a round, with no round named, and the lines that open a round, with
    // the count of the tests to run and the seed.
    const std::regex skippedEntry(R"(\[  SKIPPED \] (\S+)(?: \(iteration \d+\))?)"),
        roundStart(R"((Repeating all tests .*|Note: .*|\[==========\] Running \d+ tests?)(?:[ ,].*)?)");
    const std::vector<std::string> failing{"SAMPLE_FAIL=1"};
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> environment;
        // Set for the case that gives a shard count without an index.
        bool refused = false;  // by gtest, which then runs and reports nothing
    } cases[] = {
        {{}, {}},
        {{"--gtest_repeat=3"}, failing},
        {{"--gtest_fail_fast"}, failing},
        {{"--gtest_fail_fast", "--gtest_repeat=2"}, failing},
        {{"--gtest_repeat=2"}, {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1"}},
        {{}, {"GTEST_TOTAL_SHARDS=2"}, true},
        {{"--gtest_shuffle", "--gtest_random_seed=5"}, {}},
        {{"--gtest_shuffle", "--gtest_random_seed=7", "--gtest_filter=-Sample.Passes"}, {}},
        {{"--gtest_shuffle", "--gtest_random_seed=99998", "--gtest_repeat=3", "--gtest_fail_fast"}, failing},
    };
    for (const auto& c : cases) {
        for (const std::string format : {"xml", "json"}) {
            std::string label = format;
            for (const auto& setting : c.args) label += " " + setting;
            for (const auto& setting : c.environment) label += " " + setting;
            const fs::path own = folder / ("own." + format), gathered = folder / ("gathered." + format);
            // Both files are reused by the next case. An old one would pass for the report of a
            // run that was refused and wrote none.
            fs::remove(own);
            fs::remove(gathered);
            std::vector<std::string> args = c.args;
            args.push_back("--gtest_output=" + format + ":" + gathered.string());
            const Finished runner = run(args, c.environment);
            // Replaces the last argument, so it has to come before --one-process is appended. The
            // two runs then differ only in that option and the report's path.
            args.back() = "--gtest_output=" + format + ":" + own.string();
            args.emplace_back("--one-process");
            const Finished gtest = run(args, c.environment);

            // Compares raw statuses, so a run ended by a signal would differ from one that exited.
            EXPECT_EQ(runner.status, gtest.status) << label << "\n" << runner.output;
            for (const std::regex& kind : {skippedEntry, roundStart})
                EXPECT_EQ(linesLike(runner.output, kind), linesLike(gtest.output, kind)) << label << "\n"
                                                                                         << runner.output;
            const Untimed expected = untimed(own), reported = untimed(gathered);
            EXPECT_EQ(expected.report.empty(), c.refused) << label;
            EXPECT_EQ(reported.report, expected.report) << label;
            // With no report the time stays -1 and the sum 0, so the comparison would fail for a
            // refused run.
            if (!c.refused) {
                EXPECT_GT(reported.time, reported.suitesTime) << label;
            }
        }
    }
}

}  // namespace
