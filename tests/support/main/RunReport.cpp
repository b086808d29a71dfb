#include "RunReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The counts that a report and each of its suites carry; the time is summed besides.
constexpr const char* kCounts[] = {"tests", "failures", "disabled", "skipped", "errors"};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whole or not at all, so that a reader never meets half a report.
bool writeFile(const std::string& path, const std::string& content) {
    const fs::path target(path);
    std::error_code ignored;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ignored);
    const std::string temporary = path + "." + std::to_string(getpid()) + ".part";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t n = ::write(file, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = fsync(file) == 0 && written;
    written = close(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    return false;
}

// gtest gives times in seconds, to the millisecond.
std::string seconds(double total) {
    std::ostringstream text;
    text << static_cast<double>(std::llround(total * 1000)) * 1e-3;
    return text.str();
}

// Test names hold no '.', so the first one ends the suite's name.
std::pair<std::string, std::string> suiteAndName(const std::string& test) {
    const std::size_t dot = test.find('.');
    return {test.substr(0, dot), dot == std::string::npos ? test : test.substr(dot + 1)};
}

// gtest's XML. A '<' outside CDATA always begins a tag, and an attribute's value holds no raw '<', '>' or '"'.

struct XmlSuite {
    std::string name;
    std::vector<std::string> tags;  // the opening tag in each child that ran one of its tests
    std::string body;               // the test case elements, as the children wrote them
};

struct XmlReport {
    std::string model;              // the whole report's opening tag, from the first child that wrote one
    std::vector<std::string> tops;  // that tag in each child
    std::vector<XmlSuite> suites;
};

std::size_t findTag(const std::string& text, std::string_view tag, std::size_t from) {
    constexpr std::string_view kCdata = "<![CDATA[";
    for (std::size_t at = from; (at = text.find('<', at)) != std::string::npos;) {
        if (text.compare(at, kCdata.size(), kCdata) == 0) {
            at = text.find("]]>", at);
            if (at == std::string::npos) break;
        } else if (text.compare(at, tag.size(), tag) == 0) {
            return at;
        } else {
            ++at;
        }
    }
    return std::string::npos;
}

// Where the value of an attribute lies in a tag: its start and its length.
std::optional<std::pair<std::size_t, std::size_t>> findAttribute(const std::string& tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t start = tag.find(key);
    if (start == std::string::npos) return {};
    const std::size_t value = start + key.size();
    const std::size_t end = tag.find('"', value);
    if (end == std::string::npos) return {};
    return std::pair{value, end - value};
}

std::string attribute(const std::string& tag, std::string_view name) {
    const auto found = findAttribute(tag, name);
    return found ? tag.substr(found->first, found->second) : "";
}

// The model tag, with each count and time that it has summed over the tags.
std::string summedXml(std::string model, const std::vector<std::string>& tags) {
    for (const char* name : kCounts) {
        const auto found = findAttribute(model, name);
        if (!found) continue;
        long long sum = 0;
        for (const std::string& tag : tags) sum += std::atoll(attribute(tag, name).c_str());
        model.replace(found->first, found->second, std::to_string(sum));
    }
    if (const auto found = findAttribute(model, "time")) {
        double sum = 0;
        for (const std::string& tag : tags) sum += std::strtod(attribute(tag, "time").c_str(), nullptr);
        model.replace(found->first, found->second, seconds(sum));
    }
    return model;
}

std::optional<XmlReport> readXml(const std::string& text) {
    XmlReport report;
    const std::size_t top = findTag(text, "<testsuites ", 0);
    std::size_t at = top == std::string::npos ? top : text.find('>', top);
    if (at == std::string::npos) return {};
    report.model = text.substr(top, at + 1 - top);
    report.tops.push_back(report.model);
    for (std::size_t open; (open = findTag(text, "<testsuite ", at)) != std::string::npos;) {
        const std::size_t openEnd = text.find('>', open);
        const std::size_t close = findTag(text, "</testsuite>", openEnd);
        if (close == std::string::npos) return {};
        const std::size_t bodyStart = text.find('\n', openEnd) + 1;
        const std::size_t bodyEnd = text.rfind('\n', close) + 1;
        if (bodyStart == 0 || bodyEnd < bodyStart) return {};
        const std::string tag = text.substr(open, openEnd + 1 - open);
        report.suites.push_back({attribute(tag, "name"), {tag}, text.substr(bodyStart, bodyEnd - bodyStart)});
        at = close;
    }
    if (findTag(text, "</testsuites>", at) == std::string::npos) return {};
    return report;
}

std::string escapedXml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            case '\n': escaped += "&#x0A;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// For a child that wrote no report of its own.
XmlReport unreportedXml(const std::string& test, const std::string& whyFailed) {
    const auto [suite, name] = suiteAndName(test);
    const std::string counts = std::string(R"( tests="1" failures=")") + (whyFailed.empty() ? "0" : "1") +
                               R"(" disabled="0" skipped="0" errors="0" time="0")";
    std::string body = "    <testcase name=\"" + escapedXml(name) +
                       R"(" status="run" result="completed" time="0" classname=")" + escapedXml(suite) + "\"";
    if (whyFailed.empty()) {
        body += " />\n";
    } else {
        body += ">\n      <failure message=\"" + escapedXml(whyFailed) + "\" type=\"\"><![CDATA[" + whyFailed +
                "]]></failure>\n    </testcase>\n";
    }
    return {"",
            {"<testsuites" + counts + ">"},
            {{suite, {"<testsuite name=\"" + escapedXml(suite) + "\"" + counts + ">"}, body}}};
}

