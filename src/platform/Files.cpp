/*
 * Reads, replaces and lists files, and builds paths into the data and asset folders. read()
 * answers any failure with an empty optional, while write() throws.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr off_t kMaxFileSize = 64 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    operator int() const { return fd_; }

private:
    int fd_;
};

// Repeats a read or a write until all bytes have gone through.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, int fd, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t done = transfer(fd, bytes.data(), bytes.size());
        // A signal interrupted the call before any byte moved, so it is simply repeated.
        if (done < 0 && errno == EINTR) continue;
        // On a read, 0 means that the file ended before the size fstat reported.
        if (done <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(done));
    }
    return true;
}

}  // namespace

std::optional<Content> read(const std::string& path) {
    // O_NONBLOCK keeps the opening of a named pipe from hanging; the S_ISREG test then turns it
    // away.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxFileSize) return {};
    Content content(static_cast<std::size_t>(status.st_size));
    if (!transferAll(::read, file, std::span(content))) return {};
    return content;
}

void write(const std::string& path, std::span<const std::int8_t> content) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    // In the target's own folder, because rename() replaces a file in one step only within a file
    // system. Readers see the old content or the new, and fsync() puts the bytes on disk before
    // the name changes.
    std::string temporary = folder / ".new-XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file >= 0 && transferAll(::write, file, content) && fsync(file) == 0 &&
        ::rename(temporary.c_str(), path.c_str()) == 0) {
        return;
    }
    // Saved first, as unlink() may change errno.
    const int cause = errno;
    if (file >= 0) ::unlink(temporary.c_str());
    throw std::system_error(cause, std::generic_category(), "cannot write " + path);
}

void remove(const std::string& path) {
    fs::remove(path);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    return names;
}

std::string dataPath(const std::string& name) {
    return Settings::current().dataDir + "/" + name;
}

std::string resourcePath(const std::string& name) {
    // Two dots are refused anywhere, even in "a..b". A zero byte would cut the path short once it
    // is passed on as a C string.
    if (name.find("..") != std::string::npos || name.find('\0') != std::string::npos) return "";
    return Settings::current().assetDir + "/" + name;
}

std::optional<Content> readResource(const std::string& name) {
    return read(resourcePath(name));
}

}  // namespace Files
