#pragma once

#include <optional>
#include <string>
#include <vector>

// The report that --gtest_output asks of a run whose tests each ran in a child. Each child writes one of its own into
// a temporary folder, and the run's report gathers them where the user asked, as one run of gtest would have written:
// the last round only, with the disabled tests and those that --gtest_fail_fast left out.
class RunReport {
public:
    struct Test {
        std::string suite;
        std::string name;
        std::string file;
        int line = 0;
        std::optional<std::string> valueParam;
        std::optional<std::string> typeParam;
        int suitePlace = 0;  // where its suite stands in the program, by which gtest lists the suites, shuffled or not
    };

    // None when the option is not given, or names a format that gtest does not write.
    static std::optional<RunReport> asked(const std::string& output, const std::string& program);

    RunReport(RunReport&& other) noexcept;
    RunReport& operator=(RunReport&&) = delete;
    ~RunReport();

    // A round of --gtest_repeat replaces the tests of the round before, and its seed, under --gtest_shuffle, the
    // seed before.
    void startRound(std::optional<int> seed);
    // The option for the next child, which writes a report of its own.
    std::string nextChildOption() const;
    // How that child ended. Why it failed is for a child that may have written no report, or one that says it passed.
    void childEnded(const Test& test, bool passed, const std::string& whyFailed);
    // A disabled test, which gtest lists as not run.
    void disabled(const Test& test);
    // A test that --gtest_fail_fast left out, which gtest lists as skipped.
    void leftOut(const Test& test);
    // The round's own time, from its first child to its last.
    void roundEnded(long long milliseconds);
    // Writes the run's report; false, with a line saying so, when it cannot.
    bool write() const;
    // Removes the children's reports.
    void discard();

private:
    enum class Kind { Ran, Disabled, LeftOut };
    struct Entry {
        Test test;
        Kind kind;
        std::string file;  // the child's report
        bool passed = false;
        std::string whyFailed;
    };

    RunReport(std::string format, std::string path, std::string folder);
    std::string merged() const;

    std::string format_;
    std::string path_;
    std::string folder_;
    long long startedAt_;  // milliseconds since the epoch
    long long roundTime_ = 0;
    int round_ = 0;
    std::optional<int> seed_;
    std::vector<Entry> entries_;
};
