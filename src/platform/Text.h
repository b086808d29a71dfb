#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 texts, counted in characters. A malformed byte counts as one replacement character.
namespace Text {

int length(std::string_view text);
// At most `count` characters from `start` on; the range is cut to the text.
std::string slice(std::string_view text, int start, int count = INT32_MAX);
// The character position of `part`, or -1.
int indexOf(std::string_view text, std::string_view part, int from = 0);
std::vector<std::string> characters(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
std::string encode(char32_t codePoint);
// Malformed bytes become replacement characters.
std::string sanitize(std::string_view bytes);
// Joins letters with their accents (normal form C).
std::string compose(std::string_view text);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string trim(std::string_view text);
bool isBlank(std::string_view text);

// A whole decimal number with an optional sign and surrounding white space, within the bounds.
std::optional<std::int64_t> parseNumber(std::string_view text, std::int64_t min, std::int64_t max);
inline std::optional<int> parseInt(std::string_view text) {
    const auto value = parseNumber(text, INT32_MIN, INT32_MAX);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}
inline std::optional<std::int16_t> parseShort(std::string_view text) {
    const auto value = parseNumber(text, INT16_MIN, INT16_MAX);
    return value ? std::optional(static_cast<std::int16_t>(*value)) : std::nullopt;
}

}  // namespace Text
