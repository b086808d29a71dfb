/*
 * Replaces each "{n}" by the value at index n in one pass from left to right, for the logging and
 * assertion templates of Common.
 */
#include "core/dormant/Common.h"

#include "platform/Text.h"

std::string Common::fill(const std::string& format, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        // A brace that encloses no valid index is copied as it stands, so with one value "{0} {1}"
        // keeps its "{1}".
        const std::size_t close = format[at] == '{' ? format.find('}', at) : std::string::npos;
        const auto number = close == std::string::npos
                                ? std::nullopt
                                : Text::parseNumber(format.substr(at + 1, close - at - 1), 0, std::ssize(values) - 1);
        if (number) {
            text += values[static_cast<std::size_t>(*number)];
            // The loop's own step then passes the closing brace, and an inserted value is not
            // scanned for placeholders.
            at = close;
        } else {
            text += format[at];
        }
    }
    return text;
}
