#pragma once

#include <optional>
#include <string>
#include <vector>

// The report that --gtest_output asks of a run whose tests each ran in a child. Each child writes one of its own into
// a temporary folder, and the run's report gathers them where the user asked, as one run of gtest would have written.
class RunReport {
public:
    // None when the option is not given, or names a format that gtest does not write.
    static std::optional<RunReport> asked(const std::string& output, const std::string& program);

    RunReport(RunReport&& other) noexcept;
    RunReport& operator=(RunReport&&) = delete;
    ~RunReport();

    // The option for the next child, which writes a report of its own.
    std::string nextChildOption() const;
    // How that child ended. Why it failed is for a child that may have written no report, or one that says it passed.
    void childEnded(const std::string& test, bool passed, const std::string& whyFailed);
    // Writes the run's report; false, with a line saying so, when it cannot.
    bool write() const;
    // Removes the children's reports.
    void discard();

private:
    struct Child {
        std::string test;
        std::string file;
        bool passed;
        std::string whyFailed;
    };

    RunReport(std::string format, std::string path, std::string folder);
    std::string merged() const;

    std::string format_;
    std::string path_;
    std::string folder_;
    std::vector<Child> children_;
};
