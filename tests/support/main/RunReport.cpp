/*
 * Merges the gtest reports of tests that ran in child processes into the one report that gtest
 * would have written for a single process, as XML or JSON. Each child writes into a temporary
 * folder under the name that nextChildOption() hands out, and childEnded() records how it went.
 * merged() reads those files, makes up an entry for a test without a usable one, and sums the
 * counts. A round begins with startRound(), which forgets the round before, so write() must come
 * before the next one.
 */
#include "RunReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Nothing when the file cannot be opened, as after a child that died before writing it; merged()
// then makes up the entry.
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
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the target in one step. The process id keeps two writers apart.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".part";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < content.size();) {
        // write() may take only part of the data, so `done` moves on by what it took. An
        // interrupted call is repeated, and a count of zero ends the loop as a failure.
        const ssize_t n = ::write(file, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // The calls stand left of &&, so they run even after a failed write. The other way round, the
    // descriptor would stay open.
    written = fsync(file) == 0 && written;
    written = close(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // unlink may change errno, which RunReport::write() prints as the cause.
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    return false;
}

// gtest gives times in seconds, to the millisecond.
std::string seconds(double total) {
    std::ostringstream text;
    // 0.0126 seconds become 13 milliseconds and print as 0.013.
    text << static_cast<double>(std::llround(total * 1000)) * 1e-3;
    return text.str();
}

std::string secondsIn(long long milliseconds) {
    return seconds(static_cast<double>(milliseconds) * 1e-3);
}

// gtest's local time: to the millisecond in XML, and to the second with a "Z" in JSON. A test that never started has
// the time 0.
std::string localTime(long long milliseconds, bool json) {
    // 1500 milliseconds split into the whole second 1 here and the fraction .500 below.
    const auto whole = static_cast<std::time_t>(milliseconds / 1000);
    std::tm parts{};
    if (!localtime_r(&whole, &parts)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    if (json) return std::string(text) + "Z";
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(milliseconds % 1000));
    return text + std::string(fraction);
}

long long nowInMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// How a test that no child reported on shows, with the counts that it adds.
struct Standing {
    const char* status;
    const char* result;
    int failures, disabled, skipped;
};

// gtest's XML. A '<' outside CDATA always begins a tag, and an attribute's value holds no raw '<', '>' or '"'.

struct XmlSuite {
    // Suites from different children are matched by this name.
    std::string name;
    std::vector<std::string> tags;  // the opening tag in each child that ran one of its tests
    std::string body;               // the test case elements, as the children wrote them
    bool madeUp = false;            // only tests that no child reported on, whose tag tells of no run
};

// Holds one child's report or the running sum. A child's has a single entry in `tops`, and
// addXml() appends it to the sum's.
struct XmlReport {
    std::string model;              // the whole report's opening tag, from the first child that wrote one
    std::vector<std::string> tops;  // that tag in each child
    std::vector<XmlSuite> suites;
};

// Skipping CDATA keeps a failure message that quotes a tag from being taken for one. Callers end
// an opening tag with a space, so "<testsuite " does not match "<testsuites ".
std::size_t findTag(const std::string& text, std::string_view tag, std::size_t from) {
    constexpr std::string_view kCdata = "<![CDATA[";
    for (std::size_t at = from; (at = text.find('<', at)) != std::string::npos;) {
        if (text.compare(at, kCdata.size(), kCdata) == 0) {
            // The search goes on from the end mark. A section that never closes counts as not
            // found, as in a file cut short.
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
    // The leading space makes the whole name match: looking for "name" passes over
    // classname="...".
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t start = tag.find(key);
    if (start == std::string::npos) return {};
    const std::size_t value = start + key.size();
    const std::size_t end = tag.find('"', value);
    if (end == std::string::npos) return {};
    return std::pair{value, end - value};
}

// A missing attribute gives an empty text, which summedXml() reads as 0.
std::string attribute(const std::string& tag, std::string_view name) {
    const auto found = findAttribute(tag, name);
    return found ? tag.substr(found->first, found->second) : "";
}

// Changes an attribute that is there and never adds one, so a sum for a count that the model tag
// lacks is dropped.
void setAttribute(std::string& tag, std::string_view name, const std::string& value) {
    if (const auto found = findAttribute(tag, name)) tag.replace(found->first, found->second, value);
}

// The model tag, with each count and time that it has summed over the tags.
std::string summedXml(std::string model, const std::vector<std::string>& tags) {
    for (const char* name : kCounts) {
        long long sum = 0;
        // Two tags with tests="1" and tests="3" give the model tests="4".
        for (const std::string& tag : tags) sum += std::atoll(attribute(tag, name).c_str());
        setAttribute(model, name, std::to_string(sum));
    }
    double sum = 0;
    for (const std::string& tag : tags) sum += std::strtod(attribute(tag, "time").c_str(), nullptr);
    setAttribute(model, "time", seconds(sum));
    return model;
}

// Relies on gtest's layout, where a suite's opening and closing tags stand on lines of their own.
// A file that breaks off gives nothing, so merged() treats it like a missing one.
std::optional<XmlReport> readXml(const std::string& text) {
    XmlReport report;
    const std::size_t top = findTag(text, "<testsuites ", 0);
    // A missing tag passes npos along, so one test below covers both it and a tag that never
    // closes.
    std::size_t at = top == std::string::npos ? top : text.find('>', top);
    if (at == std::string::npos) return {};
    report.model = text.substr(top, at + 1 - top);
    report.tops.push_back(report.model);
    for (std::size_t open; (open = findTag(text, "<testsuite ", at)) != std::string::npos;) {
        const std::size_t openEnd = text.find('>', open);
        const std::size_t close = findTag(text, "</testsuite>", openEnd);
        if (close == std::string::npos) return {};
        // The body runs from the line after the opening tag to the start of the closing tag's
        // line, so it is whole lines and bodies can be joined as they are. When no line break is
        // found, npos + 1 wraps round to 0, which the check below catches.
        const std::size_t bodyStart = text.find('\n', openEnd) + 1;
        const std::size_t bodyEnd = text.rfind('\n', close) + 1;
        if (bodyStart == 0 || bodyEnd < bodyStart) return {};
        const std::string tag = text.substr(open, openEnd + 1 - open);
        report.suites.push_back({attribute(tag, "name"), {tag}, text.substr(bodyStart, bodyEnd - bodyStart)});
        at = close;
    }
    // Without the closing tag the child stopped in the middle of writing.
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
            case '\'': escaped += "&apos;"; break;
            // An XML reader turns a raw tab or line break in an attribute into a space; as
            // character references they survive.
            case '\t': escaped += "&#x09;"; break;
            case '\n': escaped += "&#x0A;"; break;
            case '\r': escaped += "&#x0D;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string xmlAttribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "=\"" + escapedXml(value) + "\"";
}

// A test that no child reported on, in a report of its own.
XmlReport madeUpXml(const RunReport::Test& test, const Standing& standing, const std::string& whyFailed) {
    // Time 0 in the local zone, as gtest shows a test that never started.
    const std::string never = localTime(0, false);
    const auto count = [](int n) { return std::to_string(n); };
    std::string body = "    <testcase" + xmlAttribute("name", test.name);
    if (test.valueParam) body += xmlAttribute("value_param", *test.valueParam);
    if (test.typeParam) body += xmlAttribute("type_param", *test.typeParam);
    body += xmlAttribute("file", test.file) + xmlAttribute("line", count(test.line)) +
            xmlAttribute("status", standing.status) + xmlAttribute("result", standing.result) +
            xmlAttribute("time", "0") + xmlAttribute("timestamp", never) + xmlAttribute("classname", test.suite);
    // The skipped message gives just the place of the test in its source.
    const std::string where = test.file + ":" + count(test.line) + "\n";
    if (standing.failures > 0) {
        body += ">\n      <failure message=\"" + escapedXml(whyFailed) + "\" type=\"\"><![CDATA[" + whyFailed +
                "]]></failure>\n    </testcase>\n";
    } else if (standing.skipped > 0) {
        body += ">\n      <skipped message=\"" + escapedXml(where) + "\"><![CDATA[" + where +
                "]]></skipped>\n    </testcase>\n";
    } else {
        body += " />\n";
    }
    // Both tags share these counts, but only the suite's also carries "skipped".
    const std::string counts = xmlAttribute("tests", "1") + xmlAttribute("failures", count(standing.failures)) +
                               xmlAttribute("disabled", count(standing.disabled));
    const std::string rest = xmlAttribute("errors", "0") + xmlAttribute("time", "0") + xmlAttribute("timestamp", never);
    // The model stays empty, so addXml() still takes it from the first child that wrote a report.
    // The last field marks the suite as made up.
    return {"",
            {"<testsuites" + counts + rest + xmlAttribute("name", "AllTests") + ">"},
            {{test.suite,
              {"<testsuite" + xmlAttribute("name", test.suite) + counts +
               xmlAttribute("skipped", count(standing.skipped)) + rest + ">"},
              body,
              true}}};
}

void addXml(XmlReport& run, XmlReport child) {
    // Still empty after made-up reports, whose model is empty too.
    if (run.model.empty()) run.model = child.model;
    run.tops.push_back(child.tops.front());
    for (XmlSuite& suite : child.suites) {
        auto same =
            std::find_if(run.suites.begin(), run.suites.end(), [&](const auto& s) { return s.name == suite.name; });
        if (same == run.suites.end()) {
            run.suites.push_back(std::move(suite));
            continue;
        }
        // A suite's tag tells of a child that ran one of its tests, when there is one.
        if (same->madeUp && !suite.madeUp) {
            // The front tag is the one that writtenXml() uses as the suite's model, so a real one
            // goes there. The made-up tag stays in the list, because its counts still belong in
            // the sum.
            same->tags.insert(same->tags.begin(), suite.tags.front());
            same->madeUp = false;
        } else {
            same->tags.push_back(suite.tags.front());
        }
        same->body += suite.body;
    }
}

std::string writtenXml(const XmlReport& run, long long startedAt, long long roundTime, std::optional<int> seed) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The written-out tag serves a round in which no child left a usable report. Its zeros are
    // then replaced by the sums.
    const std::string model =
        run.model.empty() ? R"(<testsuites tests="0" failures="0" disabled="0" errors="0" time="0" timestamp="" )"
                            R"(name="AllTests">)"
                          : run.model;
    std::string top = summedXml(model, run.tops);
    // The round's measured duration replaces the sum of the children's times, and the time stamp
    // is when this object was made.
    setAttribute(top, "time", secondsIn(roundTime));
    setAttribute(top, "timestamp", localTime(startedAt, false));
    // gtest writes the seed after the time stamp, which every report has.
    if (const auto stamp = findAttribute(top, "timestamp"); stamp && seed)
        top.insert(stamp->first + stamp->second + 1, xmlAttribute("random_seed", std::to_string(*seed)));
    text += top + "\n";
    for (const XmlSuite& suite : run.suites)
        text += "  " + summedXml(suite.tags.front(), suite.tags) + "\n" + suite.body + "  </testsuite>\n";
    return text + "</testsuites>\n";
}

// gtest's JSON.

double secondsOf(const Json& object) {
    const auto time = object.find("time");
    // JSON times end in "s", where strtod stops: "1.5s" gives 1.5. A missing time counts as 0.
    return time != object.end() && time->is_string() ? std::strtod(time->get<std::string>().c_str(), nullptr) : 0;
}

void addCounts(Json& into, const Json& from) {
    // Sums just the counts that the target already has, and one missing from the source adds 0.
    // Times are summed as numbers and written back: "0.5s" and "0.013s" give "0.513s".
    for (const char* name : kCounts)
        if (into.contains(name)) into[name] = into[name].get<long long>() + from.value(name, 0LL);
    if (into.contains("time")) into["time"] = seconds(secondsOf(into) + secondsOf(from)) + "s";
}

std::optional<Json> readJson(const std::string& text) {
    // With exceptions off, broken text parses to a discarded value, which is no object and is
    // turned away below.
    Json report = Json::parse(text, nullptr, false);
    // A count may be absent but not of another type, since addCounts() reads it as a number and
    // would throw.
    const auto countsAreNumbers = [](const Json& object) {
        return std::all_of(std::begin(kCounts), std::end(kCounts), [&](const char* name) {
            return !object.contains(name) || object[name].is_number_integer();
        });
    };
    if (!report.is_object() || !countsAreNumbers(report) || !report.contains("testsuites") ||
        !report["testsuites"].is_array())
        return {};
    for (const Json& suite : report["testsuites"]) {
        // addJson() uses the name and the list of test cases unchecked, so a suite lacking either
        // spoils the whole report.
        if (!suite.is_object() || !countsAreNumbers(suite) || !suite.value("name", Json()).is_string() ||
            !suite.value("testsuite", Json()).is_array())
            return {};
    }
    return report;
}

// JSON writes the status and result in capitals.
std::string upper(std::string text) {
    // toupper is undefined for negative values, hence the detour through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The JSON twin of madeUpXml(): a report with one suite and one test case. Keys come out in the
// order they are put in, so the order of these lines is the order in the file.
Json madeUpJson(const RunReport::Test& test, const Standing& standing, const std::string& whyFailed) {
    const std::string never = localTime(0, true);
    Json testCase;
    testCase["name"] = test.name;
    if (test.valueParam) testCase["value_param"] = *test.valueParam;
    if (test.typeParam) testCase["type_param"] = *test.typeParam;
    testCase["file"] = test.file;
    testCase["line"] = test.line;
    testCase["status"] = upper(standing.status);
    testCase["result"] = upper(standing.result);
    testCase["timestamp"] = never;
    testCase["time"] = "0s";
    testCase["classname"] = test.suite;
    if (standing.failures > 0) {
        Json failure;
        failure["failure"] = whyFailed;
        failure["type"] = "";
        testCase["failures"].push_back(failure);
    }
    Json suiteObject;
    suiteObject["name"] = test.suite;
    Json report;
    // Suite and report share these fields. The suite got its name before them, and the report gets
    // its own after them.
    for (Json* object : {&report, &suiteObject}) {
        (*object)["tests"] = 1;
        (*object)["failures"] = standing.failures;
        (*object)["disabled"] = standing.disabled;
        (*object)["errors"] = 0;
        (*object)["timestamp"] = never;
        (*object)["time"] = "0s";
    }
    report["name"] = "AllTests";
    suiteObject["testsuite"].push_back(testCase);
    report["testsuites"].push_back(suiteObject);
    return report;
}

// A report that counts nothing yet, and otherwise reads as the model.
Json emptied(Json model) {
    for (const char* name : kCounts)
        if (model.contains(name)) model[name] = 0;
    if (model.contains("time")) model["time"] = "0s";
    // Replaces the model's suites, which addJson() adds again when that child's turn comes.
    model["testsuites"] = Json::array();
    return model;
}

// The suites named in madeUp hold only tests that no child reported on.
void addJson(Json& run, const Json& child, bool childMadeUp, std::vector<std::string>& madeUp) {
    addCounts(run, child);
    Json& suites = run["testsuites"];
    for (const Json& suite : child["testsuites"]) {
        const std::string name = suite["name"];
        auto same = std::find_if(suites.begin(), suites.end(), [&](const Json& s) { return s["name"] == name; });
        if (same == suites.end()) {
            suites.push_back(suite);
            // Remembers that the suite's own fields are placeholders until a child's report brings
            // real ones.
            if (childMadeUp) madeUp.push_back(name);
            continue;
        }
        // A suite's own fields tell of a child that ran one of its tests, when there is one.
        if (const auto mark = std::find(madeUp.begin(), madeUp.end(), name); mark != madeUp.end() && !childMadeUp) {
            // Takes the child's fields with the counts at zero, then adds what the made-up suite
            // had counted. The child's own counts follow below with the common code, so one
            // made-up failure and one passed test end as 2 tests and 1 failure.
            Json model = emptied(suite);
            // emptied() put in this list, which belongs to a whole report and not to a suite.
            model.erase("testsuites");
            addCounts(model, *same);
            // The cases gathered so far go first, and the child's are appended below.
            model["testsuite"] = (*same)["testsuite"];
            *same = std::move(model);
            madeUp.erase(mark);
        }
        addCounts(*same, suite);
        for (const Json& testCase : suite["testsuite"]) (*same)["testsuite"].push_back(testCase);
    }
}

// gtest writes the seed just before the time stamp.
Json withSeed(const Json& report, int seed) {
    // Built anew because this JSON type appends a new key at the end, too late to stand before the
    // time stamp.
    Json seeded;
    for (const auto& [key, value] : report.items()) {
        if (key == "timestamp") seeded["random_seed"] = seed;
        seeded[key] = value;
    }
    return seeded;
}

// Where gtest puts a report: a folder gets the program's name, numbered when that is taken.
std::string reportPath(const std::string& asked, const std::string& format, const std::string& program) {
    // "out/" with the program "bin/tests" and XML gives out/tests.xml, then out/tests_1.xml if
    // that exists. An empty path means the current folder.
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

// Takes the value of gtest's output option: "xml:out/" splits at the first colon into format and
// path, and a bare "xml" writes to test_detail.xml. Nothing is returned for another format or when
// the temporary folder cannot be made.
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
    : format_(std::move(format)), path_(std::move(path)), folder_(std::move(folder)), startedAt_(nowInMilliseconds()) {}

// The folder is exchanged for an empty text because the destructor deletes it. A plain move does
// not promise to leave the source empty, and the old object could then delete the reports in use.
RunReport::RunReport(RunReport&& other) noexcept
    : format_(std::move(other.format_)),
      path_(std::move(other.path_)),
      folder_(std::exchange(other.folder_, {})),
      startedAt_(other.startedAt_),
      roundTime_(other.roundTime_),
      round_(other.round_),
      seed_(other.seed_),
      entries_(std::move(other.entries_)) {}

RunReport::~RunReport() {
    discard();
}

// Deletes the child reports of the round before, so the final report tells of the last round
// alone. The new round number keeps file names from repeating.
void RunReport::startRound(std::optional<int> seed) {
    std::error_code ignored;
    for (const Entry& entry : entries_)
        if (!entry.file.empty()) fs::remove(entry.file, ignored);
    entries_.clear();
    roundTime_ = 0;
    seed_ = seed;
    ++round_;
}

// The name comes from the round and the number of entries: round 2 with three entries gives
// 2-3.xml. The number moves on when an entry is added, so asking twice in between gives the same
// file.
std::string RunReport::nextChildOption() const {
    return "--gtest_output=" + format_ + ":" + folder_ + "/" + std::to_string(round_) + "-" +
           std::to_string(entries_.size()) + "." + format_;
}

void RunReport::childEnded(const Test& test, bool passed, const std::string& whyFailed) {
    // Works out again the option that the child was started with. This holds only if no entry was
    // added since, so a child must be recorded before the next one is started or another test is
    // noted.
    const std::string option = nextChildOption();
    // The path is what follows the option's first colon. A reason completes the sentence "the
    // test's process ...".
    entries_.push_back(
        {test, Kind::Ran, option.substr(option.find(':') + 1), passed,
         passed ? "" : "the test's process " + (whyFailed.empty() ? "ended without a report" : whyFailed)});
}

void RunReport::disabled(const Test& test) {
    // The empty file name tells startRound() that there is nothing to delete.
    entries_.push_back({test, Kind::Disabled, "", true, ""});
}

void RunReport::leftOut(const Test& test) {
    entries_.push_back({test, Kind::LeftOut, "", true, ""});
}

void RunReport::roundEnded(long long milliseconds) {
    roundTime_ = milliseconds;
}

bool RunReport::write() const {
    if (writeFile(path_, merged())) return true;
    std::printf("[  FAILED  ] cannot write the report %s: %s\n", path_.c_str(), std::strerror(errno));
    return false;
}

void RunReport::discard() {
    std::error_code ignored;
    // The name is cleared afterwards, so the destructor does nothing after an earlier call or a
    // move.
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    folder_.clear();
}

// A child's own report is kept when it agrees with how the child ended: one that crashed, or failed after writing a
// passing report, gets a test case saying why instead. As gtest does, the suites keep their places in the program and
// their tests the order in which they ran.
std::string RunReport::merged() const {
    // Sorts a copy, since the numbering of files depends on the entries. The sort is stable, which
    // keeps the running order within a suite.
    std::vector<Entry> entries = entries_;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.test.suitePlace < b.test.suitePlace; });
    const auto standing = [](const Entry& entry) -> Standing {
        switch (entry.kind) {
            case Kind::Ran: return {"run", "completed", entry.passed ? 0 : 1, 0, 0};
            case Kind::Disabled: return {"notrun", "suppressed", 0, 1, 0};
            case Kind::LeftOut: return {"run", "skipped", 0, 0, 1};
        }
        return {"run", "completed", 0, 0, 0};
    };
    if (format_ == "json") {
        // All reports are read before any is added, because the sum starts from the first usable
        // child's fields, wherever in the order that child stands.
        std::optional<Json> model;
        std::vector<std::pair<Json, bool>> reports;  // each with whether it was made up here
        for (const Entry& entry : entries) {
            const auto text = entry.kind == Kind::Ran ? readFile(entry.file) : std::nullopt;
            auto own = text ? readJson(*text) : std::nullopt;
            // Zero failures must go with a pass. A child that reported none but ended badly
            // compares true with false, and its report is dropped for a made-up failure.
            if (own && (own->value("failures", 0LL) == 0) != entry.passed) own.reset();
            if (own && !model) model = *own;
            if (own) {
                reports.emplace_back(*std::move(own), false);
            } else {
                reports.emplace_back(madeUpJson(entry.test, standing(entry), entry.whyFailed), true);
            }
        }
        Json run = emptied(model ? *model : Json::parse(R"({"tests": 0, "failures": 0, "disabled": 0, "errors": 0,
            "timestamp": "", "time": "0s", "name": "AllTests"})"));
        std::vector<std::string> madeUp;
        for (const auto& [report, isMadeUp] : reports) addJson(run, report, isMadeUp, madeUp);
        // addJson() summed the children's times; the round's measured duration takes their place.
        if (run.contains("time")) run["time"] = secondsIn(roundTime_) + "s";
        if (run.contains("timestamp")) run["timestamp"] = localTime(startedAt_, true);
        if (seed_) run = withSeed(run, *seed_);
        // Test output may hold bytes that are not UTF-8. They are replaced here, where the default
        // would throw and lose the report.
        return run.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
    XmlReport run;
    for (const Entry& entry : entries) {
        const auto text = entry.kind == Kind::Ran ? readFile(entry.file) : std::nullopt;
        auto own = text ? readXml(*text) : std::nullopt;
        // Compares the text itself, so a tag without the attribute counts as a failure.
        if (own && (attribute(own->model, "failures") == "0") != entry.passed) own.reset();
        // Unlike JSON, the reports can be added as they are read, since writtenXml() applies the
        // model at the end.
        addXml(run, own ? std::move(*own) : madeUpXml(entry.test, standing(entry), entry.whyFailed));
    }
    return writtenXml(run, startedAt_, roundTime_, seed_);
}