void addXml(XmlReport& run, XmlReport child) {
    if (run.model.empty()) run.model = child.model;
    run.tops.push_back(child.tops.front());
    for (XmlSuite& suite : child.suites) {
        auto same =
            std::find_if(run.suites.begin(), run.suites.end(), [&](const auto& s) { return s.name == suite.name; });
        if (same == run.suites.end()) {
            run.suites.push_back(std::move(suite));
        } else {
            same->tags.push_back(suite.tags.front());
            same->body += suite.body;
        }
    }
}

std::string writtenXml(const XmlReport& run) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string model =
        run.model.empty() ? R"(<testsuites tests="0" failures="0" disabled="0" errors="0" time="0" name="AllTests">)"
                          : run.model;
    text += summedXml(model, run.tops) + "\n";
    for (const XmlSuite& suite : run.suites)
        text += "  " + summedXml(suite.tags.front(), suite.tags) + "\n" + suite.body + "  </testsuite>\n";
    return text + "</testsuites>\n";
}

// gtest's JSON.

double secondsOf(const Json& object) {
    const auto time = object.find("time");
    return time != object.end() && time->is_string() ? std::strtod(time->get<std::string>().c_str(), nullptr) : 0;
}

void addCounts(Json& into, const Json& from) {
    for (const char* name : kCounts)
        if (into.contains(name)) into[name] = into[name].get<long long>() + from.value(name, 0LL);
    if (into.contains("time")) into["time"] = seconds(secondsOf(into) + secondsOf(from)) + "s";
}

std::optional<Json> readJson(const std::string& text) {
    Json report = Json::parse(text, nullptr, false);
    const auto countsAreNumbers = [](const Json& object) {
        return std::all_of(std::begin(kCounts), std::end(kCounts), [&](const char* name) {
            return !object.contains(name) || object[name].is_number_integer();
        });
    };
    if (!report.is_object() || !countsAreNumbers(report) || !report.contains("testsuites") ||
        !report["testsuites"].is_array())
        return {};
    for (const Json& suite : report["testsuites"]) {
        if (!suite.is_object() || !countsAreNumbers(suite) || !suite.value("name", Json()).is_string() ||
            !suite.value("testsuite", Json()).is_array())
            return {};
    }
    return report;
}

Json unreportedJson(const std::string& test, const std::string& whyFailed) {
    const auto [suite, name] = suiteAndName(test);
    const int failures = whyFailed.empty() ? 0 : 1;
    Json testCase;
    testCase["name"] = name;
    testCase["status"] = "RUN";
    testCase["result"] = "COMPLETED";
    testCase["time"] = "0s";
    testCase["classname"] = suite;
    if (failures > 0) {
        Json failure;
        failure["failure"] = whyFailed;
        failure["type"] = "";
        testCase["failures"].push_back(failure);
    }
    Json suiteObject;
    suiteObject["name"] = suite;
    Json report;
    for (Json* object : {&suiteObject, &report}) {
        (*object)["tests"] = 1;
        (*object)["failures"] = failures;
        (*object)["disabled"] = 0;
        (*object)["errors"] = 0;
        (*object)["time"] = "0s";
    }
    suiteObject["testsuite"].push_back(testCase);
    report["testsuites"].push_back(suiteObject);
    return report;
}

