#pragma once

#include <map>
#include <mutex>
#include <string>

#include "Source.h"

namespace bake {

class Bitmap;

/// The baked files, held in memory so that a failed bake leaves the last good pack untouched.
/// Files may be added from several threads.
class Pack {
public:
    /// Adds the file at `path` below the pack's root, e.g. "res/map/0". Two sources cannot make the same file.
    void add(const std::string& path, std::string bytes, const fs::path& source);

    /// Adds a picture under the name that the client loads it by, e.g. "/GuiKovalt/close".
    void addPicture(const std::string& name, const Bitmap& picture, const fs::path& source);

    /// Brings `root` up to date, and removes the files of earlier bakes that no source makes any more.
    void writeTo(const fs::path& root) const;

private:
    struct File {
        std::string bytes;
        fs::path source;
    };

    void removeStaleFiles(const fs::path& root) const;

    std::mutex mutex_;
    std::map<std::string, File> files_;
};

}  // namespace bake
