/*
 * Handles UTF-8 by code point, with utf8proc supplying the Unicode tables. Nearly everything rests
 * on take(), which removes one character from the front of a view and always moves on by at least
 * one byte, so the loops end on malformed input too. Functions that change characters decode to
 * code points, work on those and encode again. Those that find or cut convert character counts to
 * byte offsets by skipping from the start, so their cost grows with the length of the text.
 */
#include "platform/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

const utf8proc_uint8_t* raw(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// Removes the first character from a text that is not empty.
char32_t take(std::string_view& text) {
    utf8proc_int32_t code = 0;
    // A malformed sequence gives a negative size; then a single byte is dropped and reading
    // resumes at the next one. An "a", a stray 0xFF and a "b" thus count as three characters.
    const utf8proc_ssize_t size = utf8proc_iterate(raw(text), static_cast<utf8proc_ssize_t>(text.size()), &code);
    text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
    return size > 0 ? static_cast<char32_t>(code) : kReplacement;
}

// A count of zero or less skips nothing, and one beyond the end leaves an empty view.
std::string_view skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) take(text);
    return text;
}

bool isSpace(char32_t code) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
    // Tab to carriage return are control characters in Unicode, so they need their own test. The
    // categories in the range are the space, line and paragraph separators.
    return (code >= '\t' && code <= '\r') || (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

// Maps one code point to one code point, so the number of characters stays the same.
std::string mapped(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::u32string codes = decode(text);
    for (char32_t& code : codes) code = static_cast<char32_t>(change(static_cast<utf8proc_int32_t>(code)));
    return encode(codes);
}

}  // namespace

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

std::string slice(std::string_view text, int start, int count) {
    text = skip(text, start);
    // The bytes to keep are those before the rest that follows the slice. For "Việt" from 1 with
    // count 2, "iệt" has 5 bytes and the rest "t" has 1, so 4 bytes remain: "iệ". They are copied
    // unchanged, malformed ones included.
    return std::string(text.substr(0, text.size() - skip(text, count).size()));
}

int indexOf(std::string_view text, std::string_view part, int from) {
    // Searches by bytes between two conversions: `from` becomes a byte offset, and the place found
    // becomes a character count again. In "éa" the "a" is at byte 2 but at position 1.
    const std::size_t found = text.find(part, text.size() - skip(text, from).size());
    return found == std::string_view::npos ? -1 : length(text.substr(0, found));
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> all;
    while (!text.empty()) all.push_back(encode(take(text)));
    return all;
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += take(text);
    return codes;
}

std::string encode(char32_t codePoint) {
    auto code = static_cast<utf8proc_int32_t>(codePoint);
    // Surrogates and values above 0x10FFFF have no UTF-8 form and become the replacement
    // character.
    if (!utf8proc_codepoint_valid(code)) code = kReplacement;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t size = utf8proc_encode_char(code, bytes.data());
    return {bytes.begin(), bytes.begin() + size};
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) text += encode(code);
    return text;
}

std::string sanitize(std::string_view bytes) {
    return encode(decode(bytes));
}

std::string compose(std::string_view text) {
    // utf8proc_map rejects malformed UTF-8, so the text is repaired first. That repaired text is
    // also the result if composing fails.
    std::string valid = sanitize(text);
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t size = utf8proc_map(raw(valid), static_cast<utf8proc_ssize_t>(valid.size()), &result,
                                               static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc allocates the result with malloc, hence free. The owner is in place before the
    // string is built, so that a failed allocation there leaks nothing.
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> owner(result, std::free);
    return size < 0 ? valid : std::string(result, result + size);
}

std::string toLower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

std::string toUpper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string trim(std::string_view text) {
    std::u32string codes = decode(text);
    while (!codes.empty() && isSpace(codes.back())) codes.pop_back();
    codes.erase(codes.begin(), std::find_if_not(codes.begin(), codes.end(), isSpace));
    return encode(codes);
}

bool isBlank(std::string_view text) {
    return trim(text).empty();
}

std::optional<std::int64_t> parseNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    std::string digits = trim(text);
    // from_chars accepts a minus but no plus, so one plus is removed. "+-5" keeps its plus and
    // fails, where removing it would let two signs through.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value);
    // The whole text must be used up: "12a" stops before the end, an empty text has no digits, and
    // a number too big for 64 bits sets an error.
    if (parsed.ec != std::errc{} || parsed.ptr != end || value < min || value > max) return {};
    return value;
}

}  // namespace Text