// A report that counts nothing yet, and otherwise reads as the model.
Json emptied(Json model) {
    for (const char* name : kCounts)
        if (model.contains(name)) model[name] = 0;
    if (model.contains("time")) model["time"] = "0s";
    model["testsuites"] = Json::array();
    return model;
}

void addJson(Json& run, const Json& child) {
    addCounts(run, child);
    Json& suites = run["testsuites"];
    for (const Json& suite : child["testsuites"]) {
        auto same =
            std::find_if(suites.begin(), suites.end(), [&](const Json& s) { return s["name"] == suite["name"]; });
        if (same == suites.end()) {
            suites.push_back(suite);
        } else {
            addCounts(*same, suite);
            for (const Json& testCase : suite["testsuite"]) (*same)["testsuite"].push_back(testCase);
        }
    }
}

// Where gtest puts a report: a folder gets the program's name, numbered when that is taken.
std::string reportPath(const std::string& asked, const std::string& format, const std::string& program) {
    if (!asked.empty() && asked.back() != '/') return asked;
    const std::string base = fs::path(program).filename().string();
    for (int n = 0;; ++n) {
        std::string name = base;
        if (n > 0) name += "_" + std::to_string(n);
        name += "." + format;
        const fs::path candidate = fs::path(asked) / name;
        std::error_code ignored;
        if (!fs::exists(candidate, ignored)) return candidate.string();
    }
}

}  // namespace

std::optional<RunReport> RunReport::asked(const std::string& output, const std::string& program) {
    const std::size_t colon = output.find(':');
    const std::string format = output.substr(0, colon);
    if (format != "xml" && format != "json") return {};
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "kovalt-reports-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) {
        std::printf("[  FAILED  ] no folder for the tests' reports: %s\n", std::strerror(errno));
        return {};
    }
    return RunReport(
        format,
        colon == std::string::npos ? "test_detail." + format : reportPath(output.substr(colon + 1), format, program),
        folder);
}

RunReport::RunReport(std::string format, std::string path, std::string folder)
    : format_(std::move(format)), path_(std::move(path)), folder_(std::move(folder)) {}

RunReport::RunReport(RunReport&& other) noexcept
    : format_(std::move(other.format_)),
      path_(std::move(other.path_)),
      folder_(std::exchange(other.folder_, {})),
      children_(std::move(other.children_)) {}

RunReport::~RunReport() {
    discard();
}

std::string RunReport::nextChildOption() const {
    return "--gtest_output=" + format_ + ":" + folder_ + "/" + std::to_string(children_.size()) + "." + format_;
}

void RunReport::childEnded(const std::string& test, bool passed, const std::string& whyFailed) {
    const std::string file = folder_ + "/" + std::to_string(children_.size()) + "." + format_;
    children_.push_back(
        {test, file, passed,
         passed ? "" : "the test's process " + (whyFailed.empty() ? "ended without a report" : whyFailed)});
}

bool RunReport::write() const {
    if (writeFile(path_, merged())) return true;
    std::printf("[  FAILED  ] cannot write the report %s: %s\n", path_.c_str(), std::strerror(errno));
    return false;
}

void RunReport::discard() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    folder_.clear();
}

// A child's own report is kept when it agrees with how the child ended: one that crashed, or failed after writing a
// passing report, gets a test case saying why instead.
std::string RunReport::merged() const {
    if (format_ == "json") {
        std::optional<Json> model;
        std::vector<Json> reports;
        for (const Child& child : children_) {
            const auto text = readFile(child.file);
            auto own = text ? readJson(*text) : std::nullopt;
            if (own && (own->value("failures", 0LL) == 0) != child.passed) own.reset();
            if (own && !model) model = *own;
            reports.push_back(own ? *std::move(own) : unreportedJson(child.test, child.whyFailed));
        }
        Json run = emptied(model ? *model : Json::parse(R"({"tests": 0, "failures": 0, "disabled": 0, "errors": 0,
            "time": "0s", "name": "AllTests"})"));
        for (const Json& report : reports) addJson(run, report);
        return run.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
    XmlReport run;
    for (const Child& child : children_) {
        const auto text = readFile(child.file);
        auto own = text ? readXml(*text) : std::nullopt;
        if (own && (attribute(own->model, "failures") == "0") != child.passed) own.reset();
        addXml(run, own ? std::move(*own) : unreportedXml(child.test, child.whyFailed));
    }
    return writtenXml(run);
}
