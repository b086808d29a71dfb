/*
 * Holds what the baking stages share: reading and finding sources, splitting and checking words,
 * and running jobs on several threads. Failures are thrown, and those of parallel jobs are carried
 * back to the calling thread.
 */
#include "Source.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace bake {

std::string readFile(const fs::path& file) {
    // Binary mode keeps the bytes exact, which the comparison with an existing pack file relies
    // on.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<fs::path> findSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting gives each file a stable index, and so the same
    // reported failure from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

int parseNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The second test refuses trailing text: "12x" stops at the x. Empty text and numbers too
    // large for an int set `error`. A minus sign is accepted, a plus sign or leading space is not.
    if (error != std::errc() || stop != end) throw std::runtime_error('"' + text + "\" is not a number");
    return number;
}

// Workers draw the next index from a shared counter, so each job runs once and long jobs do not
// hold up the others. A failure does not stop the remaining jobs. Jobs must guard whatever they
// share.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                // An exception that left the thread would end the program. Each slot belongs to
                // one index, so no lock is needed.
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // `hardware_concurrency` may return 0, which would leave the jobs without a worker.
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(count, cores)) workers.emplace_back(work);
    }
    // The block above joins its threads on leaving, so the slots are no longer written to.
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace bake
