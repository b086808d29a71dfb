/*
 * Collects the baked files in memory by path, then makes the folders on disk match that
 * collection. Adding goes through one locked map, so the path checks and the duplicate check hold
 * for files from any thread. Writing takes no lock, so it must wait until the last add has
 * returned.
 */
#include "Pack.h"

#include <fstream>

#include "Bitmap.h"

namespace bake {
namespace {

// Nothing outside these is ever removed, so a mistyped pack folder does no harm.
constexpr const char* kOwnedFolders[] = {"res", "FontSys"};

// The bytes go to a neighbouring file that is then renamed, so an interrupted write leaves no
// half-written file under the real name.
void writeIfChanged(const fs::path& file, const std::string& bytes) {
    if (fs::exists(file) && readFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk is noticed by the check below, before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary, file);
}

}  // namespace

void Pack::add(const std::string& path, std::string bytes, const fs::path& source) {
    // The prefix alone would let "res/../x" through; it normalises to "x", differs from what was
    // given and is refused.
    if (fs::path(path).lexically_normal() != path || !(path.starts_with("res/") || path.starts_with("FontSys/"))) {
        throw SourceError(source, path + " is not a plain path inside the pack");
    }
    const std::lock_guard lock(mutex_);
    const auto [file, added] = files_.try_emplace(path, File{std::move(bytes), source});
    if (!added) throw SourceError(source, path + " is already made by " + file->second.source.string());
}

void Pack::addPicture(const std::string& name, const Bitmap& picture, const fs::path& source) {
    // The name is joined on directly: "close" would become "res/x2close.png", which `add` would
    // accept.
    if (!name.starts_with('/')) throw SourceError(source, "picture name " + name + " must start with a slash");
    add("res/x2" + name + ".png", picture.toPng(), source);
}

void Pack::writeTo(const fs::path& root) const {
    // Stale entries go first, since an old file "res/a" would block the folder needed for
    // "res/a/b".
    removeStaleFiles(root);
    for (const auto& [path, file] : files_) writeIfChanged(root / path, file.bytes);
}

void Pack::removeStaleFiles(const fs::path& root) const {
    // The list is complete before anything is removed, because deleting during the walk could
    // upset the iterator.
    std::vector<fs::path> found;
    for (const char* folder : kOwnedFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) found.push_back(entry.path());
    }
    // Backwards, so that a folder is looked at after its content.
    for (auto path = found.rbegin(); path != found.rend(); ++path) {
        const bool stale = fs::is_directory(*path) ? fs::is_empty(*path)
                                                   : !files_.contains(path->lexically_relative(root).generic_string());
        if (stale) fs::remove(*path);
    }
}

}  // namespace bake
