#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source file. The message is "<file>: <reason>".
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, const std::string& reason) : std::runtime_error(file.string() + ": " + reason) {}
};

/// Runs `work`, and blames `file` for any failure that does not name a source yet.
template <typename Work>
auto blaming(const fs::path& file, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const fs::path& file);

/// The files below `folder` that end in `extension`, sorted. A missing folder has none.
std::vector<fs::path> findSources(const fs::path& folder, std::string_view extension);

std::vector<std::string> splitWords(const std::string& text);

/// The whole of `text` as a decimal number.
int parseNumber(const std::string& text);

/// Runs job(0) to job(count - 1) on several threads, then rethrows the failure with the lowest index.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace bake
