#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The data folder and the resource pack.
namespace Files {

using Content = std::vector<std::int8_t>;

// Nothing when the file is missing or unreadable.
std::optional<Content> read(const std::string& path);
// Replaces the file in one step, readable by its owner only, making its folder if need be. Throws on failure.
void write(const std::string& path, std::span<const std::int8_t> content);
void remove(const std::string& path);
// The names of the files in a folder; none when the folder is missing.
std::vector<std::string> list(const std::string& folder);

std::string dataPath(const std::string& name);
// Empty for a name that would lead out of the pack.
std::string resourcePath(const std::string& name);
std::optional<Content> readResource(const std::string& name);

}  // namespace Files
