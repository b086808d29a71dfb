#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/Files.h"

// Keeps the secrets of this installation in owner-only files beside the record folder.
// This is the one place to change for a system keyring.
namespace KeyStore {

// Random bytes that are made on first use and stay the same afterwards. Throws when they cannot be kept.
Files::Content secret(const std::string& name, std::size_t size);

Files::Content seal(const std::string& text);
bool isSealed(std::span<const std::int8_t> record);
// Nothing for a record that is damaged or was sealed with another key.
std::optional<std::string> open(std::span<const std::int8_t> record);

Files::Content randomBytes(std::size_t size);

}  // namespace KeyStore
